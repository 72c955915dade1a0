/*
 * Gives bar controls their outline, a circle or a continuous rounded rectangle, and paints it as a
 * fill with a gradient rim on top. Both parts take their geometry from `outline`, the rim using a
 * smaller copy of the body.
 */
#include "library/fullpicture/bar/FanControlBody.h"

#include "model/appearance/OverviewChromeColors.h"
#include "model/fan/FanButtonLook.h"
#include "model/values/Rgb.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

QPainterPath FanControlBody::outline(const QRectF &frame) const
{
    if (cornerRadius)
        return continuousRoundedRect(frame, *cornerRadius);
    QPainterPath circle;
    circle.addEllipse(frame);
    return circle;
}

void FanControlBody::paint(QPainter &painter, const QRectF &frame, double fillBrightness,
                           double brightness) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The two shifts add up on the fill: with -0.1 for each, the fill moves by -0.2 and the rim by
    // -0.1.
    painter.fillPath(outline(frame), shifted(OverviewChromeColors::barControlFill.resolved(),
                                             fillBrightness + brightness));

    // Inside the outline: the pen runs half its width in from the edge.
    const double inset = rimWidth / 2;
    const QRectF rimFrame = frame.adjusted(inset, inset, -inset, -inset);
    FanControlBody rim = *this;
    // The radius shrinks with the inset to keep the rim's corners parallel to the edge: radius 10
    // and rim width 2 give 9. It stops at 0 for radii smaller than the inset.
    if (rim.cornerRadius)
        rim.cornerRadius = std::max(0.0, *cornerRadius - inset);
    const AppearanceGreyGradient::Stops stops = OverviewChromeColors::barControlStroke.resolved();
    QLinearGradient gradient(frame.topLeft(), frame.bottomLeft());
    gradient.setColorAt(0, shifted(stops.top, brightness));
    gradient.setColorAt(1, shifted(stops.bottom, brightness));
    painter.setPen(QPen(QBrush(gradient), rimWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rim.outline(rimFrame));
    painter.restore();
}

QColor FanControlBody::shifted(const QColor &color, double amount)
{
    if (amount == 0)
        return color;
    return FanButtonLook::brightnessShifted(Rgb::fromQColor(color), amount).toQColor();
}
