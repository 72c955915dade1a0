/*
 * Decides whether a path counts as an image, a video or audio, from quick name tests up to a check
 * of the image file itself.
 */
#include "windows/insert/InsertMediaChecks.h"

#include "model/objects/media/AttachmentLimits.h"
#include "store/attachments/ImageShrinker.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeDatabase>

namespace InsertMediaChecks {

namespace {

QString loweredExtension(const QString &path)
{
    // suffix() is the part after the last dot: "Clip.final.MP4" gives "mp4".
    return QFileInfo(path).suffix().toLower();
}

} // namespace

bool hasImageType(const QString &path)
{
    // MatchExtension leaves the file unopened; an unknown extension yields the default type, which
    // is refused below.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() && type.name().startsWith(u"image/");
}

bool hasVideoExtension(const QString &path)
{
    return AttachmentLimits::videoExtensions().contains(loweredExtension(path));
}

bool hasAudioExtension(const QString &path)
{
    return AttachmentLimits::audioExtensions().contains(loweredExtension(path));
}

bool isInsertableImage(const QString &path)
{
    // The name test goes first, so the costly file check is skipped for other types.
    return hasImageType(path) && ImageShrinker::isAcceptableImageFile(path);
}

} // namespace InsertMediaChecks
