/*
 * Runs list and format commands on the text view shown for a note, and does nothing to the text
 * when the note has no window or shown view. The list commands and applyToSelection close the
 * note's context popover and act at once. focusNoteTextAndRun leaves the popover open and posts
 * its command through the scheduler, so it has to check again that window and editor still exist
 * and put the range to format back first.
 */
#include "windows/notes/NoteFormatting.h"

#include "editor/formatting/ListEditing.h"
#include "editor/textview/ListPrefixType.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/text/TextRange.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteActivation.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/reach/NoteWindowFocus.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtWidgets/QTextEdit>

namespace {

// The note's text view with the keyboard, or none.
MirvoTextView *focusedTextView(NoteWindowRegistry &windows, const QUuid &noteID)
{
    // Closed before the focus moves, and also when no text view is found afterwards.
    windows.closeContextPopover(noteID, false, true, {});
    NoteWindow *noteWindow = windows.window(noteID);
    MirvoTextView *textView = noteWindow ? windows.shownTextView(noteID) : nullptr;
    if (textView)
        makeNoteWindowFirstResponder(*noteWindow, &asTextEdit(*textView));
    return textView;
}

} // namespace

void NoteFormatting::applyListKind(const QUuid &noteID, std::optional<ListPrefixType> kind)
{
    if (MirvoTextView *textView = focusedTextView(m_windows, noteID))
        ListEditing::of(*textView).convertSelectedLinesToList(kind);
}

void NoteFormatting::applyListMarker(const QUuid &noteID, const QString &marker)
{
    // Any marker other than the exact checklist one, such as a dash, makes a bullet list.
    applyListKind(noteID,
                  marker == checklistMarker ? ListPrefixType::Checklist : ListPrefixType::Bullet);
}

void NoteFormatting::insertListMarker(const QUuid &noteID, const QString &marker)
{
    if (MirvoTextView *textView = focusedTextView(m_windows, noteID))
        ListEditing::of(*textView).insertListLine(marker, selectedRange(*textView));
}

void NoteFormatting::applyToSelection(
    const QUuid &noteID, const std::function<void(MirvoTextView &, TextRange)> &command)
{
    // The popover closes even if nothing is selected and the command is not run.
    m_windows.closeContextPopover(noteID, false, true, {});
    MirvoTextView *textView = m_windows.window(noteID) ? m_windows.shownTextView(noteID) : nullptr;
    if (textView && selectedRange(*textView).length > 0)
        command(*textView, selectedRange(*textView));
}

void NoteFormatting::focusNoteTextAndRun(const QUuid &noteID,
                                         const std::function<void(MirvoTextView &)> &command)
{
    NoteWindow *noteWindow = m_windows.window(noteID);
    MirvoTextView *textView = noteWindow ? m_windows.shownTextView(noteID) : nullptr;
    if (!textView)
        return;
    const QPointer<ContextMenuPanel> popover = m_windows.contextPopover(noteID);
    // Noted now, because the posted step must follow the same choice: a popover with the focus
    // keeps it, and the note is neither activated nor given the keyboard.
    const bool popoverHasFocus = popover && popover->isActiveWindow();
    if (!popoverHasFocus)
        m_windows.room<NoteActivation>().activateAndOrderFrontNoteWindow(asWidget(noteWindow), true,
                                                                         false, *noteWindow);
    // After the activation and the popover's own event handling.
    const QPointer<QWidget> weakWindow(asWidget(noteWindow));
    const QPointer<QTextEdit> weakEdit(&asTextEdit(*textView));
    // The view is captured as a bare pointer and used only after its edit widget proves alive. The
    // command is captured by value, since the caller's reference may be gone by the next turn.
    m_scheduler.post(this, [weakWindow, weakEdit, textView, command, popoverHasFocus] {
        if (!weakWindow || !weakEdit)
            return;
        MirvoTextView &view = *textView;
        if (!popoverHasFocus)
            makeNoteWindowFirstResponder(*asNoteWindow(weakWindow), weakEdit);
        RememberedSelection &remembered = RememberedSelection::of(view);
        const TextRange target = remembered.formattingTarget();
        // The text may have changed since the range was remembered: one ending at 8 in a text of
        // length 6 is dropped, and the command then works with the selection as it stands. An
        // empty range is dropped too.
        if (target.length >= 1 && target.end() <= textLength(view)) {
            remembered.setExternal(target);
            setSelectedRangeQuietly(view, target);
        }
        command(view);
    });
}
