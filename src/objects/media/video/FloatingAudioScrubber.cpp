/*
 * A slider that keeps QSlider's value and mouse handling but paints its own track and knob. Moves
 * by the user emit valueChanged, while showFraction sets the value silently, so an owner can
 * mirror playback without causing a seek.
 */
#include "objects/media/video/FloatingAudioScrubber.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <cmath>

FloatingAudioScrubber::FloatingAudioScrubber(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    setRange(0, resolution);
    setTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
}

void FloatingAudioScrubber::setTrackColor(const QColor &color)
{
    if (assignIfChanged(m_trackColor, color))
        update();
}

void FloatingAudioScrubber::showFraction(double fraction)
{
    // Clamping does not remove a NaN, so such a value is dropped and the knob stays put.
    if (!std::isfinite(fraction))
        return;
    const QSignalBlocker quiet(this);
    setValue(int(std::lround(std::clamp(fraction, 0.0, 1.0) * resolution)));
}

void FloatingAudioScrubber::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double knobSide = height();
    // The knob stays fully inside the widget, so it travels the width less its own side: 124 by 14
    // leaves 110, and half way puts its left edge at 55.
    const double travel = std::max(width() - knobSide, 0.0);
    const double knobX = travel * fraction();
    const double midY = height() / 2.0;
    // The track starts half a knob in, so its filled part ends under the knob's centre.
    const QRectF track(knobSide / 2, midY - 1.5, travel, 3);
    QColor faint = m_trackColor;
    faint.setAlphaF(faint.alphaF() * 0.35);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint);
    painter.drawRoundedRect(track, 1.5, 1.5);
    painter.setBrush(m_trackColor);
    painter.drawRoundedRect(QRectF(track.left(), track.top(), knobX, track.height()), 1.5, 1.5);

    const QRectF knob(knobX, 0, knobSide, knobSide);
    const double diameter = std::max(std::min(knob.width(), knob.height()) - 1.5, 6.0);
    painter.setBrush(QColor::fromRgbF(1, 1, 1, 0.76));
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.1), 0.5));
    painter.drawEllipse(knob.center(), diameter / 2, diameter / 2);
}
