/*
 * Maps a vertical position to a hue from 0 to 1 and paints the matching gradient and bar. Mouse
 * input goes through editAt to edit, and the accessibility setter calls edit directly; edit stores
 * the hue and then emits hueEdited. The owner uses setHue, which repaints without a signal, so
 * showing a value cannot start another round of edits.
 */
#include "widgets/color/HueStrip.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/ColorPickerRules.h"
#include "model/values/AssignIfChanged.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/color/ColorFieldFrame.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

namespace {

constexpr double hueStripCornerRadius = 4;
constexpr double hueBarHeight = 3;

} // namespace

HueStrip::HueStrip(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setCursor(Qt::SizeVerCursor);
    setAccessibleName(tr("Hue"));
    setAccessibleDescription(tr("Use VoiceOver increment or decrement to adjust hue."));
}

void HueStrip::setHue(double hue)
{
    if (assignIfChanged(m_hue, hue))
        update();
}

QRectF HueStrip::stripRect() const
{
    return QRectF(rect()).adjusted(barOverhang, 0, -barOverhang, 0);
}

double HueStrip::barCentreY() const
{
    // The centre stays 2 from either end, so the bar of height 3 is not cut off. At height 184 the
    // travel is 180, and hue 0.5 gives 2 + 90 = 92. Below height 4 the travel is 0.
    const double travel = std::max(height() - 4.0, 0.0);
    return 2 + travel * m_hue;
}

void HueStrip::edit(double hue)
{
    if (hue == m_hue)
        return;
    // The hue is stored before the signal, so listeners that read hue() or set it back find the
    // new value.
    setHue(hue);
    Q_EMIT hueEdited(hue);
}

void HueStrip::editAt(double y)
{
    // The minimum of 1 avoids dividing by zero. A drag beyond either end is held at 0 or 1; at
    // height 184, y = 46 gives 0.25.
    const double h = std::max(height(), 1);
    edit(std::clamp(y, 0.0, h) / h);
}

void HueStrip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    editAt(event->position().y());
}

void HueStrip::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        editAt(event->position().y());
}

QString HueStrip::adjustableValueText() const
{
    return tr("%1 degrees").arg(ColorPickerRules::wholeDegrees(m_hue));
}

void HueStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF strip = stripRect();
    QLinearGradient gradient(strip.topLeft(), strip.bottomLeft());
    // Each stop serves both as the position in the gradient and as the hue shown there.
    for (const double stop : ColorPickerRules::hueStops())
        gradient.setColorAt(stop, ColorMath::rgbFromHsv(stop, 1, 1).toQColor());
    QPainterPath shape;
    shape.addRoundedRect(strip, hueStripCornerRadius, hueStripCornerRadius);
    painter.fillPath(shape, gradient);
    ColorFieldFrame::draw(painter, strip, hueStripCornerRadius, palette());

    // The bar spans the whole widget, so it sticks out by barOverhang on both sides of the strip.
    const QRectF bar(0, barCentreY() - hueBarHeight / 2, width(), hueBarHeight);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.35), 0.5));
    painter.setBrush(Qt::white);
    painter.drawRect(bar.adjusted(0.25, 0.25, -0.25, -0.25));
}
