/*
 * Answers what a popover's panel asks about its note and carries out its window, glue, redaction,
 * copy, lock and delete commands. Queries look the note up afresh by its ID and give an empty or
 * false answer when the window, text view or record is missing. A glue choice is first kept in
 * pendingGlueState and announced through popoverChanges, to be written later when the popover
 * closes. Commands that lead away from the note pass their work to closePopover, which runs it
 * after the close.
 */
#include "windows/context/NoteContextPopovers.h"

#include "editor/formatting/RedactionReveal.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/SelectionMenuStates.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/notes/NoteFormatting.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/placement/NoteFrames.h"
#include "windows/services/MemberWindowSettings.h"
#include "windows/services/PanelContentMakers.h"
#include "windows/voice/NoteDictation.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

void NoteContextPopovers::fillContextPanel(ContextMenuPanel &panel, const QUuid &noteID,
                                           bool opensNoteInfo)
{
    // The shell may have no content makers, or none for this popover, and the note may be gone; in
    // those cases the panel is left unfilled.
    const PanelContentMakers *makers = m_shell.features.panelContent.get();
    if (makers && makers->contextPopover && m_store.noteByID(noteID))
        makers->contextPopover(panel, *this, noteID, opensNoteInfo);
}

bool NoteContextPopovers::offers(NotePopoverHost::Operation operation) const
{
    switch (operation) {
    case Operation::openLibrary:
        // Offered when the shell has set the function. openLibrary tests it again before closing
        // the popover, as openSettings does with its opener.
        return bool(m_shell.application.openLibrary);
    case Operation::openSettings:
        return bool(m_peers.preferencesOpener());
    case Operation::lockNote:
        return m_locks.offersNoteLocking();
    case Operation::showCodeBlockSearch:
        return m_windows.room<CodeBlockSearch>().offersCodeBlockSearch();
    case Operation::openReminderPanel:
        return m_peers.offersReminderPanel();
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
    // Reached by a value outside the listed operations, which counts as not offered. An operation
    // added to the enum needs a case above.
    return false;
}

std::optional<bool> NoteContextPopovers::pendingGlue(const QUuid &noteID) const
{
    // An empty result means no choice is waiting, which differs from a waiting choice of false:
    // after setPendingGlue(id, false) this returns an optional holding false.
    const auto pending = pendingGlueState.find(noteID);
    return pending == pendingGlueState.end() ? std::nullopt : std::optional(pending.value());
}

bool NoteContextPopovers::isNoteUnlocked(const QUuid &noteID) const
{
    return m_windows.isNoteUnlocked(noteID);
}

std::optional<StackWindowFlags> NoteContextPopovers::stackWindowFlags(const QUuid &noteID) const
{
    // No controller made yet means no stack holds the note.
    if (!m_peers.stackIfMade())
        return std::nullopt;
    const MemberWindowSettings &settings = m_windows.memberSettings();
    const std::optional<bool> floating = settings.membersFloatOnTop(noteID);
    const std::optional<bool> glued = settings.membersGluedToDesktop(noteID);
    const std::optional<bool> everywhere = settings.membersShowOnAllSpaces(noteID);
    // The flags are given as a set or not at all, so one missing answer means the note has no
    // stack flags to show.
    if (!floating || !glued || !everywhere)
        return std::nullopt;
    return StackWindowFlags{*floating, *glued, *everywhere};
}

QString NoteContextPopovers::selectedText(const QUuid &noteID) const
{
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView)
        return {};
    // Reads the selection the text view remembers for formatting, not a cursor of its own, so the
    // text returned matches what a format command would work on.
    const TextRange range = textView->rememberedSelection().formattingTarget();
    QTextCursor cursor(textView->document());
    // The first call places the anchor and the second moves the position while keeping it. A range
    // at 4 with length 3 selects from position 4 to 7.
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.location + range.length), QTextCursor::KeepAnchor);
    // Qt puts U+2029 between paragraphs in this string instead of a newline, so callers that split
    // lines must expect it.
    return cursor.selectedText();
}

bool NoteContextPopovers::selectionTouchesRedaction(const QUuid &noteID) const
{
    const MirvoTextView *textView = m_windows.shownTextView(noteID);
    if (!textView)
        return false;
    // Compares with false instead of testing for true, so a partly redacted selection counts as
    // well. A uniform true gives true, a uniform false gives false, and a missing uniform value
    // differs from false and gives true.
    return SelectionMenuStates::walk<bool>(
               *textView->document(), {textView->rememberedSelection().formattingTarget()},
               [](const QTextCharFormat &format) {
                   return TextFormats::has(format, TextAttribute::Blackout);
               })
               .uniformValue() != false;
}

std::optional<Rect> NoteContextPopovers::noteWindowFrame(const QUuid &noteID) const
{
    const NoteWindow *noteWindow = m_windows.window(noteID);
    // The :: is needed because this method has the same name as the free function that reads a
    // window's frame.
    return noteWindow ? std::optional(::noteWindowFrame(*noteWindow)) : std::nullopt;
}

void NoteContextPopovers::moveNoteWindow(const QUuid &noteID, Point origin)
{
    if (NoteWindow *noteWindow = m_windows.window(noteID)) {
        // Starts from the current frame and replaces the origin alone, so the window keeps its
        // size.
        Rect frame = ::noteWindowFrame(*noteWindow);
        frame.origin = origin;
        setNoteWindowFrame(*noteWindow, frame);
    }
}

