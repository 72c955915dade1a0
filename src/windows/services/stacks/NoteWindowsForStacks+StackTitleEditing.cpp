/*
 * Finds the title field embedded in a note's text view and tells whether it may be edited. Both
 * methods go through one helper that checks the field is really inside the note's window.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/reach/NoteWindowWidget.h"

namespace {

// Null covers a missing text view, field or window as well as a field in another window, so
// callers need a single check.
MirvoTitleField *titleFieldInWindow(MirvoTextView *textView, const NoteWindow *noteWindow)
{
    MirvoTitleField *field =
        textView ? NoteTitleStrip::of(*textView).embeddedTitleField() : nullptr;
    // A field moved out of the window (its text view rebuilt elsewhere) is not the note's now.
    return field && noteWindow && field->window() == asWidget(noteWindow) ? field : nullptr;
}

} // namespace

QWidget *NoteWindowsForStacks::noteTitleField(const QUuid &noteID)
{
    return titleFieldInWindow(m_windows.liveTextView(noteID), m_windows.window(noteID));
}

bool NoteWindowsForStacks::noteTitleAllowsEditing(const QUuid &noteID)
{
    const MirvoTitleField *field =
        titleFieldInWindow(m_windows.liveTextView(noteID), m_windows.window(noteID));
    return field && field->allowsTitleEditing();
}
