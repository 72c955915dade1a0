#pragma once

#include <QtCore/QRectF>
#include <QtGui/QColor>
#include <QtGui/QRegion>

class QPainter;
class QPainterPath;

// An antialiased fill of a rounded rectangle in one colour, drawn from an image of that one fill
// kept per size, radius, colour and sub-pixel offset: cards repaint the same plates over and
// over, and Qt spreads each antialiased translucent fill over worker threads at far more cost
// than the fill itself. A single fill covers each pixel once, so its image blends to exactly the
// pixels the fill makes, over a painter that is only moved (not turned or scaled), at full
// opacity, in source-over, clipped to nothing but whole pixels; anywhere else it fills plainly.
namespace RoundedFillStamp {

// Fills `rect` with corners of `radius` in `color`, as `QPainter::fillPath` does with
// antialiasing on (the painter's own hint is kept: without it the fill is plain).
void fill(QPainter &painter, const QRectF &rect, double radius, const QColor &color);

// The same antialiased fill whatever the painter's hint, always drawn plainly (never stamped),
// the painter left as it was.
void fillSmooth(QPainter &painter, const QRectF &rect, double radius, const QColor &color);

// The painter's clip, while one lives, is whole pixels (a region), set by the owner of the paint:
// fills under it may be stamped. Without one, a clipped painter always fills plainly.
class PixelClip
{
public:
    // Whether the painter's clip lets every pixel of `deviceRect` through whole: it is unclipped,
    // or clipped only by a declared region that holds the rectangle and by declared soft shapes
    // that hold it with a pixel to spare.
    static bool passesWhole(const QPainter &painter, const QRect &deviceRect);

public:
    explicit PixelClip(const QPainter &painter);
    ~PixelClip();
    PixelClip(const PixelClip &) = delete;
    PixelClip &operator=(const PixelClip &) = delete;

private:
    const QPainter *m_previous;
    const QRegion *m_previousRegion;
    QRegion m_region; // in device pixels
};

// While one lives, the painter is clipped to a shape with soft edges, which a stamp would blend
// differently: fills (and memos of pixels) are plain until it goes. Given the painter and the
// shape, it clips the painter itself, and a memo of pixels well inside the shape may still be
// drawn.
class SoftClip
{
public:
    SoftClip();
    SoftClip(QPainter &painter, const QPainterPath &shape);
    ~SoftClip();
    SoftClip(const SoftClip &) = delete;
    SoftClip &operator=(const SoftClip &) = delete;
};

} // namespace RoundedFillStamp
