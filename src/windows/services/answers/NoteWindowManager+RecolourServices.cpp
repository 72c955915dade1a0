/*
 * Gives a note's paper a set colour or a custom hex one. The set colour wins when both are given,
 * and with neither the note stays as it is.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/arrange/NoteRecolourPlan.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "windows/notes/NoteFormatting.h"

void NoteWindowManager::recolourNote(const QUuid &noteID,
                                     const NoteRecolourPlan::NoteRecolour &recolour)
{
    if (recolour.color) {
        noteFormatting().setNoteColor(noteID, *recolour.color);
        return;
    }
    if (!recolour.customColorHex)
        return;
    // The colour panel follows this note no longer once something else sets its paper.
    noteFormatting().releaseColorPanel(
        {NoteFormatting::ColorPanelTarget::Kind::NoteBackground, noteID});
    const QString hex = *recolour.customColorHex;
    // The lambda only borrows hex, so it has to run before this method returns.
    m_store.updateNote(noteID, false,
                       [&hex](NoteRecord &record) { record.customColorHex = hex; });
}
