/*
 * Writes a note's attachment files into an export folder and reports the names they got. The
 * record's files, videos and images first become one list of candidates, each with a wished name
 * and, when its content is at hand, a payload. Names are then made unique for the whole list, and
 * only after that are the payloads written one by one. An attachment that cannot be written is
 * counted and does not stop the others.
 */
#include "windows/export/NoteExport.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/text/TextCharacters.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "store/attachments/ImageShrinker.h"
#include "store/files/TemporarySibling.h"
#include "windows/export/ExportedAttachments.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImageWriter>
#include <variant>

namespace {

struct StoredFile
{
    QString path;
};
struct Bytes
{
    QByteArray data;
};
// Drawn as the note shows it (crop, rotation, flips), from the stored file or the inline bytes.
struct DisplayedImage
{
    // The whole image is kept, since its crop, flips, rotation and inline bytes are all needed
    // when the payload is written.
    FloatingImage image;
    // Path of the stored file; empty when the inline bytes are the source.
    std::optional<QString> original;
};
using Payload = std::variant<StoredFile, Bytes, DisplayedImage>;

// One attachment to export. Without a payload it still takes part in the naming, and is counted as
// missing when files are written.
struct Candidate
{
    QUuid id;
    QString filename;
    std::optional<Payload> payload;
};

// The stored file when it is a regular file of its own, never one reached through a link.
std::optional<QString> presentFile(const AttachmentFolder &folder, const QUuid &id,
                                   const QString &extension)
{
    const QString path = folder.filePath(id, extension);
    const QFileInfo info(path);
    // The link test is needed besides isFile(), which follows a link and would accept one that
    // points to a regular file.
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    return path;
}

bool isTransformed(const FloatingImage &image)
{
    return image.cropRect || image.rotation != 0 || image.isFlippedHorizontally ||
           image.isFlippedVertically;
}

// Chooses an image's export name and the source of its content. An untransformed image is exported
// byte for byte; a transformed one has to be redrawn and therefore becomes a PNG whatever its
// stored type.
Candidate imageCandidate(const FloatingImage &image, const AttachmentFolder &folder)
{
    const bool transformed = isTransformed(image);
    const QString extension = transformed ? QStringLiteral("png") : image.fileExtension;
    const QString caption =
        TextCharacters::trimmedWhitespaceAndNewlines(image.caption.value_or(QString()));
    QString name = caption.isEmpty() ? QStringLiteral("image.") + extension : caption;
    // The caption's own suffix counts only when it matches, ignoring case. With the extension
    // "jpg", "Beach" becomes "Beach.jpg" and "Beach.JPG" stays; the same "Beach.JPG" on a rotated
    // image becomes "Beach.JPG.png".
    if (QFileInfo(name).suffix().toLower() != extension.toLower())
        name += u'.' + extension;

    // Looked up under the stored extension, not the export's, which may have been switched to png
    // above.
    const std::optional<QString> stored = presentFile(folder, image.id, image.fileExtension);
    const bool hasBytes = image.data && !image.data->isEmpty();
    std::optional<Payload> payload;
    // The stored file goes before the inline bytes in both cases. With neither at hand the payload
    // stays empty.
    if (transformed && (stored || hasBytes))
        payload = DisplayedImage{image, stored};
    else if (!transformed && stored)
        payload = StoredFile{*stored};
    else if (!transformed && hasBytes)
        payload = Bytes{*image.data};
    return {image.id, name, payload};
}

// Lists the attachments in a fixed order: files in the text, floating files, videos, then images.
// The order matters, because names are handed out along it.
QList<Candidate> candidates(const NoteRecord &record, const AttachmentFolder &folder)
{
    QList<Candidate> found;
    QSet<QUuid> taken;
    const auto add = [&](Candidate candidate) {
        // An ID found twice is exported once, under the name and payload of its first appearance.
        if (!taken.contains(candidate.id)) {
            taken.insert(candidate.id);
            found.append(std::move(candidate));
        }
    };
    const auto addFile = [&](const QUuid &id, const QString &filename, const QString &extension) {
        std::optional<Payload> payload;
        if (const std::optional<QString> stored = presentFile(folder, id, extension))
            payload = StoredFile{*stored};
        // Added even when no stored file was found, so that the loss is counted later.
        add({id, filename, payload});
    };
    for (const FileAttachment &file : record.fileAttachments)
        addFile(file.id, file.filename, file.fileExtension);
    for (const FloatingFileAttachment &file : record.floatingFileAttachments)
        addFile(file.id, file.filename, file.fileExtension);
    for (const FloatingVideo &video : record.floatingVideos)
        addFile(video.id, video.filename, video.fileExtension);
    for (const FloatingImage &image : record.floatingImages)
        add(imageCandidate(image, folder));
    return found;
}

// Redraws an image with its crop, flips and rotation and encodes the result as PNG. Nothing is
// returned when reading, decoding, drawing or encoding fails.
std::optional<QByteArray> displayedImagePNG(const DisplayedImage &shown)
{
    QByteArray source;
    // The choice was made with the candidate: a stored file that cannot be opened is a failure,
    // without falling back to the inline bytes.
    if (shown.original) {
        QFile file(*shown.original);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        source = file.readAll();
    } else {
        source = shown.image.data.value_or(QByteArray());
    }
    // Tested before decoding, so data the shrinker does not accept never reaches the decoder.
    if (!ImageShrinker::isAcceptableImageData(source))
        return std::nullopt;
    const std::optional<QImage> decoded = ImageShrinker::decodeImage(source);
    if (!decoded)
        return std::nullopt;
    const FloatingImage &image = shown.image;
    const std::optional<QImage> drawn =
        ImageShrinker::redrawBitmap(*decoded, image.cropRect, image.isFlippedHorizontally,
                                    image.isFlippedVertically, image.rotation);
    if (!drawn)
        return std::nullopt;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "png").write(*drawn))
        return std::nullopt;
    return png;
}

