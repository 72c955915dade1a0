/*
 * Vets a staged download on disk and gives either its size or the first rule it breaks. An empty
 * file passes with size 0.
 */
#include "store/cloud/FetchedAttachmentFile.h"

#include "model/objects/media/AttachmentLimits.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QFileInfo>

namespace FetchedAttachmentFile {

std::expected<qint64, Rejection> check(const QString &path, const QString &stagingFolder,
                                       QStringView fileExtension)
{
    const QFileInfo info(path);
    // Links are turned away first because isFile follows them and would accept a link to a regular
    // file.
    if (info.isSymLink())
        return std::unexpected(Rejection::NotARegularFile);
    if (!PrivateTemporaryRoot::isInside(path, stagingFolder))
        return std::unexpected(Rejection::OutsideStagingFolder);
    if (!info.isFile())
        return std::unexpected(Rejection::NotARegularFile);
    const qint64 size = info.size();
    if (size < 0 || !info.isReadable())
        return std::unexpected(Rejection::Unreadable);
    // A file exactly at the limit still passes.
    if (size > maximumAttachmentBytes(fileExtension))
        return std::unexpected(Rejection::TooLarge);
    return size;
}

} // namespace FetchedAttachmentFile
