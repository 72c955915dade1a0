/*
 * Chooses the widget and the opening size for a previewed file from its detected MIME type. `make`
 * asks `kindOf` for the kind, lets the matching builder try, and puts a file card in its place
 * when the builder returns null, so its caller gets a widget even for an unreadable file.
 * `preferredSize` repeats the detection for itself; nothing is kept between the two calls.
 */
#include "objects/preview/PreviewContent.h"

#include "objects/preview/PreviewFileCard.h"
#include "objects/preview/PreviewMediaView.h"
#include "objects/preview/PreviewPicture.h"
#include "store/attachments/ImageShrinker.h"
#include "store/attachments/PDFPreviewPages.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace PreviewContent {

namespace {

// PDF pages are drawn this wide; the panel scrolls through them.
constexpr int pdfPreviewPageWidth = 800;

QWidget *textView(const QString &path, QWidget *parent)
{
    QFile file(path);
    // Directories and other paths that are not regular files are turned away before an open is
    // tried.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return nullptr;
    auto *view = new QPlainTextEdit(parent);
    view->setReadOnly(true);
    // The limit counts bytes, not characters, so the cut may split a multi-byte UTF-8 sequence;
    // the decoder then ends the text with a replacement character.
    view->setPlainText(QString::fromUtf8(file.read(textPreviewBytes)));
    return view;
}

QWidget *pdfView(const QString &path, QWidget *parent)
{
    const QList<QImage> pages = PDFPreviewPages::render(path, pdfPreviewPageWidth);
    if (pages.isEmpty())
        return nullptr;
    auto *scroll = new QScrollArea(parent);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    for (const QImage &page : pages) {
        auto *label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page));
        layout->addWidget(label, 0, Qt::AlignHCenter);
    }
    // The column is filled before it is handed over because the scroll area takes its size from
    // the finished layout; from here on the scroll area owns it.
    scroll->setWidget(column);
    scroll->setAlignment(Qt::AlignHCenter);
    return scroll;
}

QWidget *contentFor(Kind kind, const QString &path, QWidget *parent)
{
    switch (kind) {
    case Kind::image:
        return PreviewPicture::forFile(path, parent);
    case Kind::pdf:
        return pdfView(path, parent);
    case Kind::text:
        return textView(path, parent);
    case Kind::media:
        return new PreviewMediaView(path, parent);
    case Kind::file:
        break;
    }
    return nullptr;
}

} // namespace

Kind kindOf(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    const QString name = type.name();
    // The order matters: an SVG is named image/svg+xml but also descends from plain text through
    // XML, so a text test placed first would show its source.
    if (name.startsWith(u"image/"))
        return Kind::image;
    if (type.inherits(QStringLiteral("application/pdf")))
        return Kind::pdf;
    if (name.startsWith(u"audio/") || name.startsWith(u"video/"))
        return Kind::media;
    if (type.inherits(QStringLiteral("text/plain")))
        return Kind::text;
    return Kind::file;
}

QWidget *make(const QString &path, QWidget *parent)
{
    // An empty path skips detection and goes straight to the card.
    if (!path.isEmpty())
        if (QWidget *content = contentFor(kindOf(path), path, parent))
            return content;
    return new PreviewFileCard(path, parent);
}

QSize preferredSize(const QString &path)
{
    switch (kindOf(path)) {
    case Kind::image:
        if (const QSize size = PreviewPicture::imageSize(path); !size.isEmpty())
            return size;
        break;
    case Kind::pdf:
        return {pdfPreviewPageWidth + 40, 1000};
    case Kind::text:
    case Kind::media:
        return {720, 540};
    case Kind::file:
        break;
    }
    return {400, 300};
}

} // namespace PreviewContent