// Every file goes through a hidden sibling: a failed or cut-short copy leaves nothing under
// the attachment's name.
bool exportPayload(const Payload &payload, const QString &destination)
{
    if (const auto *stored = std::get_if<StoredFile>(&payload))
        return copyFileThroughTemporarySibling(stored->path, destination).has_value();
    if (const auto *bytes = std::get_if<Bytes>(&payload))
        return writeFileThroughTemporarySibling(bytes->data, destination).has_value();
    // Only the third alternative is left here, so std::get cannot throw for a payload that holds a
    // value.
    const std::optional<QByteArray> png = displayedImagePNG(std::get<DisplayedImage>(payload));
    return png && writeFileThroughTemporarySibling(*png, destination).has_value();
}

} // namespace

ExportedAttachments NoteExport::exportAttachmentFiles(const NoteRecord &exportCopy,
                                                      const std::optional<QString> &folder)
{
    const QList<Candidate> found =
        candidates(exportCopy, AttachmentFolder(m_store.paths().attachments));
    ExportedAttachments result;
    if (found.isEmpty())
        return result;
    // Names are given in order, also to what fails later, so that no name depends on what was
    // available.
    QSet<QString> taken;
    QStringList names;
    for (const Candidate &candidate : found)
        names.append(uniqueFileName(candidate.filename, taken));
    // Without a folder this only plans: every candidate gets its name, nothing is written, and
    // missingCount stays 0 even for those without a payload.
    if (!folder) {
        for (qsizetype i = 0; i < found.size(); ++i) {
            result.names.append(names[i]);
            result.nameByID.insert(found[i].id, names[i]);
        }
        return result;
    }
    // mkpath also succeeds when the folder exists already. If it fails, every candidate counts as
    // missing.
    if (!QDir().mkpath(*folder)) {
        result.missingCount = found.size();
        return result;
    }
    for (qsizetype i = 0; i < found.size(); ++i) {
        const Candidate &candidate = found[i];
        // A failure leaves a gap in the names and moves no other: when the second of three fails,
        // the result holds the first and third names and a missingCount of 1.
        if (!candidate.payload || !exportPayload(*candidate.payload, *folder + u'/' + names[i])) {
            ++result.missingCount;
            continue;
        }
        result.names.append(names[i]);
        result.nameByID.insert(candidate.id, names[i]);
    }
    return result;
}
