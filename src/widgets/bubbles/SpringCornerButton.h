#pragma once

#include "model/values/Rgb.h"

#include <QtCore/QRectF>

class QPainter;

// A small drawn button on a bubble's corner (the Spring's remove-x, the fan bubble's gear): a
// disc in the owner's accent, outlined and marked in the accent's contrasting black or white.
// It is passive: not a widget, it never takes an event. Its owner places it, hit-tests its
// frame, sets `pressed` while it tracks a press on it, and paints it as part of its own drawing.
class SpringCornerButton
{
public:
    virtual ~SpringCornerButton() = default;

    // In the owner's coordinates.
    QRectF frame;
    bool hidden = false;
    double alpha = 1;
    Rgb discColor{0, 0, 0, 1};
    Rgb glyphColor{1, 1, 1, 1};
    bool pressed = false;

    // The disc, then the mark, at the painter's opacity times `alpha`; nothing while hidden.
    void paint(QPainter &painter) const;
    // The disc in the frame: inset by 1.4 points while pressed, else 0.5.
    QRectF discRect() const;

protected:
    virtual void paintMark(QPainter &painter, const QRectF &disc) const = 0;
};
