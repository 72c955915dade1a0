/*
 * Passes colour choices from a popover to their note: shape colours go straight to the note's
 * shown text view, while note and text colours go through NoteFormatting.
 */
#include "windows/context/NoteContextPopovers.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "objects/text/ShapeReach.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/notes/NoteFormatting.h"

std::optional<QUuid> NoteContextPopovers::selectedShapeID(const QUuid &noteID) const
{
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    return textView ? selectedFloatingShape(*textView) : std::nullopt;
}

void NoteContextPopovers::setShapeColor(const QUuid &noteID, const QUuid &shapeID,
                                        const std::optional<QString> &hex, bool recordsUndo)
{
    MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView)
        return;
    // Null when the change is to be recorded, or when the view has no undo to silence. Both checks
    // below test this one pointer, so disabling and enabling stay paired around the change.
    NoteUndo *undo = recordsUndo ? nullptr : noteUndo(*textView);
    if (undo)
        NoteUndoRegistration::disableRegistration(*undo);
    setFloatingShapeColor(*textView, shapeID, hex);
    if (undo)
        NoteUndoRegistration::enableRegistration(*undo);
}

void NoteContextPopovers::setNoteColor(const QUuid &noteID, StickyColor color)
{
    m_formatting.setNoteColor(noteID, color);
}

void NoteContextPopovers::resetNoteTextColor(const QUuid &noteID)
{
    m_formatting.resetNoteTextColor(noteID);
}
