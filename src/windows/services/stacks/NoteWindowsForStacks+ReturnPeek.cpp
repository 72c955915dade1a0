/*
 * Tells which part of a note's window has the keyboard focus, takes focus from its editor, and
 * closes its context popover with a completion to follow. The two focus questions exclude each
 * other unless the text view is the window itself. Without a window the answers are false.
 */
#include "windows/services/stacks/NoteWindowsForStacks.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/window/NoteWindow.h"

void NoteWindowsForStacks::closeNoteContextPopoverThen(const QUuid &noteID,
                                                       std::function<void()> completion)
{
    m_windows.closeContextPopover(noteID, true, true, completion);
}

bool NoteWindowsForStacks::noteTextViewHasKeyboard(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    const QWidget *textView = noteWindow ? noteWindow->textView() : nullptr;
    // In Qt this is the window's own focus widget, kept even while another window is active.
    const QWidget *focused = noteWindow ? noteWindow->focusWidget() : nullptr;
    // Focus in a child of the text view counts as the text view's.
    return textView && focused && (focused == textView || textView->isAncestorOf(focused));
}

bool NoteWindowsForStacks::noteWindowHoldsOwnKeyboard(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && noteWindow->focusWidget() == noteWindow;
}

bool NoteWindowsForStacks::blurNoteEditor(const QUuid &noteID)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    return noteWindow && noteWindow->blurEditor();
}
