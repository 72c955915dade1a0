/*
 * Carries out what the user picks for one or more notes, from a row's actions, the note menu or
 * the keys. Some actions go straight to the store or the services, while others put ids into a
 * pending field of m_state, where they wait for the matching confirm or dismiss method. Callbacks
 * handed out hold the view through a QPointer, since a menu or row may outlive it. Notes that
 * leave the list are also taken out of the selection.
 */
#include "library/view/LibraryView.h"

#include "library/view/LibraryNoteActionsMenu.h"

#include "model/library/LibraryItem.h"
#include "model/library/LibrarySelection.h"
#include "model/note/record/NoteRecord.h"
#include "store/NoteStore.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "widgets/accessibility/LibraryRowAction.h"
#include "windows/services/LibraryServices.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QUndoStack>
#include <QtWidgets/QMenu>
#include <algorithm>

// Takes one of three ways: the command modifier deletes at once, a single note is asked about by
// the services, and two or more wait in pendingDeleteIDs for confirmDelete.
void LibraryView::requestDelete(const QList<QUuid> &ids, DeleteModifier modifier)
{
    if (ids.isEmpty())
        return;
    if (modifier == DeleteModifier::command) {
        m_services.libraryDeleteNotesImmediately(ids);
        removeFromSelection(ids);
        return;
    }
    // The pending list stays untouched here, so confirmDelete has no part in deleting a single
    // note.
    if (ids.size() == 1) {
        const QUuid id = ids.first();
        // Runs only once the note is gone; the view may have closed by then.
        m_services.libraryConfirmDeleteNote(id, [self = QPointer(this), id] {
            if (self)
                self->removeFromSelection({id});
        });
        return;
    }
    assign(m_state.pendingDeleteIDs, ids);
}

void LibraryView::toggleFavorite(const LibraryItem &item)
{
    NoteStore &store = m_services.libraryStore();
    // Example: the item says unpinned but the note was pinned since. The two differ, so the call
    // returns and the pin stays.
    const std::optional<NoteRecord> stored = store.noteByID(item.id);
    // The item may be older than the note: flipping it then would undo the newer change.
    if (!stored || stored->isPinned != item.isPinned)
        return;
    // Sets the value worked out from the item rather than flipping the note's own, so the result
    // is the one the user saw offered.
    store.updateNote(item.id, true,
                     [pinned = !item.isPinned](NoteRecord &note) { note.isPinned = pinned; });
}

void LibraryView::toggleLock(const LibraryItem &item)
{
    if (item.isLocked)
        m_services.libraryRemoveLock(item.id);
    else
        m_services.libraryConfirmLockNote(item.id);
}

void LibraryView::showNoteInfo(const QUuid &id)
{
    // Goes through openNotes, so a locked note is offered its unlock before its info is asked for.
    openNotes({id});
    m_services.libraryPresentNoteInfo(id);
}

void LibraryView::setReminder(const QUuid &id)
{
    m_services.libraryShowReminderPanel(id);
}

void LibraryView::archiveNote(const QUuid &id)
{
    assign(m_state.pendingArchiveIDs, QList<QUuid>{id});
}

void LibraryView::archiveNotes(const QList<QUuid> &ids)
{
    // Ids not listed in the section fall out and the rest take display order: with A, B, C listed,
    // {C, X, A} becomes {A, C}. If none are listed the pending list is empty, which means no
    // question.
    assign(m_state.pendingArchiveIDs, orderedForDisplay(ids));
}

void LibraryView::deleteNote(const QUuid &id)
{
    requestDelete({id}, DeleteModifier::none);
}

void LibraryView::newFolderForNotes(const QList<QUuid> &ids)
{
    // The same ids with a blank name are the same question, so nothing is reported. A name left by
    // an earlier confirmNewFolder fails this test and is cleared below.
    if (m_state.newFolderNoteIDs == ids && m_state.newFolderForNotesName.isEmpty())
        return;
    m_state.newFolderForNotesName.clear();
    m_state.newFolderNoteIDs = ids;
    // Sent once, after both fields are set, so a listener does not see the new ids with the old
    // name.
    Q_EMIT changed();
}

