/*
 * Converts between canvas and view points, and sets pan and zoom so that content fits or a chosen
 * point stays put. toView and toCanvas undo each other only when given the same viewport. toCanvas
 * divides by zoom, so zoom must stay above 0, which the floor in fitZoom and zoomBy ensures.
 */
#include "model/keywords/KeywordGraphCamera.h"

#include <algorithm>
#include <cmath>

namespace {

Point centreOf(const Rect &rect)
{
    return {rect.midX(), rect.midY()};
}

} // namespace

Rect KeywordGraphCamera::viewport(const Rect &bounds)
{
    if (bounds.height() <= overlaysNeedMoreThan)
        return bounds;
    return {bounds.x(), bounds.y() + stripHeight, bounds.width(),
            bounds.height() - stripHeight - legendHeight};
}

Point KeywordGraphCamera::toView(Point canvas, const Rect &viewport) const
{
    return {viewport.midX() + (canvas.x + pan.x) * zoom, viewport.midY() + (canvas.y + pan.y) * zoom};
}

Point KeywordGraphCamera::toCanvas(Point view, const Rect &viewport) const
{
    return {(view.x - viewport.midX()) / zoom - pan.x, (view.y - viewport.midY()) / zoom - pan.y};
}

std::optional<double> KeywordGraphCamera::fitZoom(const Rect &content, const Rect &viewport)
{
    if (content.isEmpty() || viewport.width() <= fitMargin || viewport.height() <= fitMargin)
        return std::nullopt;
    return std::max(std::min({largestFitZoom, (viewport.width() - fitMargin) / content.width(),
                              (viewport.height() - fitMargin) / content.height()}),
                    smallestZoom);
}

bool KeywordGraphCamera::fit(const Rect &content, const Rect &viewport)
{
    const std::optional<double> fitted = fitZoom(content, viewport);
    if (!fitted)
        return false;
    zoom = *fitted;
    const Point centre = centreOf(content);
    pan = {-centre.x, -centre.y};
    return true;
}

void KeywordGraphCamera::zoomBy(double factor, std::optional<Point> anchor, const Rect &content,
                                const Rect &viewport)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    const Point at = anchor.value_or(centreOf(viewport));
    // Taken before zoom changes, as pan is solved from it afterwards. With the middle at 400, zoom
    // 1 and pan 0, anchor 500 holds canvas 100; at zoom 2 pan becomes 100 / 2 - 100 = -50, and 400
    // + (100 - 50) × 2 is 500 again.
    const Point held = toCanvas(at, viewport);
    double lower = usualSmallestZoom;
    // A viewport narrower than the margin makes a quotient negative; the outer max lifts it back
    // above 0.
    if (!content.isEmpty())
        lower = std::max(std::min({usualSmallestZoom, (viewport.width() - fitMargin) / content.width(),
                                   (viewport.height() - fitMargin) / content.height()}),
                         smallestZoom);
    zoom = std::min(std::max(zoom * factor, lower), largestZoom);
    pan = {(at.x - viewport.midX()) / zoom - held.x, (at.y - viewport.midY()) / zoom - held.y};
}
