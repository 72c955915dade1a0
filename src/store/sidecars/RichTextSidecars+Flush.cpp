/*
 * Brings sidecar files in line with the notes' rich text and lets records drop their copy in
 * memory once the sidecar holds the same bytes. m_releasedIDs ties the methods together: it tells
 * a note whose text lives in its sidecar from one that has no rich text, and flush consults it
 * before removing anything. The ID sets given to flush are work lists, where an ID whose write or
 * removal fails stays for a later flush.
 */
#include "store/sidecars/RichTextSidecars.h"

#include "model/note/record/NoteRecord.h"

#include <QtCore/QHash>

void RichTextSidecars::flush(const QList<NoteRecord> &notes, QSet<QUuid> &dirtyIDs,
                             QSet<QUuid> &deletedIDs)
{
    QHash<QUuid, qsizetype> indexByID;
    for (qsizetype i = 0; i < notes.size(); ++i)
        indexByID.insert(notes[i].id, i);

    // Loops over a copy, as the body changes the set. Deletions come first, so a live note in both
    // sets that still has text in memory gets its sidecar written again below.
    for (const QUuid &id : QSet<QUuid>(deletedIDs)) {
        // A live note that was released keeps its only copy, whatever marked it.
        if (indexByID.contains(id) && m_releasedIDs.contains(id)) {
            deletedIDs.remove(id);
            continue;
        }
        if (remove(id)) {
            deletedIDs.remove(id);
            m_releasedIDs.remove(id);
        }
    }

    for (const QUuid &id : QSet<QUuid>(dirtyIDs)) {
        const auto found = indexByID.constFind(id);
        if (found == indexByID.cend()) {
            dirtyIDs.remove(id);
            // The deletion loop has already run, so this sidecar is removed by the next flush.
            deletedIDs.insert(id);
            continue;
        }
        const NoteRecord &record = notes[*found];
        const auto &data = richTextInMemory(record);
        if (!record.isLocked && !data && m_releasedIDs.contains(id)) {
            // The record lacks rich text because the sidecar holds it.
            dirtyIDs.remove(id);
            continue;
        }
        // A locked note keeps no sidecar, even when its record holds rich text.
        if (record.isLocked || !data) {
            if (remove(id)) {
                dirtyIDs.remove(id);
                m_releasedIDs.remove(id);
            }
            continue;
        }
        // The record holds text again, so a later loss of it must count as a real removal.
        m_releasedIDs.remove(id);
        if (holdsBytes(*data, id) || write(id, *data))
            dirtyIDs.remove(id);
    }
}

RichTextSidecars::Release RichTextSidecars::release(QList<NoteRecord> &notes,
                                                    const QSet<QUuid> &ids, bool includingOpenNotes,
                                                    const QSet<QUuid> &dirtyIDs)
{
    Release released;
    if (ids.isEmpty())
        return released;
    for (NoteRecord &record : notes) {
        // A dirty note is passed over because its latest state has not been flushed yet.
        if (!ids.contains(record.id) || record.isLocked || (record.isOpen && !includingOpenNotes) ||
            dirtyIDs.contains(record.id))
            continue;
        const auto &data = richTextInMemory(record);
        if (!data || !holdsBytes(*data, record.id))
            continue;
        // The size is taken before the resets, which clear the bytes being counted.
        released.bytes += data->size();
        record.richTextData.reset();
        record.richTextDataV2.reset();
        released.ids.append(record.id);
        m_releasedIDs.insert(record.id);
    }
    return released;
}

void RichTextSidecars::adoptReleasedNotes(const QList<NoteRecord> &notes)
{
    for (const NoteRecord &record : notes) {
        // Without this mark, flush would take a dirty note loaded without its text for one that
        // has none and remove its sidecar.
        if (!record.isLocked && !richTextInMemory(record))
            m_releasedIDs.insert(record.id);
    }
}

QList<QUuid> RichTextSidecars::notesNeedingWrite(const QList<NoteRecord> &notes) const
{
    QList<QUuid> ids;
    for (const NoteRecord &record : notes) {
        const auto &data = richTextInMemory(record);
        if (!record.isLocked && data && !holdsBytes(*data, record.id))
            ids.append(record.id);
    }
    return ids;
}
