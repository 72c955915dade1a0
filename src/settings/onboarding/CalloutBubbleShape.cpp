/*
 * Traces a rounded rectangle clockwise from its top left, breaking one side for the arrow. The
 * body first gives up a strip on that side, so the arrow's tip lands on the border of the inset
 * rectangle.
 */
#include "settings/onboarding/CalloutBubbleShape.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <algorithm>

QPainterPath CalloutBubbleShape::path(const QRectF &rect) const
{
    using Edge = OnboardingCalloutArrow::Edge;
    const QRectF r = rect.adjusted(insetAmount, insetAmount, -insetAmount, -insetAmount);
    const double c = cornerRadius;
    QPainterPath path;
    if (!arrow) {
        path.addRoundedRect(r, c, c);
        return path;
    }
    const double s = arrowSpan;
    const double h = arrowSpread / 2;
    const double m = c + h + 2;
    QRectF b = r;
    switch (arrow->edge) {
    case Edge::Top: b.setTop(r.top() + s); break;
    case Edge::Bottom: b.setBottom(r.bottom() - s); break;
    case Edge::Leading: b.setLeft(r.left() + s); break;
    case Edge::Trailing: b.setRight(r.right() - s); break;
    }
    const bool horizontal = arrow->edge == Edge::Top || arrow->edge == Edge::Bottom;
    const double start = horizontal ? b.left() : b.top();
    const double end = horizontal ? b.right() : b.bottom();
    // The position counts from the inset rectangle, not from the shortened body. With the default
    // sizes the margin is 13 + 7 + 2 = 22, so on a top edge 200 wide a position of 5 becomes 22
    // and 195 becomes 178. On an edge shorter than 44 the limits cross and the second one wins.
    double t = (horizontal ? r.left() : r.top()) + arrow->position;
    t = std::max(t, start + m);
    t = std::min(t, end - m);

    const double d = 2 * c;
    path.moveTo(b.left() + c, b.top());
    if (arrow->edge == Edge::Top) {
        path.lineTo(t - h, b.top());
        path.lineTo(t, r.top());
        path.lineTo(t + h, b.top());
    }
    // A negative sweep runs clockwise, and arcTo also draws the straight line up to the arc's
    // start.
    path.arcTo(QRectF(b.right() - d, b.top(), d, d), 90, -90);
    if (arrow->edge == Edge::Trailing) {
        path.lineTo(b.right(), t - h);
        path.lineTo(r.right(), t);
        path.lineTo(b.right(), t + h);
    }
    path.arcTo(QRectF(b.right() - d, b.bottom() - d, d, d), 0, -90);
    if (arrow->edge == Edge::Bottom) {
        // The path runs right to left here, so the arrow's far side comes first; the other order
        // would make the outline cross itself.
        path.lineTo(t + h, b.bottom());
        path.lineTo(t, r.bottom());
        path.lineTo(t - h, b.bottom());
    }
    path.arcTo(QRectF(b.left(), b.bottom() - d, d, d), 270, -90);
    if (arrow->edge == Edge::Leading) {
        path.lineTo(b.left(), t + h);
        path.lineTo(r.left(), t);
        path.lineTo(b.left(), t - h);
    }
    path.arcTo(QRectF(b.left(), b.top(), d, d), 180, -90);
    path.closeSubpath();
    return path;
}
