#pragma once

#include "model/note/NoteFootprintKey.h"

class AttachmentFolder;

// How much room a note takes: bytes carried inside its record by the heavier objects
// (its footprint key), plus its attachment files as found on disk.
namespace NoteStorage {

// The size of one attachment file; 0 when it is missing or unreadable.
qint64 attachmentFileBytes(const QUuid &id, const QString &fileExtension,
                           const AttachmentFolder &folder);
qint64 totalBytes(const FootprintKey &key, const AttachmentFolder &folder);

} // namespace NoteStorage
