#pragma once

#include "model/values/Corner.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <array>
#include <optional>

// Where things lie inside a video or audio object's view, in the view's own coordinates (y
// down), from its body: the picture (or the player bar) above the caption band, the caption
// strip, the four handles, the picture's middle that belongs to its play button, the bands
// that move the object and the player's own strips at its top and bottom. Nothing is kept:
// every value follows from the body on each use.
namespace VideoViewGeometry {

inline constexpr double captionBand = 26;
inline constexpr double captionStripHeight = 22;
inline constexpr double handleSide = 14;
// The player's top strip (mute) and bottom bar (play, time, timeline, full screen).
inline constexpr double topStrip = 56;
inline constexpr double controlBar = 44;

// The body less the caption band, never less than nothing.
QRectF mediaRect(const QRectF &body, double captionBandHeight);
QRectF captionStripRect(const QRectF &body);

struct Handle
{
    Corner corner;
    QRectF rect;
};
// 14 × 14 squares on the corners of the picture: the lower ones at the picture's bottom, above
// the caption.
std::array<Handle, 4> handleRects(const QRectF &body, double captionBandHeight);
// The corner whose handle a point grabs. Within 20 points of a handle's centre; never from
// inside an audio object's bar; inside a video's control bar only within 9 points.
std::optional<Corner> resizeCorner(const QPointF &point, const QRectF &body,
                                   double captionBandHeight, bool audioOnly);

// The middle of the picture, where a press goes to the play button: 55 % of the width held to
// 96 ... 300, 60 % of the height held to 56 ... 96, neither more than the picture.
QRectF centerPassThroughRect(const QRectF &media);
// The picture between the top strip and the control bar, less the middle: up to four pieces
// (above, below, left, right of it).
QList<QRectF> moveZoneRects(const QRectF &body, double captionBandHeight, const QRectF &centre);
// Two strips along the picture's left and right edges: 16 % of the width held to 8 ... 14.
QList<QRectF> sideMoveStripRects(const QRectF &body, const QRectF &media);
bool anyContains(const QList<QRectF> &rects, const QPointF &point);

// Where a view's footnote and reminder badges go.
struct BadgeFrames
{
    std::optional<QRectF> footnote;
    std::optional<QRectF> reminder;
};
// Badges rise above the control bar while hovered or held, on a picture 240 points wide or
// more.
bool badgesRise(bool hoveredOrHeld, const QRectF &body);
// A video's badges at the bottom right of the picture, the footnote at the right.
BadgeFrames videoBadgeFrames(const QRectF &body, double captionBandHeight, bool raised,
                             bool footnote, bool reminder);
// An audio object's badges to the right of its bar (already narrowed for them), the reminder
// first.
BadgeFrames audioBadgeFrames(const QRectF &body, double captionBandHeight, bool footnote,
                             bool reminder);

// The player's controls drawn over the picture.
struct Controls
{
    QRectF topStrip;
    QRectF bar;
    QRectF playButton;
    QRectF elapsedLabel;
    QRectF timeline;
    QRectF durationLabel;
    QRectF fullScreenButton;
    QRectF muteButton;
    // The round play button in the middle while paused.
    QRectF centreButton;
    // Whether the picture is wide enough for the time labels.
    bool showsTimes = false;
};
Controls controls(const QRectF &media, const QRectF &centre);

} // namespace VideoViewGeometry
