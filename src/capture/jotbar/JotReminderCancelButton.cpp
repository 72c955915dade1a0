/*
 * Draws a text-only button whose colour follows a hover fade. HoverFade supplies the amount,
 * textColor() mixes the idle and accent colours by it, and paintEvent draws the label in the
 * result.
 */
#include "capture/jotbar/JotReminderCancelButton.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/buttons/HoverFade.h"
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
      m_hover(new HoverFade(*this, scheduler, cancelHoverSeconds, easeOutCurve()))
{
    setText(tr("Cancel"));
    setAccessibleDescription(tr("Return to reminder choices"));
    setFocusPolicy(Qt::NoFocus);
    // Fixed both ways, so a layout keeps the clickable box at sizeHint() instead of stretching it
    // past the padded text.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
}

bool JotReminderCancelButton::isHovering() const
{
    return m_hover->isHovered();
}

QColor JotReminderCancelButton::textColor() const
{
    return ColorMixing::mixed(m_idle, m_accent, m_hover->amount());
}

QSize JotReminderCancelButton::sizeHint() const
{
    // Measured in the font paintEvent draws with, then rounded up so that no fraction is cut off.
    // A text 36.2 wide gives 36.2 + 14.28 = 50.48, so 51.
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