LibraryRowActions LibraryView::rowActions(const LibraryItem &item)
{
    const QPointer<LibraryView> self(this);
    // Wraps an action so that it does nothing once the view is gone. The actions below capture the
    // item or id by value, so they do not depend on the row's item staying alive.
    const auto on = [self](auto action) {
        return [self, action] {
            if (self)
                action(*self);
        };
    };
    const QUuid id = item.id;
    LibraryRowActions actions;
    // The identifier is new on each call, so actions from two calls for the same item cannot be
    // matched by it.
    const auto add = [&actions](const QString &name, std::function<void()> perform) {
        actions.append({QUuid::createUuid(), name, std::move(perform)});
    };
    add(item.isPinned ? tr("Unfavorite") : tr("Favorite"),
        on([item](LibraryView &view) { view.toggleFavorite(item); }));
    add(item.isLocked ? tr("Remove Lock") : tr("Lock Note"),
        on([item](LibraryView &view) { view.toggleLock(item); }));
    add(tr("Note Info"), on([id](LibraryView &view) { view.showNoteInfo(id); }));
    add(tr("Set Reminder"), on([id](LibraryView &view) { view.setReminder(id); }));
    add(tr("Export As"), on([id](LibraryView &view) { view.services().libraryExportNote(id); }));
    // A locked note gets no Archive entry.
    if (!item.isLocked)
        add(tr("Archive"), on([id](LibraryView &view) { view.archiveNote(id); }));
    add(tr("Delete"), on([id](LibraryView &view) { view.deleteNote(id); }));
    return actions;
}

void LibraryView::setUndoStack(QUndoStack *undo)
{
    // Read when a menu is filled, so a stack set later reaches only menus filled after that.
    m_undo = undo;
}

void LibraryView::fillNoteActionsMenu(QMenu &menu, const QList<QUuid> &ids)
{
    const QPointer<LibraryView> self(this);
    // As in rowActions, but the menu passes in the ids it acts on.
    const auto on = [self](auto action) {
        return [self, action](const QList<QUuid> &chosen) {
            if (self)
                action(*self, chosen);
        };
    };
    LibraryNoteActionsMenu::Host host;
    host.onOpen = on([](LibraryView &view, const QList<QUuid> &chosen) { view.openNotes(chosen); });
    host.onDelete = on([](LibraryView &view, const QList<QUuid> &chosen) {
        // Ctrl held as the item is chosen deletes without asking, as it does with the key.
        const bool ctrl = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
        view.requestDelete(chosen, ctrl ? DeleteModifier::command : DeleteModifier::none);
    });
    host.onArchive =
        on([](LibraryView &view, const QList<QUuid> &chosen) { view.archiveNotes(chosen); });
    host.onNewFolder =
        on([](LibraryView &view, const QList<QUuid> &chosen) { view.newFolderForNotes(chosen); });
    // Only the listed notes: one the search hides, or gone from the store, is not acted on.
    LibraryNoteActionsMenu::render(menu,
                                   LibraryNoteActionsMenu::build(m_services, orderedForDisplay(ids),
                                                                 m_state.section, host, m_undo.data()));
}

void LibraryView::restoreDeleted(const QList<QUuid> &ids)
{
    const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
    // Without a store of deleted notes nothing is restored and the selection stays.
    if (!deleted)
        return;
    // Serves lookup only: restores run in the order of the store's entries, not of ids, and an id
    // without an entry is skipped.
    const QSet<QUuid> wanted(ids.cbegin(), ids.cend());
    // A copy: each restore changes the store's list.
    const QList<DeletedNoteEntry> entries = deleted->entries();
    QList<QUuid> restored;
    for (const DeletedNoteEntry &entry : entries) {
        if (!wanted.contains(entry.id))
            continue;
        // One that failed stays selected, so the user sees it is still there.
        if (m_services.libraryRestoreDeletedNote(entry))
            restored.append(entry.id);
    }
    removeFromSelection(restored);
}

void LibraryView::requestPermanentDelete(const QList<QUuid> &ids)
{
    // Nothing is erased yet: the ids wait for confirmPermanentDelete or dismissPermanentDelete.
    assign(m_state.pendingPermanentDeleteIDs, ids);
}
