#pragma once

class LibrarySectionColumn;
class RecentlyDeletedLibraryPane;
class Scheduler;

// Where the library window's clickable rows sit, for scripts that drive the window: the
// section column's rows and Recently Deleted's cards or rows, logged on the turn after a
// change, once the layout has placed them, when their part is still shown then. A fixed row
// goes by its title ("All Notes"); a folder or a deleted note by its identifier only, so that
// nothing the user wrote reaches the log.
namespace LibraryRowPlaceLog {

void logColumnLater(Scheduler &scheduler, LibrarySectionColumn &column);
void logDeletedPaneLater(Scheduler &scheduler, RecentlyDeletedLibraryPane &pane);

} // namespace LibraryRowPlaceLog
