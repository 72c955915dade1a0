#pragma once

#include "model/note/NoteFootprintKey.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>

struct NoteRecord;

// The disk space of each note the library lists, kept per note between builds. The total is
// measured again only when the note's footprint key changes: a file that grows under the same
// reference keeps its old total. Main thread only; never written to disk.
class LibraryStorageSizeCache
{
public:
    // Measures a key: its inline bytes plus its files as found on disk (the store knows where).
    using TotalBytes = std::function<qint64(const NoteStorage::FootprintKey &)>;

    qint64 storageBytes(const NoteRecord &note, const TotalBytes &totalBytes);

    // Forgets every note not in `noteIDs`.
    void prune(const QSet<QUuid> &noteIDs);
    void clear();

private:
    struct Entry
    {
        NoteStorage::FootprintKey key;
        qint64 totalBytes = 0;
    };

    QHash<QUuid, Entry> m_entries;
};
