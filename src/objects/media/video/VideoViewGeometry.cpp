/*
 * Works out by plain arithmetic where the picture, handles, move zones, badges and player controls
 * lie in a body rectangle. Most functions take the caption band's height and count the picture's
 * lower edge up from the body's bottom. The rectangle from centerPassThroughRect is meant for two
 * others: moveZoneRects cuts it out of the draggable area and controls centres the large play
 * button in it, so both need the same one. Zones are hit by a half-open containment test, handles
 * by distance from their centres.
 */
#include "objects/media/video/VideoViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace VideoViewGeometry {

namespace {

// Both reaches are squared, 20 and 9 points, so that resizeCorner can compare distances without a
// square root.
constexpr double handleReachSquared = 400;
constexpr double barHandleReachSquared = 81;
constexpr double videoBadgeSide = 18;
constexpr double audioBadgeSide = 22;
constexpr double controlButtonSide = 28;
constexpr double timeLabelWidth = 40;
constexpr double shortestTimeline = 30;

// Half open, as the body's own edges are: the right and bottom edges lie outside.
bool videoGeometryHolds(const QRectF &rect, const QPointF &point)
{
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

QRectF videoGeometrySquare(const QPointF &centre, double side)
{
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

} // namespace

QRectF mediaRect(const QRectF &body, double captionBandHeight)
{
    return {body.left(), body.top(), body.width(),
            std::max(0.0, body.height() - captionBandHeight)};
}

QRectF captionStripRect(const QRectF &body)
{
    return {body.left(), body.bottom() - captionStripHeight, body.width(), captionStripHeight};
}

std::array<Handle, 4> handleRects(const QRectF &body, double captionBandHeight)
{
    const double bottom = body.bottom() - captionBandHeight;
    return {{{Corner::nw, videoGeometrySquare({body.left(), body.top()}, handleSide)},
             {Corner::ne, videoGeometrySquare({body.right(), body.top()}, handleSide)},
             {Corner::sw, videoGeometrySquare({body.left(), bottom}, handleSide)},
             {Corner::se, videoGeometrySquare({body.right(), bottom}, handleSide)}}};
}

std::optional<Corner> resizeCorner(const QPointF &point, const QRectF &body,
                                   double captionBandHeight, bool audioOnly)
{
    const bool insideBody = videoGeometryHolds(body, point);
    const bool inControlBar = point.y() > body.bottom() - captionBandHeight - controlBar;
    // The corners are tried in the order nw, ne, sw, se and the first that passes wins. On a body
    // so small that two handles are in reach, the earlier one is taken, not the nearer.
    for (const Handle &handle : handleRects(body, captionBandHeight)) {
        const QPointF d = point - handle.rect.center();
        const double squared = d.x() * d.x() + d.y() * d.y();
        if (squared > handleReachSquared)
            continue;
        if (audioOnly && insideBody)
            continue;
        const bool lower = handle.corner == Corner::sw || handle.corner == Corner::se;
        // The caption lies inside the body and below the bar's top, so the short reach holds there
        // too. Body 320 × 206 at the origin, band 26: the sw centre is (0, 180) and the bar starts
        // at 136. Point (12, 170) gives 144 + 100 = 244, over 81, and is passed over; (5, 175)
        // gives 50 and grabs the corner.
        if (!audioOnly && lower && insideBody && inControlBar && squared > barHandleReachSquared)
            continue;
        return handle.corner;
    }
    return std::nullopt;
}

QRectF centerPassThroughRect(const QRectF &media)
{
    const double width = media.width();
    const double height = media.height();
    if (width <= 0 || height <= 0)
        return {};
    // The limit to the picture comes last, so it beats the lower bounds of 96 and 56. A picture of
    // 320 × 180 gives 176 × 96, placed at (72, 42) in it.
    const double w = std::min(std::max(std::min(0.55 * width, 300.0), 96.0), width);
    const double h = std::min(std::max(std::min(0.6 * height, 96.0), 56.0), height);
    return {media.center().x() - w / 2, media.top() + height / 2 - h / 2, w, h};
}

QList<QRectF> moveZoneRects(const QRectF &body, double captionBandHeight, const QRectF &centre)
{
    const double top = body.top() + topStrip;
    const double bottom = body.bottom() - captionBandHeight - controlBar;
    // A picture up to 100 points high (56 + 44) is covered by the two strips and has no zone
    // between them.
    if (top >= bottom)
        return {};
    const QRectF band(body.left(), top, body.width(), bottom - top);
    if (band.width() <= 0 || band.height() <= 0)
        return {};
    // The middle may reach past the band, so only the part inside it is cut out.
    const QRectF hole = band.intersected(centre);
    if (hole.isEmpty())
        return {band};
    QList<QRectF> pieces;
    const auto keep = [&](const QRectF &piece) {
        if (piece.width() > 0 && piece.height() > 0)
            pieces.append(piece);
    };
    // The pieces above and below take the full width, those at the sides only the hole's height,
    // so none overlap. For the 320 × 180 picture the band runs from 56 to 136 and the hole fills
    // its height: the first two pieces are empty and dropped, leaving 72 × 80 at the left and at
    // the right.
    keep({band.left(), band.top(), band.width(), hole.top() - band.top()});
    keep({band.left(), hole.bottom(), band.width(), band.bottom() - hole.bottom()});
    keep({band.left(), hole.top(), hole.left() - band.left(), hole.height()});
    keep({hole.right(), hole.top(), band.right() - hole.right(), hole.height()});
    return pieces;
}

QList<QRectF> sideMoveStripRects(const QRectF &body, const QRectF &media)
{
    if (body.width() <= 0 || media.height() <= 0)
        return {};
    // 320 points of width give 51.2, held to 14; 60 give 9.6. The strips run the picture's whole
    // height, beside the top strip and control bar too.
    const double side = std::min(std::max(0.16 * body.width(), 8.0), 14.0);
    return {{body.left(), body.top(), side, media.height()},
            {body.right() - side, body.top(), side, media.height()}};
}

bool anyContains(const QList<QRectF> &rects, const QPointF &point)
{
    return std::any_of(rects.cbegin(), rects.cend(),
                       [&](const QRectF &rect) { return videoGeometryHolds(rect, point); });
}

bool badgesRise(bool hoveredOrHeld, const QRectF &body)
{
    return hoveredOrHeld && body.width() >= 240;
}

BadgeFrames videoBadgeFrames(const QRectF &body, double captionBandHeight, bool raised,
                             bool footnote, bool reminder)
{
    const double bottom = body.bottom() - captionBandHeight;
    const double right = body.right() - (raised ? 8 : 6);
    // On a short picture the badges stop 8 below the top instead of leaving the body. With the
    // picture's bottom at 180 they start at 156, or at 110 when raised.
    const double y = std::max(body.top() + 8, raised ? bottom - controlBar - 8 - videoBadgeSide
                                                     : bottom - 6 - videoBadgeSide);
    BadgeFrames frames;
    if (footnote)
        frames.footnote = QRectF(right - videoBadgeSide, y, videoBadgeSide, videoBadgeSide);
    // The reminder keeps its place whether or not a footnote shows beside it.
    if (reminder)
        frames.reminder = QRectF(right - videoBadgeSide - 25, y, videoBadgeSide, videoBadgeSide);
    return frames;
}

BadgeFrames audioBadgeFrames(const QRectF &body, double captionBandHeight, bool footnote,
                             bool reminder)
{
    const double centreY = body.top() + (body.height() - captionBandHeight) * 0.5;
    const double x0 = std::round(body.right() + 6);
    // 11 is half of audioBadgeSide, which centres the badge on the bar; rounding puts it on whole
    // coordinates.
    const double y0 = std::round(centreY - 11);
    BadgeFrames frames;
    if (reminder)
        frames.reminder = QRectF(x0, y0, audioBadgeSide, audioBadgeSide);
    // Without a reminder the footnote moves up to the first place; beside one it starts 28 further
    // right, a badge of 22 and a gap of 6.
    if (footnote)
        frames.footnote = QRectF(reminder ? x0 + 28 : x0, y0, audioBadgeSide, audioBadgeSide);
    return frames;
}

Controls controls(const QRectF &media, const QRectF &centre)
{
    Controls parts;
    parts.topStrip =
        QRectF(media.left(), media.top(), media.width(), std::min(topStrip, media.height()));
    // Both strips are cut to the picture's height, so on a low picture they overlap rather than
    // stick out.
    const double barHeight = std::min(controlBar, media.height());
    parts.bar = QRectF(media.left(), media.bottom() - barHeight, media.width(), barHeight);
    const double y = parts.bar.center().y();
    parts.playButton =
        videoGeometrySquare({parts.bar.left() + 8 + controlButtonSide / 2, y}, controlButtonSide);
    parts.fullScreenButton =
        videoGeometrySquare({parts.bar.right() - 8 - controlButtonSide / 2, y}, controlButtonSide);
    const double innerLeft = parts.playButton.right() + 4;
    const double innerRight = parts.fullScreenButton.left() - 4;
    // The buttons and their margins take 40 at each end and the labels 40 each, so the times
    // appear from a width of 190. At 320 the timeline runs from 80 to 240. Without times the label
    // rectangles stay empty and the timeline takes their room.
    parts.showsTimes = innerRight - innerLeft - 2 * timeLabelWidth >= shortestTimeline;
    const double timelineLeft = parts.showsTimes ? innerLeft + timeLabelWidth : innerLeft;
    const double timelineRight = parts.showsTimes ? innerRight - timeLabelWidth : innerRight;
    if (parts.showsTimes) {
        parts.elapsedLabel = QRectF(innerLeft, y - 8, timeLabelWidth, 16);
        parts.durationLabel = QRectF(innerRight - timeLabelWidth, y - 8, timeLabelWidth, 16);
    }
    // A very narrow picture would make the width negative; it is held at zero.
    parts.timeline = QRectF(timelineLeft, y - 8, std::max(0.0, timelineRight - timelineLeft), 16);
    parts.muteButton = videoGeometrySquare(
        {media.right() - 8 - controlButtonSide / 2, media.top() + 10 + controlButtonSide / 2},
        controlButtonSide);
    // The circle shrinks below 56 only when the middle is narrower or lower than that, and an
    // empty middle gives a diameter of zero.
    const double diameter = std::min({56.0, centre.width(), centre.height()});
    parts.centreButton = videoGeometrySquare(centre.center(), std::max(0.0, diameter));
    return parts;
}

} // namespace VideoViewGeometry
