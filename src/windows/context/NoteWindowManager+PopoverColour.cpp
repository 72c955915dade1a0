/*
 * Reads which floating shape is selected in a note's shown text view and recolours a shape there,
 * optionally without an undo step. Both go through the ShapeHosting of that view and do nothing
 * when the view or its hosting is absent.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/text/ShapeHosting.h"

std::optional<QUuid> NoteWindowManager::selectedShapeID(const QUuid &noteID) const
{
    const MirvoTextView *textView = shownTextView(noteID);
    const ShapeHosting *shapes = textView ? ShapeHosting::of(*textView) : nullptr;
    return shapes ? shapes->selectedFloatingShapeID() : std::nullopt;
}

void NoteWindowManager::setShapeColor(const QUuid &noteID, const QUuid &shapeID,
                                      const std::optional<QString> &hex, bool recordsUndo)
{
    MirvoTextView *textView = shownTextView(noteID);
    ShapeHosting *shapes = textView ? ShapeHosting::of(*textView) : nullptr;
    if (!shapes)
        return;
    // A null undo means that registration stays on; otherwise the disable and enable calls must
    // stay paired around the change.
    NoteUndo *undo = recordsUndo ? nullptr : textView->mirvoUndoManager();
    if (undo)
        undo->disableRegistration();
    shapes->setFloatingShapeColor(shapeID, hex);
    if (undo)
        undo->enableRegistration();
}
