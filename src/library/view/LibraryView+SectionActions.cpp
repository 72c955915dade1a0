/*
 * Carries out the one action button a section has. A folder opens its notes at once, while the
 * other sections that act only raise a flag in m_state, which the window or a pane answers later.
 * Favorites, Reminders and Recently Deleted first check that there is something to act on.
 */
#include "library/view/LibraryView.h"

#include "model/library/LibraryNotes.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/deleted/DeletedNoteEntry.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "windows/services/LibraryServices.h"

void LibraryView::triggerSectionAction()
{
    // The destructive actions only ask; a disabled button's action asks nothing either.
    using Kind = LibrarySection::Kind;
    switch (m_state.section.kind()) {
    case Kind::folder:
        openFolderOnDesktop();
        return;
    case Kind::favorites:
        if (m_services.libraryHasFavoriteNotes())
            assign(m_state.showingRemoveAllFavorites, true);
        return;
    case Kind::reminders:
        if (m_services.libraryHasEnabledReminders())
            assign(m_state.showingRemoveAllReminders, true);
        return;
    case Kind::recentlyDeleted: {
        const RecentlyDeletedStore *deleted = m_services.libraryDeletedStore();
        if (!deleted || deleted->entries().isEmpty())
            return;
        // What the question is about: entries deleted while it is open are not emptied.
        QList<QUuid> listed;
        for (const DeletedNoteEntry &entry : deleted->entries())
            listed.append(entry.id);
        // Both fields are set before the single changed(), so no listener sees the question raised
        // beside an older list of ids, as it could between two assign() calls.
        m_state.emptyRecentlyDeletedIDs = listed;
        m_state.showingEmptyRecentlyDeleted = true;
        Q_EMIT changed();
        return;
    }
    case Kind::stacks:
        assign(m_state.createStackRequested, true);
        return;
    case Kind::all:
    case Kind::locked:
    case Kind::recentlyEdited:
    case Kind::archived:
    case Kind::unfiled:
        return;
    }
}

void LibraryView::openFolderOnDesktop()
{
    if (!m_state.section.folderId())
        return;
    NoteStore &store = m_services.libraryStore();
    // Read from the section itself and not from sectionItems(), so the search does not narrow it:
    // with 10 notes listed in the folder and 2 matching the search, 10 ids go to openNotes().
    const QList<NoteRecord> notes =
        libraryNotes(m_state.section, LibraryStoreFeed::noteSource(store),
                     m_services.libraryScheduler().clock().now(), m_recents);
    QList<QUuid> ids;
    ids.reserve(notes.size());
    for (const NoteRecord &note : notes)
        ids.append(note.id);
    if (!ids.isEmpty())
        openNotes(ids);
}

void LibraryView::consumeCreateStackRequest()
{
    // Until this runs the flag stays true, and assign() reports no further press of the button.
    assign(m_state.createStackRequested, false);
}
