#include "editor/footnotes/FootnoteMarkerGeometry.h"

#include <algorithm>

namespace FootnoteMarkerGeometry {

double side(std::optional<double> capHeight)
{
    if (!capHeight)
        return 18;
    if (*capHeight <= 9)
        return 16;
    return *capHeight + 4 + 3;
}

QRectF circle(const QRectF &box)
{
    const double diameter = std::min(box.height() - 3, box.width() - 3);
    return QRectF(box.left() + 1.5, box.top() + (box.height() - diameter) * 0.5, diameter,
                  diameter);
}

bool hits(const QRectF &box, const QPointF &point)
{
    const QRectF square = circle(box);
    const double reach = square.width() * 0.5 + 1;
    const QPointF offset = point - square.center();
    return reach * reach >= offset.x() * offset.x() + offset.y() * offset.y();
}

} // namespace FootnoteMarkerGeometry
