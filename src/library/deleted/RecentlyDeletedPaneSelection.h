#pragma once

#include "model/library/LibraryClickModifiers.h"
#include "model/library/LibrarySelectionState.h"

#include <QtCore/QList>
#include <QtCore/QUuid>

// How clicks and Ctrl+A on the Recently Deleted pane change the library's selection, and which
// entries its context menu and a double click act on. `ids` are the shown entries in display
// order; selected ids the pane does not show stay selected.
namespace RecentlyDeletedPaneSelection {

// A click on `id`: a toggle in select mode or with command (command wins over shift), a range
// added from the anchor with shift, else `id` alone.
LibrarySelectionState clicked(const LibrarySelectionState &state, const QList<QUuid> &ids,
                              const QUuid &id, LibraryClickModifiers modifiers, bool selectMode);

// `id` alone, unless it is one of several selected: then the selected entries shown, in
// display order, so nothing the user cannot see is restored or deleted.
QList<QUuid> actionTargets(const QSet<QUuid> &selection, const QList<QUuid> &ids, const QUuid &id);

} // namespace RecentlyDeletedPaneSelection
