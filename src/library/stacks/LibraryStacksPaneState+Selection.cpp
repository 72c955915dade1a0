/*
 * Keeps the selection in step with the catalogue and decides what clicking or opening a card does.
 * Focus requests from the stack catalogue become the selection, and ids that leave the listing are
 * cleared. A library stack opens directly. A saved stack whose notes already sit in library stacks
 * may first become a pending bookmark, which waits for confirmPendingBookmark or
 * cancelPendingBookmark.
 */
#include "library/stacks/LibraryStacksPaneState.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "model/values/AssignIfChanged.h"
#include "windows/services/LibraryStackOperations.h"
#include "windows/services/LibraryStacksServices.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtGui/QUndoStack>

Clock::Duration LibraryStacksPaneState::doubleClickInterval()
{
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

void LibraryStacksPaneState::connectSelectionRules()
{
    connect(this, &LibraryStacksPaneState::catalogueChanged, this,
            &LibraryStacksPaneState::keepSelectionListed);
    if (!m_operations)
        return;
    connect(&m_operations->stackCatalog(), &SavedStackLibrary::focusRequestChanged, this,
            &LibraryStacksPaneState::takeFocusRequest);
    // A request made before the pane existed is the one that brought the library to it.
    takeFocusRequest();
}

void LibraryStacksPaneState::takeFocusRequest()
{
    // Uses m_operations without a test: connectSelectionRules calls or connects this only after it
    // has checked the pointer.
    SavedStackLibrary &catalog = m_operations->stackCatalog();
    const std::optional<QUuid> request = catalog.focusRequest();
    // A request for a stack the library does not list stays for whoever can use it.
    if (!request || !catalog.entryWithID(*request))
        return;
    setSelection(*request);
    setKeyboardTarget(*request);
    // Taken: the next library window must not start on Stacks again. Cleared a turn later, so
    // the library window, which hears the same request, still sees it.
    QTimer::singleShot(0, this, [this, id = *request] {
        SavedStackLibrary &later = m_operations->stackCatalog();
        // Compared again because a newer request may have arrived in the meantime, and that one
        // must stay.
        if (later.focusRequest() == id)
            later.setFocusRequest(std::nullopt);
    });
}

void LibraryStacksPaneState::keepSelectionListed()
{
    // These are the ids after search and grouping, so a new search that hides a stack clears it
    // here just as its removal would.
    const QList<QUuid> ids = displayedIDs();
    const auto gone = [&](const std::optional<QUuid> &id) {
        return id && !ids.contains(*id);
    };
    if (gone(m_selection))
        setSelection(std::nullopt);
    // A rename of a stack that left the list is dropped, never committed.
    if (gone(m_editing))
        setEditing(std::nullopt);
    if (gone(m_keyboardTarget))
        setKeyboardTarget(std::nullopt);
}

void LibraryStacksPaneState::handleCardTap(const QUuid &stackID, Qt::KeyboardModifiers modifiers)
{
    const Clock::Instant now = clock().monotonicNow();
    // Decided before selectStack, which would make the selection test true for whatever was
    // clicked. With an interval of 400 ms, clicks on one card at 1000 and 1350 pair up, while
    // clicks at 1000 and 1450 do not. A difference equal to the interval still counts.
    const bool isDoubleClick = m_lastCardTap && m_lastCardTap->id == stackID &&
                               m_selection == stackID && now >= m_lastCardTap->time &&
                               now - m_lastCardTap->time <= doubleClickInterval();
    selectStack(stackID);
    // A click with Ctrl or Shift selects the card but neither opens it nor starts a double click.
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) {
        m_lastCardTap.reset();
        return;
    }
    if (isDoubleClick) {
        m_lastCardTap.reset();
        openStack(stackID);
        return;
    }
    m_lastCardTap = CardTap{stackID, now};
}

void LibraryStacksPaneState::openStack(const QUuid &stackID)
{
    if (!m_operations)
        return;
    const SavedStackLibrary &catalog = m_operations->stackCatalog();
    const QList<Entry> &saved = catalog.bookmarks();
    if (const auto copy = std::ranges::find(saved, stackID, &Entry::id); copy != saved.end()) {
        // Only notes that still exist take part, so a copy whose notes have all gone yields an
        // empty list.
        const QList<QUuid> notes = m_operations->existingStackNoteIDs(*copy);
        const bool sameAsALibraryStack = std::ranges::any_of(
            catalog.entries(), [&](const Entry &entry) { return entry.orderedNoteIDs == notes; });
        const bool movesNotes = std::ranges::any_of(notes, [&](const QUuid &noteID) {
            return catalog.entryContainingNote(noteID).has_value();
        });
        // The question is needed only when a note sits in a library stack and no library stack
        // equals the copy, order included. Copy [A, B] opens at once beside a library stack [A,
        // B], but waits beside [B, A] or [A, C].
        if (sameAsALibraryStack || notes.isEmpty() || !movesNotes) {
            openSavedStackNow(stackID);
            return;
        }
        // Nothing opens yet. Asking again for the same stack while it is pending sends no second
        // signal.
        if (assignIfChanged(m_pendingBookmark, stackID))
            Q_EMIT pendingBookmarkChanged();
        return;
    }
    if (m_operations->isLibraryStackBusy(stackID)) {
        setErrorMessage(SavedStackError::busy().errorDescription());
        return;
    }
    const std::optional<Entry> entry = listedEntry(stackID);
    const bool anyNoteThere =
        entry && std::ranges::any_of(entry->orderedNoteIDs, [&](const QUuid &noteID) {
            return m_services.stacksPaneNote(noteID).has_value();
        });
    // One note with a record is enough to open the stack. A stack that is not listed ends here
    // too, since it has no entry to look through.
    if (!anyNoteThere) {
        setErrorMessage(SavedStackError::unavailable().errorDescription());
        return;
    }
    m_operations->openLibraryStack(stackID);
}

void LibraryStacksPaneState::openSavedStackNow(const QUuid &savedStackID)
{
    if (!m_operations)
        return;
    reportResult(m_operations->openSavedStackFromLibrary(savedStackID, m_undo));
}

void LibraryStacksPaneState::confirmPendingBookmark()
{
    // Copied first, because cancelPendingBookmark resets the field. Clearing it before the open
    // also means a second confirmation finds nothing to do.
    const std::optional<QUuid> savedStackID = m_pendingBookmark;
    cancelPendingBookmark();
    if (!savedStackID || !m_operations)
        return;
    // Opened once the alert and any other sheet are gone, even if the pane has gone by then.
    LibraryStackOperations *operations = m_operations;
    operations->runWhenNoSheetIsShown(
        [operations, state = QPointer(this), undo = m_undo, id = *savedStackID] {
            if (const auto opened = operations->openSavedStackFromLibrary(id, undo); !opened)
                reportError(*operations, state, opened.error());
        });
}

void LibraryStacksPaneState::cancelPendingBookmark()
{
    if (!m_pendingBookmark)
        return;
    m_pendingBookmark.reset();
    Q_EMIT pendingBookmarkChanged();
}

bool LibraryStacksPaneState::canOpenSelection() const
{
    // beginRename selects the stack it edits, so the selection alone would allow opening in the
    // middle of a rename.
    return m_selection && !m_editing;
}

void LibraryStacksPaneState::openSelection()
{
    if (canOpenSelection())
        openStack(*m_selection);
}
