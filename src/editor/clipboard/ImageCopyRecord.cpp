/*
 * Ties the copy record in ImageShrinker to the system clipboard by counting change signals and
 * remembering which QMimeData was placed. A copy calls clear(), places its data, then calls
 * record(), which stores the count reached by then. stampFor() later gives the current count, so
 * any change in between makes the stamps differ.
 */
#include "editor/clipboard/ImageCopyRecord.h"

#include "store/attachments/ImageShrinker.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace ImageCopyRecord {

namespace {

const QString imageCopyRecordClipboardName = QStringLiteral("clipboard");

quint64 &clipboardChangeCount()
{
    static quint64 count = 0;
    static const bool counting = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged,
                         QGuiApplication::clipboard(), [] { ++count; });
        return true;
    }();
    Q_UNUSED(counting);
    return count;
}

QPointer<const QMimeData> &recordedData()
{
    // A QPointer turns null when the data is destroyed, so a later object at the same address is
    // not mistaken for it.
    static QPointer<const QMimeData> data;
    return data;
}

} // namespace

void clear()
{
    // Called for its side effect: the first call connects the counter, before the copy changes the
    // clipboard.
    clipboardChangeCount();
    recordedData() = nullptr;
    ImageShrinker::setCopyRecord(std::nullopt);
}

void record(const QMimeData &placed, const QByteArray &bytes, const std::optional<Rect> &crop)
{
    recordedData() = &placed;
    ImageShrinker::setCopyRecord(ImageShrinker::CopyRecord{
        {imageCopyRecordClipboardName, clipboardChangeCount()}, bytes, crop});
}

ImageShrinker::PasteboardStamp stampFor(const QMimeData &data)
{
    const QMimeData *held = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (&data != held || recordedData() != held)
        return {};
    return {imageCopyRecordClipboardName, clipboardChangeCount()};
}

} // namespace ImageCopyRecord
