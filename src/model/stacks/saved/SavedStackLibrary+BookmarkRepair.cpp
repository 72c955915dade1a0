#include "model/stacks/saved/SavedStackLibrary.h"

QList<StackPersistenceFile::Entry> SavedStackLibrary::repairBookmarks(const QList<Entry> &bookmarks,
                                                                      const QSet<QUuid> &stackIDs)
{
    QList<Entry> read;
    QList<Entry> repaired;
    QSet<QUuid> takenIDs = stackIDs;
    for (const Entry &bookmark : bookmarks) {
        if (read.contains(bookmark))
            continue;
        read.append(bookmark);
        Entry kept = bookmark;
        // The library finds saved stacks by id: a shared one would make two stacks act as one.
        if (kept.id.isNull() || takenIDs.contains(kept.id))
            kept.id = QUuid::createUuid();
        takenIDs.insert(kept.id);
        repaired.append(kept);
    }
    return sanitizeEntries(repaired, {});
}
