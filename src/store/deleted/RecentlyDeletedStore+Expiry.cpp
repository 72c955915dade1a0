/*
 * Removes deleted notes whose time is up, and entries whose note is live again. `startExpiry` does
 * the first sweep and starts a repeating tick; coming to the foreground sweeps once more. Expiry
 * and emptying the list both go through `remove`, which deletes the package, then the entry, then
 * the files. Entries of live notes take a separate path that leaves attachment files alone.
 */
#include "store/deleted/RecentlyDeletedStore.h"

#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/deleted/RecentlyDeletedFiles.h"

#include <algorithm>

namespace Files = RecentlyDeletedFiles;

void RecentlyDeletedStore::startExpiry()
{
    if (m_isBootstrapped)
        return;
    m_isBootstrapped = true;
    // Entries of live notes are dropped before the sweep, because `expire` would send them through
    // `remove`, which also has the store purge the entry's files.
    dropEntriesOfLiveNotes();
    syncAttachmentProtection();
    expire(m_scheduler.clock().now());
    scheduleExpiryTick();
}

void RecentlyDeletedStore::scheduleExpiryTick()
{
    // Each tick schedules the next one after its own sweep, so this call alone keeps the cycle
    // going.
    m_expiryTick = m_scheduler.schedule(Clock::seconds(expiryIntervalSeconds), this, [this] {
        expire(m_scheduler.clock().now());
        scheduleExpiryTick();
    });
}

void RecentlyDeletedStore::applicationDidBecomeActive()
{
    // Until `startExpiry` has run, activation does nothing. Later it only sweeps and leaves the
    // scheduled tick as it is.
    if (!m_isBootstrapped)
        return;
    dropEntriesOfLiveNotes();
    expire(m_scheduler.clock().now());
}

void RecentlyDeletedStore::expire(Date now)
{
    // The identifiers are collected first because `remove` takes entries out of the list this loop
    // walks. An entry that expires exactly at `now` is already due.
    QList<QUuid> due;
    for (const DeletedNoteEntry &entry : std::as_const(m_entries))
        if (entry.expiresAt <= now)
            due.append(entry.id);
    // A removal that fails leaves its entry for the next sweep.
    for (const QUuid &id : std::as_const(due))
        remove(id);
}

bool RecentlyDeletedStore::remove(const QUuid &id)
{
    // This is a copy, because the entry is still needed for the purge after it has left the list.
    const std::optional<DeletedNoteEntry> entry = entryByID(id);
    if (!entry)
        return false;
    // The package goes first. If that fails, the entry stays listed and can be removed later.
    if (auto removed = removePackage(id); !removed) {
        qCCritical(lcSaveLoad).noquote()
            << QStringLiteral("Recently Deleted remove failed for %1: %2")
                   .arg(Identifier::text(id), removed.error());
        return false;
    }
    // The entry's assets leave the protected set first, so only files nothing else uses go.
    removeEntryAndSaveIndex(id);
    m_store.purgeFilesOfDeletedEntry(*entry);
    return true;
}

void RecentlyDeletedStore::removeAll()
{
    QList<QUuid> ids;
    for (const DeletedNoteEntry &entry : std::as_const(m_entries))
        ids.append(entry.id);
    for (const QUuid &id : std::as_const(ids))
        remove(id);
}

void RecentlyDeletedStore::dropEntriesOfLiveNotes()
{
    // If saving is suspended or the flush fails, all entries stay, and the next activation tries
    // again.
    QSet<QUuid> live;
    for (const NoteRecord &note : m_store.notes())
        live.insert(note.id);
    const bool anyLive =
        std::any_of(m_entries.cbegin(), m_entries.cend(),
                    [&](const DeletedNoteEntry &e) { return live.contains(e.id); });
    if (!anyLive)
        return;
    // The recovery copies go only once the live notes are safely on disk.
    if (m_store.savesSuspended() || !m_store.flushPendingSaves())
        return;
    QList<DeletedNoteEntry> kept;
    for (const DeletedNoteEntry &entry : std::as_const(m_entries)) {
        if (live.contains(entry.id))
            removePackage(entry.id); // nothing of the live note is touched
        else
            kept.append(entry);
    }
    publish(std::move(kept));
    saveIndex(); // the next start rebuilds from the packages
    syncAttachmentProtection();
}
