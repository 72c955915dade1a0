#pragma once

#include "model/library/LibrarySection.h"

#include <QtCore/QHash>
#include <QtCore/QRect>
#include <QtCore/QUuid>

class LibraryCardDragController;
class LibraryCardsView;
class LibrarySidebarView;
class LibraryViewModeSwitch;
class RecentlyDeletedLibraryPane;
class Scheduler;

// Where the library window's clickable rows sit, for scripts that drive the window: the
// sidebar's rows, the toolbar's view-mode segments and Recently Deleted's cards or rows, logged on the turn after a
// change, once the layout has placed them, when their part is still shown then. A fixed row
// goes by its title ("All Notes"); a folder or a deleted note by its identifier only, so that
// nothing the user wrote reaches the log. The card grid's cards go by note identifier too
// ("card <ID>"), at their slots, each once it stands somewhere new.
namespace LibraryRowPlaceLog {

void logSidebarLater(Scheduler &scheduler, LibrarySidebarView &sidebar);
void logDeletedPaneLater(Scheduler &scheduler, RecentlyDeletedLibraryPane &pane);
// Each segment by its label: "Cards", "List", "Graph".
void logViewModesLater(Scheduler &scheduler, LibraryViewModeSwitch &modes);

// Where the grid's cards were last logged, for one section and sort.
struct LoggedCardPlaces
{
    LibrarySection section;
    QString pageToken;
    QHash<QUuid, QRect> places;
};

// Logs the cards that stand in the grid's viewport (built, with a slot the controller holds)
// and were not logged at that place yet, and how many stand whenever that set changes
// ("cards standing <n>"); `logged` becomes what stands now. A hidden grid logs
// nothing and forgets its places, so it logs them all when shown again.
void logCards(const LibraryCardsView &grid, const LibraryCardDragController &controller,
              LoggedCardPlaces &logged);

} // namespace LibraryRowPlaceLog
