/*
 * Runs list and formatting commands on the text view a note is showing, and does nothing when the
 * note has no window or no shown text. The list commands and applyToSelection close the context
 * popover and act at once. focusNoteTextAndRun leaves the popover open and posts its command, so
 * that activation and focus settle first.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/formatting/ListEditing.h"
#include "editor/textview/ListPrefixType.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/time/Scheduler.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteWindow.h"

namespace {

// The note's text view with the keyboard, or none.
MirvoTextView *focusedTextView(NoteWindowManager &manager, const QUuid &noteID)
{
    // The popover closes even when no text view is found afterwards.
    manager.closeContextPopover(noteID);
    NoteWindow *noteWindow = manager.window(noteID);
    MirvoTextView *textView = noteWindow ? manager.shownTextView(noteID) : nullptr;
    if (textView)
        noteWindow->makeFirstResponder(textView);
    return textView;
}

} // namespace

void NoteWindowManager::applyListKind(const QUuid &noteID, std::optional<ListPrefixType> kind)
{
    if (MirvoTextView *textView = focusedTextView(*this, noteID))
        textView->listEditing().convertSelectedLinesToList(kind);
}

// There are two outcomes only: checklistMarker gives a checklist, and every other marker gives
// bullets.
void NoteWindowManager::applyListMarker(const QUuid &noteID, const QString &marker)
{
    applyListKind(noteID,
                  marker == checklistMarker ? ListPrefixType::Checklist : ListPrefixType::Bullet);
}

void NoteWindowManager::insertListMarker(const QUuid &noteID, const QString &marker)
{
    if (MirvoTextView *textView = focusedTextView(*this, noteID))
        textView->listEditing().insertListLine(marker, textView->selectedRange());
}

// A bare caret is not enough: with a selection of length 0 the popover still closes but the
// command is not run. Unlike the list commands, this does not move the keyboard to the text.
void NoteWindowManager::applyToSelection(
    const QUuid &noteID, const std::function<void(MirvoTextView &, TextRange)> &command)
{
    closeContextPopover(noteID);
    MirvoTextView *textView = window(noteID) ? shownTextView(noteID) : nullptr;
    if (textView && textView->selectedRange().length > 0)
        command(*textView, textView->selectedRange());
}

void NoteWindowManager::focusNoteTextAndRun(const QUuid &noteID,
                                            const std::function<void(MirvoTextView &)> &command)
{
    NoteWindow *noteWindow = window(noteID);
    MirvoTextView *textView = noteWindow ? shownTextView(noteID) : nullptr;
    if (!textView)
        return;
    const QPointer<ContextMenuPanel> popover = contextPopovers.value(noteID);
    // Read once, before any activation, and captured below, so both steps agree on whether the
    // popover keeps the keyboard.
    const bool popoverHasFocus = popover && popover->isActiveWindow();
    if (!popoverHasFocus)
        activateAndOrderFrontNoteWindow(noteWindow, true, false, *noteWindow);
    // After the activation and the popover's own event handling.
    const QPointer<NoteWindow> weakWindow(noteWindow);
    const QPointer<MirvoTextView> weakView(textView);
    // The command is captured by copy because the caller's reference may be gone when the posted
    // call runs. The window and the view may be destroyed in the meantime too, hence the weak
    // pointers.
    scheduler().post(this, [weakWindow, weakView, command, popoverHasFocus] {
        if (!weakWindow || !weakView)
            return;
        MirvoTextView &view = *weakView;
        if (!popoverHasFocus)
            weakWindow->makeFirstResponder(&view);
        const TextRange target = view.formattingTargetRange();
        // The target is restored only if it still fits: in a text of length 10, a range ending at
        // 10 is accepted and one ending at 11 is not. In either case the command runs, falling
        // back on whatever selection the view has.
        if (target.length >= 1 && target.end() <= view.textLength()) {
            view.setExternalFormattingRange(target);
            view.setSelectedRangeQuietly(target);
        }
        command(view);
    });
}
