/*
 * Draws a faint full circle and over it a stronger arc for the part done, leaving the painter's
 * state as it was.
 */
#include "library/attachments/ProgressRing.h"

#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

void ProgressRing::paint(QPainter &painter, const QRectF &bounds, double progress, double lineWidth,
                         const QColor &color)
{
    const double diameter = std::min(bounds.width(), bounds.height());
    if (diameter <= 0)
        return;
    // The largest centred circle that fits; the stroke is centred on its edge, so half of
    // lineWidth reaches outside it.
    QRectF circle(0, 0, diameter, diameter);
    circle.moveCenter(bounds.center());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    QPen track(ColorMixing::withOpacity(color, trackOpacity), lineWidth, Qt::SolidLine, Qt::FlatCap,
               Qt::MiterJoin);
    track.setMiterLimit(10);
    painter.setPen(track);
    painter.drawEllipse(circle);
    const double fraction = std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
    // At zero the arc is skipped, as its round caps could still leave a dot. A fraction of 0.25
    // spans -1440 units, clockwise from twelve to three o'clock.
    if (fraction > 0) {
        QPen arc(ColorMixing::withOpacity(color, arcOpacity), lineWidth, Qt::SolidLine,
                 Qt::RoundCap, Qt::MiterJoin);
        arc.setMiterLimit(10);
        painter.setPen(arc);
        // Qt's angles run counter-clockwise from three o'clock in 1/16 degrees.
        painter.drawArc(circle, 90 * 16, -int(std::lround(fraction * 360 * 16)));
    }
    painter.restore();
}
