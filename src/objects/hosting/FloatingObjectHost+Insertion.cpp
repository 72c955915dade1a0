/*
 * Chooses where a new object of a given size goes, without moving those already there. A preferred
 * spot is kept when it lies wholly in view and clear of the others. Otherwise a grid is searched
 * from the insertion line or the top of the visible area, and the first free place wins. The
 * fallback origin is worked out without looking for neighbours.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

constexpr double insertionTopGap = 24;
// Room kept around a new object so it does not touch its neighbours.
constexpr double insertionSpacing = 8;
constexpr double insertionGridStep = 16;

struct VisibleArea
{
    double top = 0;
    double height = 0;
};

// Without a scroll area the view's own height counts as visible. A negative height is raised to 0.
VisibleArea visibleArea(const MirvoTextView &view)
{
    const QScrollArea *area = view.enclosingScrollArea();
    const double height = area ? area->viewport()->height() : view.height();
    return {view.visibleTop(), std::max(height, 0.0)};
}

} // namespace

Point FloatingObjectHost::fallbackInsertionOrigin(Size size) const
{
    using namespace FloatingObjectsShared;
    const auto band = contentBand(m_textView);
    const double column = m_textView.floatingLayoutWidth();
    const double inset = m_textView.textContainerInset().width();
    // A set insertion line decides the height, and the object starts at the band's left edge
    // instead of being centred.
    if (m_insertionLine)
        return clampedOrigin({band.minX, *m_insertionLine}, {0, 0, size.width, size.height}, band);
    // With an inset of 10, a column of 600 and a width of 200 the left edge is 210. An object
    // wider than the column gets a smaller value than the inset, which is why the result is
    // clamped to the band.
    const double centred = inset + (column - size.width) / 2;
    const double top = std::max(visibleArea(m_textView).top + insertionTopGap,
                                floatingContentTopInset(m_textView));
    return clampedOrigin({centred, top}, {0, 0, size.width, size.height}, band);
}

QList<Rect> FloatingObjectHost::takenInsertionRects() const
{
    QList<Rect> taken;
    // The negative inset enlarges each frame, so an object 100 wide blocks 116.
    for (const FloatingObjectView *view : liveViews())
        taken.append(floatingViewFrame(*view).insetBy(-insertionSpacing, -insertionSpacing));
    return taken;
}

Point FloatingObjectHost::freeInsertionOriginNear(Point preferred, Size size) const
{
    const auto band = FloatingObjectsShared::contentBand(m_textView);
    const VisibleArea visible = visibleArea(m_textView);
    const Rect candidate{preferred.x, preferred.y, size.width, size.height};
    // The whole candidate has to fit, not just its corner; one that is partly scrolled out of view
    // leads to the grid search.
    const bool visibleThere = candidate.minX() >= band.minX && candidate.maxX() <= band.maxX &&
                              candidate.minY() >= std::max(visible.top, band.minY) &&
                              candidate.maxY() <= visible.top + visible.height;
    const QList<Rect> taken = takenInsertionRects();
    if (visibleThere && std::none_of(taken.begin(), taken.end(),
                                     [&](const Rect &r) { return r.intersects(candidate); }))
        return preferred;
    return freeInsertionOrigin(size, preferred);
}

Point FloatingObjectHost::freeInsertionOrigin(Size size, Point fallback) const
{
    using namespace FloatingObjectsShared;
    const auto band = contentBand(m_textView);
    const VisibleArea visible = visibleArea(m_textView);
    const QList<Rect> taken = takenInsertionRects();
    // An insertion line is used as it is, without the top gap, but never above the band.
    const double firstTop =
        std::max(m_insertionLine.value_or(visible.top + insertionTopGap), band.minY);
    // With a visible top of 100, a height of 600 and an object 200 high, the last allowed top is
    // 500; rows from 124 then end at 492. An object too tall for the space makes this smaller than
    // firstTop, so the loop does not run and the fallback is returned.
    const double lastTop = visible.top + visible.height - size.height;
    // An object wider than the band (a full-width divider) still gets the band's left edge.
    const double lastLeft = std::max(band.minX, band.maxX - size.width);
    // Reading order: rows from the top, each from the left.
    for (double top = firstTop; top <= lastTop; top += insertionGridStep) {
        for (double left = band.minX; left <= lastLeft; left += insertionGridStep) {
            const Rect candidate{left, top, size.width, size.height};
            if (std::none_of(taken.begin(), taken.end(),
                             [&](const Rect &r) { return r.intersects(candidate); }))
                return {left, top};
        }
    }
    // The fallback is returned unchecked, so it may overlap another object or lie out of view.
    return fallback;
}
