#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

// A continuous corner spans 1.528665 radii along each edge: a short cubic eases off the edge,
// a near-circular middle cubic turns the corner, and a mirrored cubic eases onto the next edge.
constexpr double span = 1.52866483;
constexpr double edgeControlFar = 1.08849323;
constexpr double edgeControlNear = 0.86840689;
constexpr double joinAlong = 0.66993427;
constexpr double joinAcross = 0.06549600;
constexpr double arcStartAlong = 0.63149399;
constexpr double arcStartAcross = 0.07491100;
constexpr double arcControlAlong = 0.37282392;
constexpr double arcControlAcross = 0.16905899;

// Appends one corner: `in` is the unit direction of the edge that runs into the corner, `out`
// that of the edge leaving it.
void appendCorner(QPainterPath &path, QPointF corner, QPointF in, QPointF out, double r)
{
    const auto at = [&](double alongIn, double alongOut) {
        return corner - in * alongIn + out * alongOut;
    };
    path.lineTo(at(span * r, 0));
    path.cubicTo(at(edgeControlFar * r, 0), at(edgeControlNear * r, 0),
                 at(joinAlong * r, joinAcross * r));
    path.lineTo(at(arcStartAlong * r, arcStartAcross * r));
    path.cubicTo(at(arcControlAlong * r, arcControlAcross * r),
                 at(arcControlAcross * r, arcControlAlong * r),
                 at(arcStartAcross * r, arcStartAlong * r));
    path.lineTo(at(joinAcross * r, joinAlong * r));
    path.cubicTo(at(0, edgeControlNear * r), at(0, edgeControlFar * r), at(0, span * r));
}

} // namespace

QPainterPath continuousRoundedRect(const QRectF &rect, double radius)
{
    return continuousRoundedRect(rect, CornerRadii{radius, radius, radius, radius});
}

QPainterPath continuousRoundedRect(const QRectF &rect, const CornerRadii &radii)
{
    QPainterPath path;
    const QRectF r = rect.normalized();
    if (r.isEmpty())
        return path;
    const auto positive = [](double radius) { return std::max(radius, 0.0); };
    CornerRadii fitted{positive(radii.topLeft), positive(radii.topRight),
                       positive(radii.bottomRight), positive(radii.bottomLeft)};
    // The largest share of an edge that two corners may take, as a factor on every radius.
    double factor = 1;
    const auto fit = [&](double length, double a, double b) {
        if (a + b > 0)
            factor = std::min(factor, length / (span * (a + b)));
    };
    fit(r.width(), fitted.topLeft, fitted.topRight);
    fit(r.width(), fitted.bottomLeft, fitted.bottomRight);
    fit(r.height(), fitted.topLeft, fitted.bottomLeft);
    fit(r.height(), fitted.topRight, fitted.bottomRight);
    fitted = {fitted.topLeft * factor, fitted.topRight * factor, fitted.bottomRight * factor,
              fitted.bottomLeft * factor};
    if (fitted.topLeft <= 0 && fitted.topRight <= 0 && fitted.bottomRight <= 0 &&
        fitted.bottomLeft <= 0) {
        path.addRect(r);
        return path;
    }
    path.moveTo(r.left() + span * fitted.topLeft, r.top());
    appendCorner(path, r.topRight(), {1, 0}, {0, 1}, fitted.topRight);
    appendCorner(path, r.bottomRight(), {0, 1}, {-1, 0}, fitted.bottomRight);
    appendCorner(path, r.bottomLeft(), {-1, 0}, {0, -1}, fitted.bottomLeft);
    appendCorner(path, r.topLeft(), {0, -1}, {1, 0}, fitted.topLeft);
    path.closeSubpath();
    return path;
}
