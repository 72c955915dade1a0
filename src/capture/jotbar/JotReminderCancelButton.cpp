#include "capture/jotbar/JotReminderCancelButton.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/ScheduledTween.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double cancelHorizontalPadding = 7.14;
constexpr double cancelVerticalPadding = 5.355;
constexpr double cancelHoverSeconds = 0.12;

QFont cancelFont()
{
    return Fonts::system(11.6025);
}

} // namespace

JotReminderCancelButton::JotReminderCancelButton(const QColor &accent, const QColor &idle,
                                                 Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_accent(accent), m_idle(idle),
      m_tween(ScheduledTween::redrawing(scheduler, *this, m_hoverAmount))
{
    setText(tr("Cancel"));
    setAccessibleDescription(tr("Return to reminder choices"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

QColor JotReminderCancelButton::textColor() const
{
    return ColorMixing::mixed(m_idle, m_accent, m_hoverAmount);
}

QSize JotReminderCancelButton::sizeHint() const
{
    const QSizeF textSize = QFontMetricsF(cancelFont()).size(Qt::TextSingleLine, text());
    return {int(std::ceil(textSize.width() + 2 * cancelHorizontalPadding)),
            int(std::ceil(textSize.height() + 2 * cancelVerticalPadding))};
}

void JotReminderCancelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(cancelFont());
    painter.setPen(textColor());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void JotReminderCancelButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    setHovering(true);
}

void JotReminderCancelButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    setHovering(false);
}

void JotReminderCancelButton::setHovering(bool hovering)
{
    if (hovering == m_hovering)
        return;
    m_hovering = hovering;
    m_tween->startOrJump(m_hoverAmount, hovering ? 1 : 0, cancelHoverSeconds,
                         easeOutCurve());
}
