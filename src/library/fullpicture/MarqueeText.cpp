/*
 * Draws one line of text and, when it is too wide, drives it round a loop of timed steps:
 * startScrolling waits, slide moves the row, rest pauses at the end and hands back to slide.
 * Changes of text, font, activity, size and visibility decide whether the loop runs. One pending
 * wait carries the loop from step to step, so cancelling it halts the loop. The slide and the way
 * back write the same offset, so each is stopped before the other starts.
 */
#include "library/fullpicture/MarqueeText.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <cmath>

MarqueeText::MarqueeText(Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler),
      m_slideTween(ScheduledTween::redrawing(scheduler, *this, m_offset)),
      m_returnTween(ScheduledTween::redrawing(scheduler, *this, m_offset))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

MarqueeText::~MarqueeText() = default;

void MarqueeText::setText(const QString &text)
{
    // Setting the same text again leaves a running loop undisturbed.
    if (!assignIfChanged(m_text, text))
        return;
    updateGeometry();
    update();
    if (!isVisible())
        return;
    // New text restarts the loop even if it overflows as the old one did: followOverflow would see
    // no turn and keep the old distance.
    stopScrolling();
    m_overflowing = overflows();
    if (m_overflowing)
        startScrolling();
}

void MarqueeText::setTextFont(const QFont &font)
{
    m_font = font;
    updateGeometry();
    update();
    followOverflow();
}

void MarqueeText::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void MarqueeText::setActive(bool active)
{
    m_isActive = active;
    update();
    followOverflow();
}

void MarqueeText::setStaticAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

double MarqueeText::measuredTextWidth() const
{
    return std::ceil(QFontMetricsF(m_font).horizontalAdvance(m_text));
}

bool MarqueeText::scrolls(bool isActive, bool reduceMotion, double textWidth, double availableWidth)
{
    // In a width of 100, a text of 100.3 rounds up to 101 and scrolls, being over 100.5; one of
    // exactly 100 stays still.
    return isActive && !reduceMotion && std::ceil(textWidth) > availableWidth + overflowTolerance;
}

MarqueeText::Phase MarqueeText::phase() const
{
    // The loop's phase comes first, because a new loop may already be waiting while the way back
    // still runs.
    if (m_loopPhase != Phase::still)
        return m_loopPhase;
    return m_returnTween->isRunning() ? Phase::returning : Phase::still;
}

QSize MarqueeText::sizeHint() const
{
    const QFontMetricsF metrics(m_font);
    return {int(measuredTextWidth()),
            int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()))};
}

QSize MarqueeText::minimumSizeHint() const
{
    // No minimum width, so a layout may squeeze the text below its full width.
    return {0, sizeHint().height()};
}

void MarqueeText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(m_font);
    painter.setPen(m_color);
    const QFontMetricsF metrics(m_font);
    const double lineHeight = metrics.ascent() + metrics.descent() + metrics.leading();
    // Centres the line in the height: 20 high with ascent 12, descent 4 and no leading gives 2 +
    // 12 = 14.
    const double baseline = (height() - lineHeight) / 2 + metrics.ascent();
    const double textWidth = measuredTextWidth();
    if (overflows()) {
        painter.setClipRect(rect());
        painter.drawText(QPointF(m_offset, baseline), m_text);
        // When the offset reaches minus one text length and gap, this copy stands at 0, where the
        // first began, so the jump back to 0 in slide is not seen.
        painter.drawText(QPointF(m_offset + textWidth + gap, baseline), m_text);
        return;
    }
    // Kept at its full width: a text wider than the view spills past the edges around the
    // alignment point.
    double x = 0;
    if (m_alignment & Qt::AlignRight)
        x = width() - textWidth;
    else if (m_alignment & Qt::AlignHCenter)
        x = (width() - textWidth) / 2;
    painter.drawText(QPointF(x, baseline), m_text);
}

void MarqueeText::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followOverflow();
}

void MarqueeText::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_overflowing = overflows();
    if (m_overflowing)
        startScrolling();
}

void MarqueeText::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Nothing shows the way back.
    cancelScrolling();
    m_returnTween->stop();
    m_offset = 0;
    m_overflowing = false;
}

bool MarqueeText::overflows() const
{
    return scrolls(m_isActive, AccessibilitySettings::reduceMotion(),
                   QFontMetricsF(m_font).horizontalAdvance(m_text), width());
}

void MarqueeText::followOverflow()
{
    if (!isVisible())
        return;
    const bool overflowing = overflows();
    // Only a turn acts, so a resize that leaves the text overflowing does not send the loop back
    // to its first wait.
    if (!assignIfChanged(m_overflowing, overflowing))
        return;
    if (overflowing)
        startScrolling();
    else
        stopScrolling();
}

void MarqueeText::startScrolling()
{
    cancelScrolling();
    // A way back still under way ends at 0 anyway.
    if (!m_returnTween->isRunning())
        m_offset = 0;
    // A text 200 wide travels 232, which takes about 8.3 seconds at 28 points per second.
    m_distance = measuredTextWidth() + gap;
    m_loopPhase = Phase::waiting;
    m_wait = m_scheduler.schedule(Clock::seconds(firstWaitSeconds), this, [this] { slide(); });
}

void MarqueeText::stopScrolling()
{
    cancelScrolling();
    if (m_offset == 0)
        return;
    // No tween can run from a NaN or infinite offset, so the text goes straight back to 0.
    if (!std::isfinite(m_offset)) {
        m_returnTween->stop();
        m_offset = 0;
        update();
        return;
    }
    m_returnTween->startOrJump(m_offset, 0, returnSeconds, easeOutCurve());
}

void MarqueeText::cancelScrolling()
{
    m_wait.cancel();
    m_slideTween->stop();
    m_loopPhase = Phase::still;
}

void MarqueeText::slide()
{
    // Reduce Motion may have come on while the loop waited.
    followOverflow();
    // followOverflow may just have stopped the loop; going on would start it again.
    if (m_loopPhase == Phase::still)
        return;
    m_returnTween->stop();
    m_offset = 0;
    m_loopPhase = Phase::sliding;
    const double duration = m_distance / pointsPerSecond;
    m_slideTween->start(0, -m_distance, duration, QEasingCurve::Linear);
    m_wait = m_scheduler.schedule(Clock::seconds(duration), this, [this] { rest(); });
}

void MarqueeText::rest()
{
    followOverflow();
    if (m_loopPhase == Phase::still)
        return;
    // The wait and the tween run for the same time but end separately; stopping the tween and
    // setting the offset puts the row exactly at its end.
    m_slideTween->stop();
    m_offset = -m_distance;
    update();
    m_loopPhase = Phase::resting;
    m_wait = m_scheduler.schedule(Clock::seconds(restSeconds), this, [this] { slide(); });
}
