/*
 * Keeps each note's rich text in a sidecar file next to the notes file, and in memory only while
 * needed. Writing follows the notes file: marked IDs are flushed after a successful save, and a
 * mark is removed only when the sidecar matches what the note holds now. Loading and dropping work
 * on a copy of the notes, raise the content revision and put the copy back with setNotes. The
 * launch check writes nothing itself but marks notes and schedules a save.
 */
#include "store/NoteStore.h"

#include "platform/time/Scheduler.h"
#include "store/StoreLinks.h"

namespace {

constexpr double launchSidecarCheckDelaySeconds = 2.0;

} // namespace

void NoteStore::flushRTFDSidecars()
{
    // Uses the current state as though it had just been written.
    flushRTFDSidecars(m_notes, m_sync.rtfdSidecarDirtyIDs, m_sync.rtfdSidecarDeletedIDs);
}

void NoteStore::flushRTFDSidecars(const QList<NoteRecord> &writtenNotes,
                                  const QSet<QUuid> &dirtyIDs, const QSet<QUuid> &deletedIDs)
{
    // A save already on the queue may finish after saving was suspended (an import is
    // copying the data folder): its sidecars stay in memory.
    if (m_savesSuspended)
        return;
    // Only what is still due: a later write may have settled some already.
    QSet<QUuid> dirty = dirtyIDs & m_sync.rtfdSidecarDirtyIDs;
    QSet<QUuid> deleted = deletedIDs & m_sync.rtfdSidecarDeletedIDs;
    // Copied before flush, which removes from its two sets what it has settled. The difference
    // tells what was done: with A and B due and only B left in dirty, A is settled and B stays
    // marked for another try. The copies also matter because the arguments may be the very sets
    // changed below.
    const QSet<QUuid> dueDirty = dirty;
    const QSet<QUuid> dueDeleted = deleted;
    m_sidecars.flush(writtenNotes, dirty, deleted);

    // Holds pointers into writtenNotes, so it must not outlive that list.
    QHash<QUuid, const NoteRecord *> written;
    for (const NoteRecord &record : writtenNotes)
        written.insert(record.id, &record);
    // A note edited since the write stays due: the next notes file brings its sidecar along.
    const auto unchangedSinceWrite = [&](const QUuid &id) {
        const qsizetype index = positionOf(id);
        const NoteRecord *then = written.value(id);
        // Without a record on both sides there is nothing to compare, and the mark stays.
        if (index < 0 || !then)
            return false;
        const NoteRecord &now = m_notes.at(index);
        return now.isLocked == then->isLocked && RichTextSidecars::richTextInMemory(now) ==
                                                     RichTextSidecars::richTextInMemory(*then);
    };
    for (const QUuid &id : dueDirty - dirty) {
        if (deleted.contains(id)) {
            // Missing from the written notes: gone for good unless it is back since.
            if (positionOf(id) < 0) {
                // The ID changes sets, so the next flush deals with it as a deletion rather than a
                // write.
                m_sync.rtfdSidecarDirtyIDs.remove(id);
                m_sync.rtfdSidecarDeletedIDs.insert(id);
            }
        } else if (unchangedSinceWrite(id)) {
            m_sync.rtfdSidecarDirtyIDs.remove(id);
        }
    }
    for (const QUuid &id : dueDeleted - deleted)
        m_sync.rtfdSidecarDeletedIDs.remove(id);
}

bool NoteStore::sidecarHoldsBytes(const QByteArray &data, const QUuid &id) const
{
    return m_sidecars.holdsBytes(data, id);
}

bool NoteStore::removeRTFDSidecar(const QUuid &id)
{
    return m_sidecars.remove(id);
}

std::optional<QByteArray> NoteStore::loadRTFDSidecarData(const QUuid &id) const
{
    return m_sidecars.loadWithFallbacks(id);
}

NoteRecord NoteStore::materializedRecord(const NoteRecord &record) const
{
    return m_sidecars.materializedRecord(record);
}

std::optional<QByteArray> NoteStore::readRTFDSidecar(const NoteRecord &record) const
{
    return m_sidecars.readRichText(record);
}

StoreResult<qint64> NoteStore::writeRichTextFile(const NoteRecord &record,
                                                 const QString &destination) const
{
    return m_sidecars.writeRichTextFile(record, destination);
}

void NoteStore::ensureRichTextLoaded(const QUuid &id)
{
    const qsizetype index = positionOf(id);
    if (index < 0)
        return;
    const NoteRecord &record = m_notes.at(index);
    // Text already in memory is never replaced, as it may hold edits the file doesn't have yet.
    if (!RichTextSidecars::mayTakeRichTextFromDisk(record) ||
        RichTextSidecars::richTextInMemory(record))
        return;
    std::optional<QByteArray> data = loadRTFDSidecarData(id);
    if (!data)
        return;
    applyMaterializedRichText(std::move(*data), index);
}

void NoteStore::applyMaterializedRichText(QByteArray data, qsizetype index)
{
    // A plain buffer of its own, so the record never keeps a file's pages.
    data.detach();
    const QUuid id = m_notes.at(index).id;
    // Results cached under the old revision, such as the redaction scan, would otherwise still be
    // used for the loaded text.
    bumpContentRevision(id);
    QList<NoteRecord> notes = m_notes;
    RichTextSidecars::placeRichText(notes[index], std::move(data));
    m_sidecars.noteRichTextLoaded(id);
    setNotes(std::move(notes));
}

qint64 NoteStore::dropInMemoryRichText(const QSet<QUuid> &ids, bool includingOpenNotes)
{
    if (ids.isEmpty())
        return 0;
    QList<NoteRecord> notes = m_notes;
    // Works on the copied list and is told which sidecars are still waiting to be written, whose
    // text may exist only in memory.
    const RichTextSidecars::Release released =
        m_sidecars.release(notes, ids, includingOpenNotes, m_sync.rtfdSidecarDirtyIDs);
    if (released.ids.isEmpty())
        return 0;
    // Only the notes actually released get a new revision; caches for the others stay valid.
    for (const QUuid &id : released.ids)
        bumpContentRevision(id);
    setNotes(std::move(notes));
    return released.bytes;
}

void NoteStore::releaseInMemoryRichTextAtLaunch()
{
    QSet<QUuid> ids;
    for (const NoteRecord &note : std::as_const(m_notes))
        ids.insert(note.id);
    dropInMemoryRichText(ids, /*includingOpenNotes=*/true);
}

void NoteStore::scheduleLaunchSidecarCheck()
{
    m_env.scheduler->schedule(Clock::seconds(launchSidecarCheckDelaySeconds), this,
                              [this] { reconcileRTFDSidecarsAtLaunch(); });
}

void NoteStore::reconcileRTFDSidecarsAtLaunch()
{
    // Marking and saving lets notesWriteSucceeded flush these sidecars in the usual order, after
    // the notes file.
    const QList<QUuid> ids = m_sidecars.notesNeedingWrite(m_notes);
    if (ids.isEmpty())
        return;
    for (const QUuid &id : ids)
        m_sync.rtfdSidecarDirtyIDs.insert(id);
    scheduleNotesSave();
    updateSuddenTermination();
}
