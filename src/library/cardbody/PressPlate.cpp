/*
 * Fills a rounded plate in white or black, with the opacity the press style gives for the pressed
 * amount.
 */
#include "library/cardbody/PressPlate.h"

#include "model/previews/minis/FanControlPressStyle.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

void PressPlate::draw(QPainter &painter, const QRectF &area, double pressedAmount,
                      bool darkAppearance)
{
    const double opacity = FanControlPressStyle::look(pressedAmount).plateOpacity;
    // At zero opacity the painter is left untouched, so a released button costs no fill.
    if (opacity <= 0)
        return;
    QColor label = darkAppearance ? Qt::white : Qt::black;
    label.setAlphaF(opacity);
    RoundedFillStamp::fillSmooth(painter, area, FanControlPressStyle::plateCornerRadius, label);
}
