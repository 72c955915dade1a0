#pragma once

#include "model/fan/FanBarMetrics.h"

#include <optional>

class QColor;
class QPainter;
class QPainterPath;
class QRectF;

// The body every bar control stands on: its shape filled with the control fill and rimmed just
// inside its outline by the control stroke gradient (top to bottom), in the colours of the
// appearance in effect at each draw.
struct FanControlBody
{
    // Continuous corners of this radius; none makes a circle of the frame.
    std::optional<double> cornerRadius;
    double rimWidth = FanBarMetrics::rimWidth;

    QPainterPath outline(const QRectF &frame) const;
    // `fillBrightness` shifts the fill only, `brightness` the fill and the rim.
    void paint(QPainter &painter, const QRectF &frame, double fillBrightness = 0,
               double brightness = 0) const;

    // The colour with every channel moved by `amount`, alpha unchanged.
    static QColor shifted(const QColor &color, double amount);
};
