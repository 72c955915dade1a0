/*
 * Adds the current size of each sidecar file to the byte count the footprint key already carries,
 * asking the disk again on every call.
 */
#include "store/files/NoteStorage.h"

#include "store/attachments/AttachmentFolder.h"

#include <QtCore/QFileInfo>

namespace NoteStorage {

qint64 attachmentFileBytes(const QUuid &id, const QString &fileExtension,
                           const AttachmentFolder &folder)
{
    const QFileInfo file(folder.filePath(id, fileExtension));
    // A folder at this path counts as 0 as well.
    return file.isFile() ? file.size() : 0;
}

qint64 totalBytes(const FootprintKey &key, const AttachmentFolder &folder)
{
    qint64 total = key.inlineAndObjectBytes;
    for (const SidecarRef &sidecar : key.sidecars)
        total += attachmentFileBytes(sidecar.id, sidecar.fileExtension, folder);
    return total;
}

} // namespace NoteStorage
