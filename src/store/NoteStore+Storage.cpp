/*
 * Reports how many bytes a note takes up, and remembers the total per note.
 */
#include "store/NoteStore.h"

#include "store/attachments/AttachmentFolder.h"

qint64 NoteStore::storageFootprintBytes(const NoteRecord &record)
{
    NoteStorage::FootprintKey key = NoteStorage::footprintKey(record);
    // A changed key means a fresh count, whose entry then replaces the old one for that ID.
    if (const auto cached = m_footprintCache.constFind(record.id);
        cached != m_footprintCache.cend() && cached->first == key)
        return cached->second;
    const qint64 total = NoteStorage::totalBytes(key, AttachmentFolder(m_paths.attachments));
    m_footprintCache.insert(record.id, {std::move(key), total});
    return total;
}
