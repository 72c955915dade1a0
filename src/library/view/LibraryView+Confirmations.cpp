/*
 * Settles the questions held in m_state, where a list of note ids or a flag stands for a question
 * still open. The confirm methods take that value out, call the services to act on it and emit
 * changed() even when there was nothing to act on. The dismiss methods clear the same fields and
 * leave the notes alone.
 */
#include "library/view/LibraryView.h"

#include "windows/services/LibraryServices.h"

#include <utility>

// Each answer empties its field before it acts, so a question the action raises anew (or an
// alert of the window manager) finds the state already settled.

void LibraryView::confirmDelete()
{
    // The exchange leaves an empty list behind, so a second confirm finds no ids, deletes nothing
    // and just emits changed().
    const QList<QUuid> ids = std::exchange(m_state.pendingDeleteIDs, {});
    if (!ids.isEmpty()) {
        m_services.libraryDeleteNotesImmediately(ids);
        // The whole selection goes here, whereas archiving and permanent deletion drop just the
        // ids they acted on.
        clearSelection();
    }
    Q_EMIT changed();
}

void LibraryView::confirmPermanentDelete()
{
    const QList<QUuid> ids = std::exchange(m_state.pendingPermanentDeleteIDs, {});
    if (!ids.isEmpty()) {
        // Out of the selection before the service runs, so it no longer names these notes while
        // they are being erased.
        removeFromSelection(ids);
        m_services.libraryPermanentlyDeleteDeletedNotes(ids);
    }
    Q_EMIT changed();
}

void LibraryView::confirmArchive()
{
    const QList<QUuid> ids = std::exchange(m_state.pendingArchiveIDs, {});
    if (!ids.isEmpty()) {
        m_services.libraryArchiveNotes(ids);
        removeFromSelection(ids);
    }
    Q_EMIT changed();
}

void LibraryView::confirmNewFolder(const QString &name)
{
    // The name stays for the next prompt to clear; a blank one makes no folder.
    m_state.newFolderForNotesName = name;
    // Taken before the name is checked, so a blank name closes the question too. With "  Work "
    // the folder is named "Work", while newFolderForNotesName keeps the spaces.
    const QList<QUuid> ids = std::exchange(m_state.newFolderNoteIDs, {});
    const QString trimmed = name.trimmed();
    if (!ids.isEmpty() && !trimmed.isEmpty())
        m_services.libraryNewFolderForNotes(ids, trimmed);
    Q_EMIT changed();
}

void LibraryView::confirmEmptyRecentlyDeleted()
{
    m_state.showingEmptyRecentlyDeleted = false;
    const QList<QUuid> ids = std::exchange(m_state.emptyRecentlyDeletedIDs, {});
    // Cleared even if the list turns out empty.
    clearSelection();
    if (!ids.isEmpty())
        m_services.libraryPermanentlyDeleteDeletedNotes(ids);
    Q_EMIT changed();
}

void LibraryView::confirmRemoveAllReminders()
{
    m_state.showingRemoveAllReminders = false;
    m_services.libraryRemoveAllReminders();
    Q_EMIT changed();
}

void LibraryView::confirmRemoveAllFavorites(QUndoStack *undo)
{
    m_state.showingRemoveAllFavorites = false;
    m_services.libraryUnfavoriteAllNotes(undo);
    Q_EMIT changed();
}

void LibraryView::dismissDelete()
{
    assign(m_state.pendingDeleteIDs, {});
}

void LibraryView::dismissPermanentDelete()
{
    assign(m_state.pendingPermanentDeleteIDs, {});
}

void LibraryView::dismissArchive()
{
    assign(m_state.pendingArchiveIDs, {});
}

void LibraryView::dismissNewFolder()
{
    assign(m_state.newFolderNoteIDs, {});
}

void LibraryView::dismissEmptyRecentlyDeleted()
{
    // The ids go first, so none are left over once the flag says the question is closed.
    m_state.emptyRecentlyDeletedIDs.clear();
    assign(m_state.showingEmptyRecentlyDeleted, false);
}

void LibraryView::dismissRemoveAllReminders()
{
    assign(m_state.showingRemoveAllReminders, false);
}

void LibraryView::dismissRemoveAllFavorites()
{
    assign(m_state.showingRemoveAllFavorites, false);
}
