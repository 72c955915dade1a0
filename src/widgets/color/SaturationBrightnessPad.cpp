/*
 * Lets the user pick saturation and brightness on a two-dimensional field for one hue. Mouse
 * positions come in through editAt(), accessibility changes through setAdjustableValue() and
 * performExtraAction(), and all of them end in edit(), which stores the pair and emits
 * valuesEdited() only if something changed. The host sets values with setValues() and setHue(),
 * which repaint without a signal. Painting takes the cached image from gradients(), draws the knob
 * at knobCentre() over it and finishes with the frame.
 */
#include "widgets/color/SaturationBrightnessPad.h"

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

constexpr double padCornerRadius = 6;

QString padPercentText(double value)
{
    return SaturationBrightnessPad::tr("%1 percent").arg(ColorPickerRules::wholePercent(value));
}

QString increaseBrightness()
{
    return SaturationBrightnessPad::tr("Increase Brightness");
}

QString decreaseBrightness()
{
    return SaturationBrightnessPad::tr("Decrease Brightness");
}

// Strokes the knob from the widest pen to the narrowest: a soft shadow half a point lower, a dark
// ring 3 wide, then a white ring 2 wide, which leaves half a point of dark on either side. Without
// a brush the chosen colour shows through the middle.
void paintKnob(QPainter &painter, const QPointF &centre)
{
    const double radius = SaturationBrightnessPad::knobDiameter / 2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.3), 3.5));
    painter.drawEllipse(centre + QPointF(0, 0.5), radius, radius);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.55), 3));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

SaturationBrightnessPad::SaturationBrightnessPad(QWidget *parent) : QWidget(parent)
{
    WidgetAccessibility::install();
    setCursor(Qt::CrossCursor);
    setAccessibleName(tr("Color saturation and brightness"));
    setAccessibleDescription(tr("Use VoiceOver increment or decrement to adjust saturation. Use "
                                "custom actions to adjust brightness."));
}

void SaturationBrightnessPad::setHue(double hue)
{
    if (assignIfChanged(m_hue, hue))
        update();
}

// Expects both values from 0 to 1: they are stored as given, and knobCentre() scales the travel by
// them directly.
void SaturationBrightnessPad::setValues(double saturation, double brightness)
{
    if (saturation == m_saturation && brightness == m_brightness)
        return;
    m_saturation = saturation;
    m_brightness = brightness;
    update();
}

QPointF SaturationBrightnessPad::knobCentre() const
{
    // The centre travels over the size less one knob diameter. At a width of 215 the travel is
    // 200, so saturation 0.25 puts it at 7.5 + 50 = 57.5. Brightness is inverted because y grows
    // downwards. A pad smaller than the knob gets a travel of 0.
    const double travelX = std::max(width() - knobDiameter, 0.0);
    const double travelY = std::max(height() - knobDiameter, 0.0);
    return {knobDiameter / 2 + travelX * m_saturation,
            knobDiameter / 2 + travelY * (1 - m_brightness)};
}

void SaturationBrightnessPad::edit(double saturation, double brightness)
{
    // setValues() makes the same test but cannot tell the caller its outcome, so it is repeated
    // here to keep an unchanged pair from emitting the signal.
    if (saturation == m_saturation && brightness == m_brightness)
        return;
    setValues(saturation, brightness);
    Q_EMIT valuesEdited(saturation, brightness);
}

void SaturationBrightnessPad::editAt(const QPointF &position)
{
    // The whole pad maps to the full range, edge to edge.
    const double w = std::max(width(), 1);
    // At least 1, so that the division below is defined for a pad without size.
    const double h = std::max(height(), 1);
    // A drag can leave the pad while the button is held. On a pad 200 wide, x = 250 counts as 200
    // and gives saturation 1; a negative y counts as 0 and gives brightness 1.
    const double x = std::clamp(position.x(), 0.0, w);
    const double y = std::clamp(position.y(), 0.0, h);
    edit(x / w, 1 - y / h);
}

void SaturationBrightnessPad::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    editAt(event->position());
}

void SaturationBrightnessPad::mouseMoveEvent(QMouseEvent *event)
{
    // Move events carry the held buttons in buttons(), not in button(); drags with other buttons
    // alone change nothing.
    if (event->buttons() & Qt::LeftButton)
        editAt(event->position());
}

void SaturationBrightnessPad::setAdjustableValue(double value)
{
    edit(value, m_brightness);
}

QString SaturationBrightnessPad::adjustableValueText() const
{
    return tr("Saturation %1, brightness %2")
        .arg(padPercentText(m_saturation), padPercentText(m_brightness));
}

QStringList SaturationBrightnessPad::extraActionNames() const
{
    return {increaseBrightness(), decreaseBrightness()};
}

void SaturationBrightnessPad::performExtraAction(const QString &name)
{
    using ColorPickerRules::Step;
    // Actions are identified by their translated text, so the same two helpers supply the names
    // offered and the names compared here. A name that matches neither is ignored.
    if (name == increaseBrightness())
        edit(m_saturation, ColorPickerRules::stepped(m_brightness, Step::Increment));
    else if (name == decreaseBrightness())
        edit(m_saturation, ColorPickerRules::stepped(m_brightness, Step::Decrement));
}

const QImage &SaturationBrightnessPad::gradients()
{
    const qreal ratio = devicePixelRatioF();
    // The cache is kept in device pixels: a pad of 200 by 150 at ratio 2 needs an image of 400 by
    // 300. Size, ratio and hue must all match for it to be reused.
    const QSize pixels = size() * ratio;
    if (m_gradients.size() == pixels && m_gradients.devicePixelRatio() == ratio &&
        m_gradientsHue == m_hue)
        return m_gradients;
    m_gradients = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    m_gradients.setDevicePixelRatio(ratio);
    // A new QImage starts with undefined pixels, and the corners outside the rounded shape are not
    // painted below.
    m_gradients.fill(Qt::transparent);
    m_gradientsHue = m_hue;
    QPainter painter(&m_gradients);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, padCornerRadius, padCornerRadius);
    // White runs to the pure hue from left to right, then black of growing opacity is laid over it
    // from top to bottom, which multiplies the colour by the brightness. For hue 0, saturation 0.5
    // gives (1, 0.5, 0.5), and halfway down that becomes (0.5, 0.25, 0.25).
    QLinearGradient saturation(bounds.topLeft(), bounds.topRight());
    saturation.setColorAt(0, ColorMath::rgbFromHsv(m_hue, 0, 1).toQColor());
    saturation.setColorAt(1, ColorMath::rgbFromHsv(m_hue, 1, 1).toQColor());
    painter.fillPath(shape, saturation);
    QLinearGradient brightness(bounds.topLeft(), bounds.bottomLeft());
    brightness.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0));
    brightness.setColorAt(1, Qt::black);
    painter.fillPath(shape, brightness);
    return m_gradients;
}

void SaturationBrightnessPad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), gradients());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, padCornerRadius, padCornerRadius);
    painter.save();
    // Near a corner the knob's rings reach past the curve, so they are clipped to the pad's shape.
    // The clip is dropped again before the frame is drawn.
    painter.setClipPath(shape);
    paintKnob(painter, knobCentre());
    painter.restore();

    ColorFieldFrame::draw(painter, bounds, padCornerRadius, palette());
}
