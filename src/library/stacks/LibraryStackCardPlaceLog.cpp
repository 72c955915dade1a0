/*
 * Posts one deferred pass over the grid that logs the window rectangle of each card in view.
 */
#include "library/stacks/LibraryStackCardPlaceLog.h"

#include "library/stacks/LibraryStackCard.h"
#include "library/stacks/LibraryStacksGrid.h"
#include "platform/time/Scheduler.h"
#include "widgets/RowPlaceLog.h"

namespace LibraryStackCardPlaceLog {

void logLater(Scheduler &scheduler, LibraryStacksGrid &grid, ScheduledWork &pending)
{
    // A pass already queued reads the layout when it runs, so it covers this request too.
    if (pending.isPending())
        return;
    // The grid as the context: a grid that is gone logs nothing.
    pending = scheduler.post(&grid, [&grid] {
        // Checked at run time, since the grid may have been hidden after the post.
        if (!grid.isVisible())
            return;
        const QWidget *window = grid.window();
        const QWidget *viewport = grid.viewport();
        const QRect visible(viewport->mapTo(window, QPoint(0, 0)), viewport->size());
        for (const LibraryStackCard *card : grid.cards()) {
            const QRect place(card->mapTo(window, QPoint(0, 0)), card->size());
            // Both rectangles are in window coordinates, and a card only partly scrolled into view
            // still counts.
            if (card->isVisible() && visible.intersects(place))
                RowPlaceLog::logIdentified(QStringLiteral("library"), window->winId(),
                                           QStringLiteral("stack card"), card->entry().id, place);
        }
    });
}

} // namespace LibraryStackCardPlaceLog
