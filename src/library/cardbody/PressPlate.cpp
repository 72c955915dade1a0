#include "library/cardbody/PressPlate.h"

#include "model/previews/minis/FanControlPressStyle.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

void PressPlate::draw(QPainter &painter, const QRectF &area, double pressedAmount,
                      bool darkAppearance)
{
    const double opacity = FanControlPressStyle::look(pressedAmount).plateOpacity;
    if (opacity <= 0)
        return;
    QColor label = darkAppearance ? Qt::white : Qt::black;
    label.setAlphaF(opacity);
    const double radius = FanControlPressStyle::plateCornerRadius;
    QPainterPath plate;
    plate.addRoundedRect(area, radius, radius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(plate, label);
    painter.restore();
}
