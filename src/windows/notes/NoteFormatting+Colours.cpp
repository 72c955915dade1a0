/*
 * Changes the colours of existing notes, for several notes as one undoable step or for a single
 * note without undo. applyNoteColor takes palette snapshots before it writes, and
 * restoreNotePalettes puts such snapshots back while returning the ones it replaced, so one
 * closure serves both undo and redo. Each colour change releases the shared panel from the colour
 * concerned first.
 */
#include "windows/notes/NoteFormatting.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "model/appearance/NotePaletteSnapshot.h"
#include "store/NoteStore.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <memory>

namespace {

using Kind = NoteFormatting::ColorPanelTarget::Kind;

} // namespace

void NoteFormatting::applyNoteColor(const QList<QUuid> &noteIDs, StickyColor color, NoteUndo *undo)
{
    QList<NotePaletteSnapshot> before;
    QList<QUuid> found;
    // Notes the store does not hold are left out. An ID named twice gives two equal snapshots, as
    // nothing is written until the loop is done.
    for (const QUuid &id : noteIDs) {
        if (const std::optional<NoteRecord> record = m_store.noteByID(id)) {
            releaseColorPanel({Kind::NoteBackground, id});
            before.append(NotePaletteSnapshot::of(*record));
            found.append(id);
        }
    }
    if (found.isEmpty())
        return;
    m_store.applyColorToNotes(found, color);
    if (!undo)
        return;
    // Undo and redo both swap in the palettes kept here and keep the ones they replace.
    auto kept = std::make_shared<QList<NotePaletteSnapshot>>(std::move(before));
    // The history may outlive this object; the step then does nothing.
    const QPointer<NoteFormatting> self(this);
    // With a note going from yellow to blue, the list holds yellow; undo restores yellow and keeps
    // blue, and redo restores blue and keeps yellow.
    const auto swap = [self, kept] {
        if (self)
            *kept = self->restoreNotePalettes(*kept);
    };
    NoteUndoRegistration::registerChange(*undo, swap, swap);
    NoteUndoRegistration::setActionName(*undo, tr("Color"));
}

QList<NotePaletteSnapshot>
NoteFormatting::restoreNotePalettes(const QList<NotePaletteSnapshot> &snapshots)
{
    QList<NotePaletteSnapshot> replaced;
    QList<QUuid> ids;
    QHash<QUuid, NotePaletteSnapshot> byNote;
    for (const NotePaletteSnapshot &snapshot : snapshots) {
        ids.append(snapshot.id);
        // A note named twice takes its first snapshot.
        if (byNote.contains(snapshot.id))
            continue;
        byNote.insert(snapshot.id, snapshot);
        // Taken before the restore below overwrites it. A note that is gone by now adds nothing,
        // so the next swap no longer names it.
        if (const std::optional<NoteRecord> record = m_store.noteByID(snapshot.id))
            replaced.append(NotePaletteSnapshot::of(*record));
    }
    m_store.restorePaletteSnapshots(ids, byNote);
    return replaced;
}

void NoteFormatting::setNoteColor(const QUuid &noteID, StickyColor color)
{
    releaseColorPanel({Kind::NoteBackground, noteID});
    m_store.updateNote(noteID, false,
                       [color](NoteRecord &record) { applyColorToRecord(color, record); });
}

void NoteFormatting::resetNoteTextColor(const QUuid &noteID)
{
    // Text still in the editor must reach the record first; while some is being composed
    // nothing changes.
    if (!m_windows.room<NoteFlush>().commitPendingEdits(noteID))
        return;
    releaseColorPanel({Kind::NoteText, noteID});
    m_store.updateNote(noteID, false, &clearCustomTextColor);
}
