/*
 * Keeps a measured byte total per note beside the footprint key it was measured for, calling
 * totalBytes only when no entry with an equal key exists.
 */
#include "model/library/LibraryStorageSizeCache.h"

#include "model/note/record/NoteRecord.h"

qint64 LibraryStorageSizeCache::storageBytes(const NoteRecord &note, const TotalBytes &totalBytes)
{
    NoteStorage::FootprintKey key = NoteStorage::footprintKey(note);
    if (const auto cached = m_entries.constFind(note.id);
        cached != m_entries.cend() && cached->key == key)
        return cached->totalBytes;
    const qint64 total = totalBytes(key);
    // The key is moved only after totalBytes has read it.
    m_entries.insert(note.id, {std::move(key), total});
    return total;
}

void LibraryStorageSizeCache::prune(const QSet<QUuid> &noteIDs)
{
    m_entries.removeIf([&](const auto &entry) { return !noteIDs.contains(entry.key()); });
}

void LibraryStorageSizeCache::clear()
{
    m_entries.clear();
}
