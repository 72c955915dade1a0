#include "popover/format/DoubleSlider.h"

#include <QtGui/QMouseEvent>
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
    connect(this, &QSlider::sliderPressed, this, [this] { setEditing(true); });
    // Under a held mouse the release ends the edit.
    connect(this, &QSlider::sliderReleased, this, [this] {
        if (!m_mouseHeld)
            setEditing(false);
    });
}

double DoubleSlider::doubleValue() const
{
    return m_minimum + (m_maximum - m_minimum) * value() / steps;
}

void DoubleSlider::setDoubleValue(double value)
{
    const double clamped =
        std::isfinite(value) ? std::clamp(value, m_minimum, m_maximum) : m_maximum;
    const QSignalBlocker quiet(this);
    setValue(int(std::round((clamped - m_minimum) / (m_maximum - m_minimum) * steps)));
}

void DoubleSlider::setTint(const QColor &tint)
{
    QPalette shown = palette();
    shown.setColor(QPalette::Highlight, tint);
    setPalette(shown);
}

void DoubleSlider::mousePressEvent(QMouseEvent *event)
{
    // Begun before the slider moves, so a jump to the pressed spot is already part of the edit.
    const bool began = !m_mouseHeld;
    m_mouseHeld = true;
    setEditing(true);
    QSlider::mousePressEvent(event);
    if (began && !event->isAccepted()) {
        m_mouseHeld = false;
        setEditing(isSliderDown());
    }
}

void DoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (event->buttons() != Qt::NoButton)
        return;
    m_mouseHeld = false;
    setEditing(isSliderDown());
}

void DoubleSlider::hideEvent(QHideEvent *event)
{
    // No release reaches a hidden slider.
    m_mouseHeld = false;
    setEditing(false);
    QSlider::hideEvent(event);
}

void DoubleSlider::setEditing(bool editing)
{
    if (std::exchange(m_editing, editing) != editing)
        Q_EMIT editingChanged(editing);
}
