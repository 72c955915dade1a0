#pragma once

class QPainterPath;
class QRectF;

// The hint strip's outline in its own top-left space: a rounded body and, with an arrow, a
// triangle of `arrowHeight` on its top edge (its bottom edge when `pointsDown`) whose tip
// stands `arrowXOffset` right of the middle.
struct HintBubbleShape
{
    double arrowXOffset = 0;
    double cornerRadius = 10;
    double arrowHeight = 10;
    double arrowWidth = 18;
    bool pointsDown = false;

    QPainterPath path(const QRectF &rect) const;
};
