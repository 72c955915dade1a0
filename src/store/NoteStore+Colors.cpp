/*
 * Recolours a selection of notes, with one colour for all or each note's own saved palette. Both
 * are mutations run by updateNotes, which does the stamping and sync marking.
 */
#include "store/NoteStore.h"

#include "model/appearance/NotePaletteSnapshot.h"

QSet<QUuid> NoteStore::applyColorToNotes(const QList<QUuid> &noteIDs, StickyColor color)
{
    return updateNotes(noteIDs, [color](NoteRecord &record) { applyColorToRecord(color, record); });
}

QSet<QUuid> NoteStore::restorePaletteSnapshots(const QList<QUuid> &noteIDs,
                                               const QHash<QUuid, NotePaletteSnapshot> &snapshots)
{
    if (snapshots.isEmpty())
        return {};
    return updateNotes(noteIDs, [&snapshots](NoteRecord &record) {
        // A selected note without a snapshot stays as it is, so updateNotes leaves it out of the
        // result.
        const auto snapshot = snapshots.constFind(record.id);
        if (snapshot != snapshots.cend())
            applyPaletteSnapshotToRecord(*snapshot, record);
    });
}
