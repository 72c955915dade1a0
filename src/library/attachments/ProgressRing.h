#pragma once

class QColor;
class QPainter;
class QRectF;

// A played fraction as a ring: a faint full circle, and over it the arc of the fraction, which
// starts at the top and grows clockwise.
namespace ProgressRing {

constexpr double trackOpacity = 0.18;
constexpr double arcOpacity = 0.95;

// The ring on the largest circle inside `bounds`, its stroke centred on that circle. Fractions
// outside 0...1 are limited to it.
void paint(QPainter &painter, const QRectF &bounds, double progress, double lineWidth,
           const QColor &color);

} // namespace ProgressRing
