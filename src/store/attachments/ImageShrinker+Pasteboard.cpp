/*
 * Picks one usable image out of clipboard or drop data by trying four sources in turn, the first
 * success winning: this process's own copy record, a local file, typed image bytes, then whatever
 * else looks like an image. Encoded bytes pass isAcceptableImageData before decodeImage sees them,
 * and a source that fails at any step just lets the next one try. The copy record is a single
 * process-wide value without a lock; it counts only while its stamp equals the one the caller
 * passes in.
 */
#include "store/attachments/ImageShrinker.h"

#include "platform/files/RegularFileRead.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMimeDatabase>
#include <QtCore/QUrl>

namespace ImageShrinker {

namespace {

const QString imageShrinkerFileURLType = QStringLiteral("text/uri-list");

std::optional<CopyRecord> &copyRecordStorage()
{
    static std::optional<CopyRecord> record;
    return record;
}

bool isImageType(const QMimeType &type)
{
    return type.isValid() && type.name().startsWith(u"image/");
}

// Goes through readImageData, so even our own bytes meet the size guards again. The recorded crop
// is not part of the result; cachedCopy returns it.
std::optional<ReadImage> readOwnCopy(const PasteboardStamp &stamp)
{
    const auto copy = cachedCopy(stamp);
    return copy ? readImageData(copy->data) : std::nullopt;
}

std::optional<QString> fileURLOnPasteboard(const QMimeData &pasteboard)
{
    if (!pasteboard.hasFormat(imageShrinkerFileURLType))
        return std::nullopt;
    const QList<QUrl> urls = pasteboard.urls();
    // Only the first URL counts: a local file listed behind a web address is not looked at.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return std::nullopt;
    return urls.first().toLocalFile();
}

std::optional<ReadImage> readFileURL(const QMimeData &pasteboard)
{
    const auto path = fileURLOnPasteboard(pasteboard);
    if (!path)
        return std::nullopt;
    // MatchExtension judges by the name alone, so a file without an image extension is turned down
    // before it is opened.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(*path, QMimeDatabase::MatchExtension);
    if (!isImageType(type) || QFileInfo(*path).isSymLink())
        return std::nullopt;
    // The guards run on the bytes read through one non-blocking descriptor: a pipe swapped in
    // for the named file after a check cannot block the paste.
    auto bytes = RegularFileRead::readRegularFile(*path, maximumSourceBytes);
    if (!bytes || !isAcceptableImageData(*bytes))
        return std::nullopt;
    auto image = decodeImage(*bytes);
    if (!image)
        return std::nullopt;
    return ReadImage{*image, std::move(*bytes), type.name()};
}

std::optional<ReadImage> readTypedData(const QMimeData &pasteboard)
{
    for (const QString &type : readableImageTypes()) {
        // The URI list stands among the readable types but carries a path, not pixels, and
        // readFileURL has dealt with it.
        if (type == imageShrinkerFileURLType || !pasteboard.hasFormat(type))
            continue;
        const QByteArray bytes = pasteboard.data(type);
        if (!isAcceptableImageData(bytes))
            continue;
        if (auto image = decodeImage(bytes))
            return ReadImage{*image, bytes, type};
    }
    return std::nullopt;
}

// Names the first readable type on offer, even when the pixels came from another format: a broken
// image/png beside a usable image/bmp still gives "image/png".
std::optional<QString> imageTypeOnPasteboard(const QMimeData &pasteboard)
{
    for (const QString &type : readableImageTypes()) {
        if (type != imageShrinkerFileURLType && pasteboard.hasFormat(type))
            return type;
    }
    return std::nullopt;
}

// Any other image the clipboard offers. Image data from outside still passes the size guards
// before it is decoded; only an image handed over already decoded, in process, skips them.
std::optional<ReadImage> readWholePasteboard(const QMimeData &pasteboard)
{
    std::optional<QImage> image;
    bool offersImageData = false;
    for (const QString &format : pasteboard.formats()) {
        if (!format.startsWith(u"image/"))
            continue;
        // Set before the skips below, so image data that was refused also rules out the
        // imageData() fallback, where Qt could decode the same bytes without the guards.
        offersImageData = true;
        // The readable types were tried already.
        if (readableImageTypes().contains(format))
            continue;
        const QByteArray bytes = pasteboard.data(format);
        if (!isAcceptableImageData(bytes))
            continue;
        image = decodeImage(bytes);
        if (image)
            break;
    }
    if (!offersImageData && pasteboard.hasImage()) {
        const auto handed = qvariant_cast<QImage>(pasteboard.imageData());
        if (!handed.isNull())
            image = handed;
    }
    if (!image)
        return std::nullopt;
    // No bytes go along, so shrink has nothing to keep unchanged and encodes afresh.
    return ReadImage{*image, std::nullopt, imageTypeOnPasteboard(pasteboard)};
}

} // namespace

const QStringList &readableImageTypes()
{
    static const QStringList types{imageShrinkerFileURLType,
                                   QStringLiteral("image/gif"),
                                   QStringLiteral("image/webp"),
                                   QStringLiteral("image/png"),
                                   QStringLiteral("image/jpeg"),
                                   QStringLiteral("image/tiff")};
    return types;
}

void setCopyRecord(std::optional<CopyRecord> record)
{
    copyRecordStorage() = std::move(record);
}

std::optional<CachedCopy> cachedCopy(const PasteboardStamp &pasteboard)
{
    const auto &record = copyRecordStorage();
    // Name and count must both match: a record made at count 7 gives nothing for a stamp with
    // count 8. The outdated record stays stored until setCopyRecord replaces it.
    if (!record || record->pasteboard != pasteboard)
        return std::nullopt;
    return CachedCopy{record->data, record->cropRect};
}

std::optional<ReadImage> readImageData(const QByteArray &bytes)
{
    if (!isAcceptableImageData(bytes))
        return std::nullopt;
    auto image = decodeImage(bytes);
    if (!image)
        return std::nullopt;
    const QMimeType type = QMimeDatabase().mimeTypeForData(bytes);
    // The type comes from the content; when that is not an image type, the decoded image is still
    // returned, only untyped.
    return ReadImage{*image, bytes, isImageType(type) ? std::optional(type.name()) : std::nullopt};
}

std::optional<ReadImage> readImage(const QMimeData &pasteboard, const PasteboardStamp &stamp)
{
    if (auto own = readOwnCopy(stamp))
        return own;
    if (auto file = readFileURL(pasteboard))
        return file;
    if (auto typed = readTypedData(pasteboard))
        return typed;
    return readWholePasteboard(pasteboard);
}

} // namespace ImageShrinker