void NoteContextPopovers::toggleCollapse(const QUuid &noteID)
{
    m_windows.room<NoteFrames>().toggleCollapse(noteID);
}

void NoteContextPopovers::closePopover(const QUuid &noteID, const std::function<void()> &then)
{
    // Forced, because an unforced close can be refused by a sheet or folder prompt, and `then`
    // would be lost with it.
    closeContextPopover(noteID, true, true, then);
}

void NoteContextPopovers::setPendingGlue(const QUuid &noteID, bool glued)
{
    // A later choice for the same note replaces the earlier one. Nothing is written to the note
    // yet; applyPendingGlueNow does that.
    pendingGlueState.insert(noteID, glued);
    Q_EMIT popoverChanges().noteStateChanged(noteID);
}

void NoteContextPopovers::removePendingGlue(const QUuid &noteID)
{
    // Signals only if an entry was really dropped, so removing twice tells the panel once.
    if (pendingGlueState.remove(noteID))
        Q_EMIT popoverChanges().noteStateChanged(noteID);
}

void NoteContextPopovers::setMembersShowOnAllSpaces(const QUuid &noteID, bool value)
{
    // Goes to the settings shared by the stack's members; setNoteShowsOnAllSpaces below writes the
    // single note's record instead.
    m_windows.memberSettings().setMembersShowOnAllSpaces(noteID, value);
}

void NoteContextPopovers::setNoteShowsOnAllSpaces(const QUuid &noteID, bool value)
{
    setNoteLevelFlags(noteID, [value](NoteRecord &note) { note.showsOnAllSpaces = value; });
}

void NoteContextPopovers::redactSelection(const QUuid &noteID)
{
    m_formatting.applyToSelection(noteID, [](MirvoTextView &textView, TextRange range) {
        textView.redactionReveal().applyBlackout(range);
    });
}

void NoteContextPopovers::removeRedactionFromSelection(const QUuid &noteID)
{
    m_formatting.applyToSelection(noteID, [](MirvoTextView &textView, TextRange range) {
        textView.redactionReveal().removeBlackout(range);
    });
}

void NoteContextPopovers::copyNoteAsMarkdown(const QUuid &noteID)
{
    // The text is handed over as a function, not a finished string, so it is produced when the
    // export code calls for it.
    m_export.copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {}, [this, noteID] {
        return m_export.markdownTextForCopy(noteID);
    });
}

void NoteContextPopovers::copyNoteAsText(const QUuid &noteID)
{
    m_export.copyNoteTextToPasteboard(*QGuiApplication::clipboard(), {},
                                      [this, noteID] { return m_sharing.noteCopyText(noteID); });
}

void NoteContextPopovers::lockOrUnlock(const QUuid &noteID)
{
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record)
        return;
    // Removing a lock does not ask whether locking is offered, so a locked note can still be
    // unlocked where new locks are not available.
    if (record->isLocked)
        m_locks.removeLockFromNote(noteID);
    else if (m_locks.offersNoteLocking())
        m_locks.confirmLockNote(noteID);
}

// True means the deletion was done or, for a locked note, handed on to authentication, so the note
// may still exist when this returns. False means there was no such note or the deletion was turned
// down.
bool NoteContextPopovers::requestDeleteNote(const QUuid &noteID)
{
    const std::optional<NoteRecord> note = m_store.noteByID(noteID);
    if (!note)
        return false;
    // The popover's hold and its alert were the question; a locked note still needs its owner.
    closeContextPopover(noteID, false, true);
    // The record was copied before the popover closed, so this tests the lock as it stood when the
    // deletion was asked for.
    if (note->isLocked) {
        m_deletion.deleteLockedNoteAfterAuthentication(noteID, {});
        return true;
    }
    if (!m_deletion.deleteNote(noteID))
        return false;
    // Said after a direct deletion has succeeded; the locked route returns earlier without this
    // message.
    m_windows.announce(tr("Note deleted"));
    return true;
}

void NoteContextPopovers::openLibrary(const QUuid &noteID)
{
    if (m_shell.application.openLibrary)
        closePopover(noteID, m_shell.application.openLibrary);
}

void NoteContextPopovers::openSettings(const QUuid &noteID)
{
    // Without an opener nothing happens and the popover stays open, instead of closing with no
    // settings to show.
    if (const std::function<void()> &open = m_peers.preferencesOpener())
        closePopover(noteID, open);
}

// What another feature answers.

bool NoteContextPopovers::isDictationAvailable() const
{
    return m_dictation.isDictationAvailable();
}

void NoteContextPopovers::startDictation(const QUuid &noteID)
{
    m_dictation.startDictation(noteID);
}

void NoteContextPopovers::stopDictation()
{
    m_dictation.stopDictation();
}

bool NoteContextPopovers::archiveNote(const QUuid &noteID, std::function<void(bool)> laterAnswer)
{
    // The callback is moved on to the archiver, which also gives the immediate result.
    return m_archiver.archiveNote(noteID, std::move(laterAnswer));
}

void NoteContextPopovers::showCodeBlockSearch(const QUuid &noteID)
{
    m_windows.room<CodeBlockSearch>().showCodeBlockSearch(noteID);
}
