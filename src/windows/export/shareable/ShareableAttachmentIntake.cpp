/*
 * Moves one attachment from a package into the store by way of a staged copy: copy, check the
 * length, test the kind, rename. Each step runs only if the one before it succeeded, and a failure
 * after the staged file was made removes it. The kind test can also be called by itself on a path.
 */
#include "windows/export/shareable/ShareableAttachmentIntake.h"

#include "model/objects/media/ImageHeader.h"
#include "platform/process/MediaFileInspector.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/archive/ShareablePackageReader.h"
#include "store/attachments/ImageShrinker.h"
#include "windows/insert/InsertMediaChecks.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <chrono>
#include <cstdio>

namespace {

using Kind = ShareableNoteBundle::Kind;

constexpr qint64 largestImageFile = 300'000'000;
constexpr std::chrono::seconds mediaInspectionLimit{10};

bool isUsableImage(const QString &path)
{
    if (!InsertMediaChecks::hasImageType(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Our own staged copy, read with a cap: never mapped, never more than the largest image.
    const QByteArray bytes = file.read(largestImageFile + 1);
    // The read asks for one byte over the cap, so a file of exactly 300,000,000 bytes passes while
    // a larger one shows up as 300,000,001 and is refused.
    if (bytes.isEmpty() || bytes.size() > largestImageFile)
        return false;
    const std::optional<ImageHeader> header = readImageHeader(bytes);
    if (!header)
        return false;
    const auto fitsSide = [](qint64 side) {
        return side >= 1 && side <= ImageShrinker::maximumPixelsPerEdge;
    };
    // Both sides are bounded before they are multiplied. 8,000 by 6,000 gives 48,000,000 pixels
    // and passes; 10,000 by 6,000 gives 60,000,000 and fails although each side fits.
    return fitsSide(header->pixelWidth) && fitsSide(header->pixelHeight) &&
           header->pixelWidth * header->pixelHeight <= ImageShrinker::maximumPixelsPerImage;
}

} // namespace

bool isUsableShareableAttachment(const QString &path, Kind kind,
                                 const MediaFileInspector &inspector)
{
    switch (kind) {
    case Kind::Image:
        return isUsableImage(path);
    case Kind::Video:
        // The extension is tested first, so the slow inspection is spent only on files named as
        // video.
        return InsertMediaChecks::hasVideoExtension(path) &&
               inspector.inspect(path, false, mediaInspectionLimit).isPlayable;
    case Kind::Audio:
        return InsertMediaChecks::hasAudioExtension(path) &&
               inspector.inspect(path, true, mediaInspectionLimit).isPlayable;
    case Kind::File:
        return true;
    }
    return false;
}

bool ShareableAttachmentIntake::run() const
{
    // Staged under the final name, so the media test sees the extension the store keeps.
    const QString staged = stagingFolder + u'/' + QFileInfo(destination).fileName();
    auto file = PrivateTemporaryRoot::createExclusiveFile(staged);
    // Nothing is removed here: when the exclusive creation fails, whatever stands under that name
    // was not made by this call.
    if (!file)
        return false;
    const auto copied = package->copy(entryName, **file, byteCount);
    // The count must match exactly; for an entry of 1,000 bytes, 999 or 1,001 both fail. Flushing
    // brings write errors to light before the file is tested by its path.
    const bool complete = copied && *copied == byteCount && (*file)->flush();
    (*file)->close();
    const bool taken = complete && isUsableShareableAttachment(staged, kind, *inspector) &&
                       std::rename(QFile::encodeName(staged).constData(),
                                   QFile::encodeName(destination).constData()) == 0;
    // After a successful rename the staged name no longer exists, so only failures need the
    // removal.
    if (!taken)
        QFile::remove(staged);
    return taken;
}
