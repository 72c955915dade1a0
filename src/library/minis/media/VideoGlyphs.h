#pragma once

class QPainter;
class QPointF;

// The round marks a video mini draws over its picture, centred on a point.
namespace VideoGlyphs {

// The poster's mark where the video cannot play here: a small white triangle on a dark disc.
void drawStaticBadge(QPainter &painter, const QPointF &centre);
// The play or pause control: a 28-point white symbol on a 64-point dimmed, frosted disc.
void drawControl(QPainter &painter, const QPointF &centre, bool pause, double opacity);

} // namespace VideoGlyphs
