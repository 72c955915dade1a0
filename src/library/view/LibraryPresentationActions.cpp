/*
 * Wraps three LibraryView calls as functions, so the presentations reach their owner without
 * needing its class. Each closure holds the view by reference and copies nothing of it.
 */
#include "library/view/LibraryPresentationActions.h"

#include "library/view/LibraryView.h"

LibraryPresentationActions LibraryPresentationActions::of(LibraryView &view)
{
    LibraryPresentationActions actions;
    actions.openItems = [&view](const QList<QUuid> &ids) {
        view.openNotes(ids);
    };
    actions.fillActionsMenu = [&view](QMenu &menu, const QList<QUuid> &ids) {
        view.fillNoteActionsMenu(menu, ids);
    };
    actions.noteActions = [&view](const LibraryItem &item) {
        return view.rowActions(item);
    };
    return actions;
}
