/*
 * Maps a range of doubles onto an integer slider of 10000 steps; a key moves it by 100 steps and a
 * page by 1000.
 */
#include "popover/format/DoubleSlider.h"

#include <QtGui/QPalette>
#include <algorithm>
#include <cmath>

DoubleSlider::DoubleSlider(double minimum, double maximum, QWidget *parent)
    : QSlider(Qt::Horizontal, parent), m_minimum(minimum), m_maximum(maximum)
{
    setRange(0, steps);
    setSingleStep(steps / 100);
    setPageStep(steps / 10);
    connect(this, &QSlider::valueChanged, this, [this] { Q_EMIT moved(doubleValue()); });
}

double DoubleSlider::doubleValue() const
{
    // The doubles come first, so the division is not an integer one: over 10 to 60, step 5000
    // gives 35.
    return m_minimum + (m_maximum - m_minimum) * value() / steps;
}

void DoubleSlider::setDoubleValue(double value)
{
    // NaN and both infinities land on the maximum, since rounding them to int would be undefined.
    const double clamped = std::isfinite(value) ? std::clamp(value, m_minimum, m_maximum) : m_maximum;
    // Blocks valueChanged, and with it the moved signal that the constructor derives from it.
    const QSignalBlocker quiet(this);
    setValue(int(std::round((clamped - m_minimum) / (m_maximum - m_minimum) * steps)));
}

void DoubleSlider::setTint(const QColor &tint)
{
    QPalette shown = palette();
    shown.setColor(QPalette::Highlight, tint);
    setPalette(shown);
}
