/*
 * Paints a rounded bar whose drawn fill is kept apart from the fraction it stands for. Setting the
 * fraction on a hidden bar only stores it; the show event then schedules a delayed tween that
 * carries the fill to the stored value. A change while visible drops both delay and tween and sets
 * the fill directly.
 */
#include "popover/noteinfo/StorageUsageBar.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>

StorageUsageBar::StorageUsageBar(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler),
      m_tween(new ScheduledTween(scheduler, [this](double fill) { setFill(fill); }, this))
{
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StorageUsageBar::setFraction(double fraction)
{
    if (!assignIfChanged(m_fraction, fraction))
        return;
    if (!isVisible())
        return;
    // A waiting start or a running tween would go on writing the fill after this value, so both
    // end first.
    m_grow.cancel();
    m_tween->stop();
    setFill(fraction);
}

void StorageUsageBar::setColors(const QColor &tint, bool dark)
{
    m_tint = tint;
    m_dark = dark;
    update();
}

void StorageUsageBar::setFill(double fill)
{
    // Only the drawn value is limited: a fraction of 1.3 is stored as it is and painted as a full
    // bar.
    m_fill = std::clamp(fill, 0.0, 1.0);
    update();
}

void StorageUsageBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (AccessibilitySettings::reduceMotion()) {
        setFill(m_fraction);
        return;
    }
    m_tween->stop();
    m_grow = m_scheduler.schedule(Clock::seconds(growDelaySeconds), m_tween, [this] {
        if (isVisible())
            m_tween->start(m_fill, m_fraction, growSeconds, QEasingCurve::OutCubic);
    });
}

void StorageUsageBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_grow.cancel();
    m_tween->stop();
    setFill(0);
}

void StorageUsageBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = m_dark ? Qt::white : Qt::black;
    const QRectF bar = QRectF(rect());
    const double radius = bar.height() / 2;
    QColor track = ink;
    track.setAlphaF(0.1f);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(bar, radius, radius);
    const double fillWidth = std::clamp(bar.width() * m_fill, 0.0, bar.width());
    if (fillWidth > 0) {
        painter.setBrush(m_tint);
        // A fill 4 wide in the bar 9 high gets a horizontal radius of 2 instead of 4.5, because
        // its two rounded ends share that width.
        painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(fillWidth, bar.height())),
                                std::min(radius, fillWidth / 2), radius);
    }
    QColor edge = ink;
    edge.setAlphaF(0.08f);
    painter.setPen(QPen(edge, 0.5));
    painter.setBrush(Qt::NoBrush);
    // Inset by half the 0.5 pen, which keeps the whole line inside the widget.
    painter.drawRoundedRect(bar.adjusted(0.25, 0.25, -0.25, -0.25), radius, radius);
}
