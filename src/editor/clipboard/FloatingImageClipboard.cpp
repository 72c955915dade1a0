#include "editor/clipboard/FloatingImageClipboard.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/RtfdCodec.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QBuffer>
#include <QtCore/QLocale>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtGui/QImage>

namespace FloatingImageClipboard {

namespace {

std::optional<QByteArray> pngOf(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

bool isTransformed(const Presentation &p)
{
    return p.cropRect || p.rotation != 0 || p.isFlippedHorizontally || p.isFlippedVertically;
}

} // namespace

QString mainType(const QString &fileExtension)
{
    const QString extension = fileExtension.toLower();
    if (extension == u"png")
        return QStringLiteral("image/png");
    if (extension == u"jpg" || extension == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (extension == u"gif")
        return QStringLiteral("image/gif");
    // Bytes go under their own type: a WebP labelled TIFF would not open anywhere.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("image.") + extension,
                                                           QMimeDatabase::MatchExtension);
    return type.isValid() && type.name().startsWith(u"image/") ? type.name()
                                                               : QStringLiteral("image/tiff");
}

QString widthText(double width)
{
    QString text = QLocale::c().toString(width, 'g', QLocale::FloatingPointShortest);
    if (!text.contains(u'.') && !text.contains(u'e') && !text.contains(u'n'))
        text += QStringLiteral(".0");
    return text;
}

std::optional<QByteArray> rtfdData(const QImage &image, const QString &caption)
{
    const auto png = pngOf(image);
    if (!png)
        return std::nullopt;
    AttributedText text;
    TextAttachment attachment;
    attachment.kind = AttachmentKind::Image;
    attachment.fileName = QStringLiteral("image.png");
    attachment.contents = *png;
    attachment.bounds = Rect{0, 0, double(image.width()), double(image.height())};
    text.appendAttachment(attachment, {});
    text.append(QString(u'\n' + caption), {});
    const auto package = RtfdCodec::write(text);
    if (!package)
        return std::nullopt;
    return package->serialized();
}

void write(QMimeData &data, const QByteArray &bytes, const Presentation &presentation)
{
    data.clear();
    const QString caption = presentation.caption.value_or(QString());
    std::optional<QImage> shown;
    if (!isTransformed(presentation)) {
        // The source bytes travel untouched, even when nothing here can decode them.
        data.setData(mainType(presentation.fileExtension), bytes);
        if (!caption.isEmpty() && ImageShrinker::isAcceptableImageData(bytes))
            shown = ImageShrinker::decodeImage(bytes);
    } else if (ImageShrinker::isAcceptableImageData(bytes)) {
        if (const auto decoded = ImageShrinker::decodeImage(bytes))
            shown = ImageShrinker::redrawBitmap(
                *decoded, presentation.cropRect, presentation.isFlippedHorizontally,
                presentation.isFlippedVertically, presentation.rotation);
        if (shown)
            if (const auto png = pngOf(*shown))
                data.setData(QStringLiteral("image/png"), *png);
    }
    if (shown && !caption.isEmpty())
        if (const auto rtfd = rtfdData(*shown, caption))
            data.setData(ClipboardFormats::flatRTFD, *rtfd);
    if (presentation.widthPoints)
        data.setData(ClipboardFormats::floatingImageWidth,
                     widthText(*presentation.widthPoints).toUtf8());
    if (presentation.isOutlined)
        data.setData(ClipboardFormats::floatingImageOutlined,
                     ClipboardFormats::markerPayload.latin1());
    if (!caption.isEmpty())
        data.setData(ClipboardFormats::floatingImageCaption, caption.toUtf8());
}

} // namespace FloatingImageClipboard
