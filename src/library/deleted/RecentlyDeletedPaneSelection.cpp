#include "library/deleted/RecentlyDeletedPaneSelection.h"

#include "model/library/LibraryListSelection.h"

namespace RecentlyDeletedPaneSelection {

LibrarySelectionState clicked(const LibrarySelectionState &state, const QList<QUuid> &ids,
                              const QUuid &id, LibraryClickModifiers modifiers, bool selectMode)
{
    if (selectMode || modifiers != LibraryClickModifiers())
        return LibraryListSelection::clicked(state, ids, id, modifiers, selectMode);
    // Unlike the notes list, a plain click never keeps a multi-selection: the second click of
    // a double click then restores this entry alone.
    return {{id}, id};
}

QList<QUuid> actionTargets(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id)
{
    return LibraryListSelection::opened(selection, ids, id);
}

} // namespace RecentlyDeletedPaneSelection
