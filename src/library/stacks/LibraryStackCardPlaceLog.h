#pragma once

class LibraryStacksGrid;
class ScheduledWork;
class Scheduler;

// Where the Stacks pane's cards sit, for scripts that drive the library window: after the grid
// lays out, on a later turn once the layout has settled, each card standing in the viewport is
// logged as "library <window> stack card <ID> at x y width height" in window coordinates. A
// stack goes by its identifier, so its name never reaches the log. Layouts of one turn log once.
namespace LibraryStackCardPlaceLog {

// `pending` is the grid's handle on the logging not yet run.
void logLater(Scheduler &scheduler, LibraryStacksGrid &grid, ScheduledWork &pending);

} // namespace LibraryStackCardPlaceLog
