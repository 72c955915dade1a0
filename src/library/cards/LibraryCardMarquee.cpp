/*
 * Selects cards with a rubber band drawn from a press on the grid. A press only records its point;
 * the first move beyond the start distance fixes the origin and the baseline selection, and from
 * then on each move recomputes the band and the hits. The same move feeds the auto scroller, which
 * calls back through scrollTo, where the origin shifts with the content and the band is computed
 * again. Press, origin, pointer and band all share window coordinates, as do the card frames.
 */
#include "library/cards/LibraryCardMarquee.h"

#include "library/cards/LibraryCardDragController.h"
#include "library/cards/MarqueeAutoScroller.h"
#include "library/cards/MarqueeSelection.h"
#include "model/library/LibrarySelection.h"

#include <QtCore/QPointer>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>

namespace {

// How far a press on empty grid space must travel before a band starts.
constexpr double marqueeStartDistance = 6;

} // namespace

class LibraryCardMarquee::Private
{
public:
    Private(LibraryCardMarquee &marquee, LibraryCardDragController &controller,
            LibrarySelection &selection, const Clock &clock, QScrollArea &scrollArea)
        : q(marquee), controller(controller), selection(selection), scrollArea(&scrollArea),
          scroller(
              clock, [this] { return scrollPosition(); },
              [this](double offset, double) { scrollTo(offset); })
    {}

    std::optional<MarqueeScrollPosition> scrollPosition() const;
    void scrollTo(double offset);
    Rect viewportFrame() const;
    // The band and the selection from the origin, the pointer and the baseline.
    void span();
    void end();

    LibraryCardMarquee &q;
    LibraryCardDragController &controller;
    LibrarySelection &selection;
    QPointer<QScrollArea> scrollArea;
    MarqueeAutoScroller scroller;
    std::optional<Point> pressPoint;
    // Holds a value exactly while a band is up; span relies on it being set.
    std::optional<Point> origin;
    Point pointer;
    Rect band;
    // What was selected when the band began; each span starts from it again rather than from the
    // previous hits.
    QSet<QUuid> baseline;
    // The scroll bar holds whole points; the scroller's steps can be smaller.
    double scrollOffset = 0;
};

std::optional<MarqueeScrollPosition> LibraryCardMarquee::Private::scrollPosition() const
{
    if (!scrollArea)
        return std::nullopt;
    const QScrollBar *bar = scrollArea->verticalScrollBar();
    // Scrolled by someone else since the last step: start from where the bar stands.
    const double offset =
        std::lround(scrollOffset) == bar->value() ? scrollOffset : double(bar->value());
    return MarqueeScrollPosition{offset, double(bar->maximum())};
}

void LibraryCardMarquee::Private::scrollTo(double offset)
{
    QScrollBar *bar = scrollArea->verticalScrollBar();
    const int before = bar->value();
    // Kept unrounded so that steps below half a point add up instead of being lost in the bar.
    scrollOffset = offset;
    bar->setValue(int(std::lround(offset)));
    // The corner moves with the content by what was really scrolled; the grid has reported
    // its slots for the new position by now.
    const int applied = bar->value() - before;
    if (applied == 0 || !origin)
        return;
    // Scrolling down by 10 moves the content up by 10 in the window, so the origin's y drops by 10
    // to stay on the same spot of the grid.
    origin->y -= applied;
    span();
}

Rect LibraryCardMarquee::Private::viewportFrame() const
{
    if (!scrollArea)
        return {};
    const QWidget *viewport = scrollArea->viewport();
    // Mapped to the window because the pointer handed to the scroller is in window coordinates.
    const QPointF topLeft = viewport->mapTo(viewport->window(), QPointF(0, 0));
    return {topLeft.x(), topLeft.y(), double(viewport->width()), double(viewport->height())};
}

void LibraryCardMarquee::Private::span()
{
    band = MarqueeSelection::spanning(*origin, pointer);
    const QSet<QUuid> hits = MarqueeSelection::select(baseline, controller.cardFrames(), band);
    // The selection is written only when the hits differ, while the band signal below goes out on
    // every call.
    if (hits != selection.selection())
        selection.setState({hits, selection.anchor()});
    Q_EMIT q.bandChanged();
}

void LibraryCardMarquee::Private::end()
{
    scroller.stop();
    pressPoint.reset();
    // Read before the origin is cleared, so that ending a press that never became a band emits
    // nothing.
    const bool wasBanding = origin.has_value();
    origin.reset();
    band = {};
    baseline.clear();
    if (wasBanding)
        Q_EMIT q.bandChanged();
}

LibraryCardMarquee::LibraryCardMarquee(LibraryCardDragController &controller,
                                       LibrarySelection &selection, const Clock &clock,
                                       QScrollArea &scrollArea, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>(*this, controller, selection, clock, scrollArea))
{}

LibraryCardMarquee::~LibraryCardMarquee() = default;

void LibraryCardMarquee::press(Point windowPoint)
{
    // Drops a band left over from an earlier press, so its origin cannot carry into this one.
    d->end();
    d->pressPoint = windowPoint;
}

bool LibraryCardMarquee::move(Point windowPoint, Qt::KeyboardModifiers modifiers)
{
    if (!d->pressPoint)
        return false;
    // The distance counts only until the band starts: a move of (3, 4) is 5 points and starts
    // none, but a running band may shrink back to nothing.
    if (!d->origin) {
        if (std::hypot(windowPoint.x - d->pressPoint->x, windowPoint.y - d->pressPoint->y) <
            marqueeStartDistance)
            return false;
        // The band starts at the press itself, so the distance travelled before it appeared is
        // covered too.
        d->origin = d->pressPoint;
        // With Shift or Control held the present selection is the base; otherwise the band starts
        // from an empty one. Modifiers on later moves have no effect.
        d->baseline = modifiers & (Qt::ShiftModifier | Qt::ControlModifier)
                          ? d->selection.selection()
                          : QSet<QUuid>();
        // Clears the anchor but leaves the selected cards to span, which then passes the empty
        // anchor on.
        d->selection.setState({d->selection.selection(), std::nullopt});
        if (d->scrollArea)
            d->scrollOffset = d->scrollArea->verticalScrollBar()->value();
    }
    d->pointer = windowPoint;
    d->span();
    // The scroller gets the pointer, viewport and inset before update, so it works from this
    // move's values.
    d->scroller.setPointer(windowPoint);
    d->scroller.setViewport(d->viewportFrame());
    d->scroller.setTopChromeInset(d->controller.topChromeInset());
    d->scroller.update();
    return true;
}

void LibraryCardMarquee::release()
{
    d->end();
}

void LibraryCardMarquee::stop()
{
    d->end();
}

bool LibraryCardMarquee::isBanding() const
{
    return d->origin.has_value();
}

Rect LibraryCardMarquee::band() const
{
    return d->band;
}
