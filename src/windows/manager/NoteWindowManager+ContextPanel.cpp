/*
 * Serves the note's context popover: it tells the popover which operations are on offer and what
 * state the note, its stack and its selection are in, and carries out what the user picks. Flag
 * changes go to the store or the stack. A glue choice is different: it is held in pendingGlueState
 * while the popover is open and written later by applyPendingGlueNow. Operations that depend on
 * optional callbacks check them both when offered and when run.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/SelectionMenuStates.h"
#include "model/insert/InsertCommandAction.h"
#include "model/popover/WindowBehaviourState.h"
#include "store/NoteStore.h"
#include "windows/locking/NoteLocks.h"
#include "windows/services/StackServices.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/window/NoteWindow.h"
#include "editor/formatting/RedactionReveal.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

void NoteWindowManager::fillContextPanel(ContextMenuPanel &panel, const QUuid &noteID,
                                         bool opensNoteInfo)
{
    // The panel stays unfilled when the shell supplies no content or the note is gone.
    if (m_shell.contextPopoverContent && m_store.noteByID(noteID))
        m_shell.contextPopoverContent(panel, *this, noteID, opensNoteInfo);
}

bool NoteWindowManager::offers(NotePopoverHost::Operation operation) const
{
    // There is no default case, so the compiler can warn when a new operation is not handled; the
    // return after the switch covers values outside the enumeration.
    switch (operation) {
    case Operation::openLibrary:
        return bool(m_shell.openLibrary);
    case Operation::openSettings:
        return bool(openPreferencesAction);
    case Operation::lockNote:
        return noteLocks().offersNoteLocking();
    case Operation::showCodeBlockSearch:
        return bool(openCodeBlockSearch);
    case Operation::openReminderPanel:
        return offersReminderPanel();
    case Operation::redactSelection:
    case Operation::removeRedactionFromSelection:
    case Operation::exportNoteAsPDF:
    case Operation::exportNoteAsMarkdown:
    case Operation::exportNoteAsPNG:
    case Operation::exportShareableNote:
    case Operation::copyNoteAsMarkdown:
    case Operation::copyNoteAsText:
    case Operation::sendNoteToPhone:
    case Operation::shareNote:
    case Operation::closeNote:
    case Operation::archiveNote:
    case Operation::requestDeleteNote:
        return true;
    }
    return false;
}

// Three answers are possible: empty when no choice is waiting, true for a waiting glue, false for
// a waiting unglue. Callers must not treat empty and false alike.
std::optional<bool> NoteWindowManager::pendingGlue(const QUuid &noteID) const
{
    const auto pending = pendingGlueState.find(noteID);
    return pending == pendingGlueState.end() ? std::nullopt : std::optional(pending.value());
}

bool NoteWindowManager::isNoteUnlocked(const QUuid &noteID) const
{
    return unlockedNoteIDs.contains(noteID);
}

std::optional<StackWindowFlags> NoteWindowManager::stackWindowFlags(const QUuid &noteID) const
{
    // No controller made yet means no stack holds the note.
    if (!m_stack)
        return std::nullopt;
    const std::optional<bool> floating = m_stack->membersFloatOnTop(noteID);
    const std::optional<bool> glued = m_stack->membersGluedToDesktop(noteID);
    const std::optional<bool> everywhere = m_stack->membersShowOnAllSpaces(noteID);
    // The flags count only as a complete set; if the stack has no answer for one of them, the
    // caller gets none.
    if (!floating || !glued || !everywhere)
        return std::nullopt;
    return StackWindowFlags{*floating, *glued, *everywhere};
}

QString NoteWindowManager::selectedText(const QUuid &noteID) const
{
    const MirvoTextView *textView = shownTextView(noteID);
    if (!textView)
        return {};
    const TextRange range = textView->formattingTargetRange();
    // The cursor is a separate one on the same document, so the user's own selection does not
    // move.
    QTextCursor cursor(textView->document());
    cursor.setPosition(int(range.location));
    // The first position sets the anchor and this one moves only the end: location 3 and length 4
    // give anchor 3 and position 7, which selects four characters.
    cursor.setPosition(int(range.location + range.length), QTextCursor::KeepAnchor);
    // Qt returns paragraph breaks in this text as U+2029, not as newlines.
    return cursor.selectedText();
}

bool NoteWindowManager::selectionTouchesRedaction(const QUuid &noteID) const
{
    const MirvoTextView *textView = shownTextView(noteID);
    if (!textView)
        return false;
    // Anything other than a uniform false counts as touching, so a selection that is only partly
    // blacked out does too.
    return SelectionMenuStates::walk<bool>(*textView->document(),
                                           {textView->formattingTargetRange()},
                                           [](const QTextCharFormat &format) {
                                               return TextFormats::has(format,
                                                                       TextAttribute::Blackout);
                                           })
               .uniformValue() != false;
}

std::optional<Rect> NoteWindowManager::noteWindowFrame(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = window(noteID);
    return noteWindow ? std::optional(noteWindow->frame()) : std::nullopt;
}

void NoteWindowManager::moveNoteWindow(const QUuid &noteID, Point origin)
{
    if (NoteWindow *noteWindow = window(noteID)) {
        // Changing a copy of the frame keeps the window's size; only the origin differs.
        Rect frame = noteWindow->frame();
        frame.origin = origin;
        noteWindow->setFrame(frame);
    }
}

void NoteWindowManager::closePopover(const QUuid &noteID, const std::function<void()> &then)
{
    closeContextPopover(noteID, true, true, then);
}

void NoteWindowManager::setPendingGlue(const QUuid &noteID, bool glued)
{
    // A second choice replaces the first, so only the latest one is left to commit.
    pendingGlueState.insert(noteID, glued);
    Q_EMIT popoverChanges().noteStateChanged(noteID);
}

void NoteWindowManager::removePendingGlue(const QUuid &noteID)
{
    // Listeners are told only if a choice was really waiting; removing nothing stays silent.
    if (pendingGlueState.remove(noteID))
        Q_EMIT popoverChanges().noteStateChanged(noteID);
}

void NoteWindowManager::setMembersShowOnAllSpaces(const QUuid &noteID, bool value)
{
    stack().setMembersShowOnAllSpaces(noteID, value);
}

void NoteWindowManager::setNoteShowsOnAllSpaces(const QUuid &noteID, bool value)
{
    setNoteLevelFlags(noteID, [value](NoteRecord &note) { note.showsOnAllSpaces = value; });
}

void NoteWindowManager::redactSelection(const QUuid &noteID)
{
    applyToSelection(noteID, [](MirvoTextView &textView, TextRange range) {
        textView.redactionReveal().applyBlackout(range);
    });
}

void NoteWindowManager::removeRedactionFromSelection(const QUuid &noteID)
{
    applyToSelection(noteID, [](MirvoTextView &textView, TextRange range) {
        textView.redactionReveal().removeBlackout(range);
    });
}

void NoteWindowManager::exportNoteAsPDF(const QUuid &noteID)
{
    exportPDF(noteID);
}

void NoteWindowManager::exportNoteAsMarkdown(const QUuid &noteID)
{
    exportMarkdown(noteID);
}

void NoteWindowManager::exportNoteAsPNG(const QUuid &noteID)
{
    exportPNG(noteID);
}

void NoteWindowManager::copyNoteAsMarkdown(const QUuid &noteID)
{
    copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                             [this, noteID] { return markdownTextForCopy(noteID); });
}

void NoteWindowManager::copyNoteAsText(const QUuid &noteID)
{
    copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                             [this, noteID] { return noteCopyText(noteID); });
}

void NoteWindowManager::lockOrUnlock(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    // An existing lock can be removed even while locking is not on offer; the offer is checked
    // only before a new lock.
    if (record->isLocked)
        noteLocks().removeLockFromNote(noteID);
    else if (noteLocks().offersNoteLocking())
        noteLocks().confirmLockNote(noteID);
}

// True means the deletion was carried out or, for a locked note, that authentication was started:
// the note may still exist when this returns. False means the note was missing or could not be
// deleted.
bool NoteWindowManager::requestDeleteNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    // The popover's hold and its alert were the question; a locked note still needs its owner.
    closeContextPopover(noteID, false, true);
    if (note->isLocked) {
        deleteLockedNoteAfterAuthentication(noteID, {});
        return true;
    }
    // The popover is already closed by now, so a failed deletion does not leave it open.
    if (!deleteNote(noteID))
        return false;
    announce(tr("Note deleted"));
    return true;
}

void NoteWindowManager::closeNote(const QUuid &noteID)
{
    closeNote(noteID, true, true);
}

void NoteWindowManager::setNoteLevelFlags(const QUuid &noteID,
                                          const std::function<void(NoteRecord &)> &change)
{
    // The store is updated first because the window level is worked out from the stored record;
    // the other way round the window would get the old flags.
    m_store.updateNote(noteID, true, change);
    applyWindowLevel(noteID);
}

void NoteWindowManager::openLibrary(const QUuid &noteID)
{
    if (m_shell.openLibrary)
        closePopover(noteID, m_shell.openLibrary);
}

void NoteWindowManager::openSettings(const QUuid &noteID)
{
    if (openPreferencesAction)
        closePopover(noteID, openPreferencesAction);
}

void NoteWindowManager::applyPendingGlueNow(const QUuid &noteID)
{
    const auto pending = pendingGlueState.find(noteID);
    if (pending == pendingGlueState.end())
        return;
    // The value is copied out before the erase, which invalidates the iterator. Erasing first also
    // means that a note deleted meanwhile leaves no entry behind.
    const bool glued = pending.value();
    pendingGlueState.erase(pending);
    // The stack's glue state comes first; the note's own flag is used only when the stack has no
    // answer.
    std::optional<bool> stored = stack().membersGluedToDesktop(noteID);
    if (!stored) {
        const std::optional<NoteRecord> record = m_store.noteByID(noteID);
        // A note deleted meanwhile has nothing to glue.
        if (!record)
            return;
        stored = record->isGluedToDesktop;
    }
    // The condition tests whether there is a value to write, not what it is: an optional holding
    // false still enters the branch and unglues the note.
    if (const std::optional<bool> write = pendingGlueToCommit(glued, *stored))
        applyPendingGlueState(noteID, *write);
}
