/*
 * Makes a footnote and attaches it to one object's record inside a single undo group. An unknown
 * id ends before the group opens, and the balloon is scheduled only after the group has closed.
 */
#include "objects/hosting/FloatingFootnoteSteps.h"

#include "editor/bridge/NoteUndoRegistration.h"

namespace FloatingFootnoteSteps {

void insert(FloatingObjectHost &host, FloatingKindSlotBase &slot, const QUuid &id)
{
    if (!slot.recordIDs().contains(id))
        return;
    NoteUndo *undo = host.undoManager();
    if (undo)
        NoteUndoRegistration::beginGroup(*undo);
    const std::optional<QUuid> made = host.footnotes().createFootnote();
    if (made)
        slot.setFootnote(id, *made, QStringLiteral("Insert Footnote"));
    if (undo)
        NoteUndoRegistration::endGroup(*undo);
    if (made)
        host.scheduleFootnoteBalloon(*made);
}

} // namespace FloatingFootnoteSteps
