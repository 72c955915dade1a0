/*
 * Turns one held left button into a series of calls to the action, driven by the scheduler rather
 * than by the base class's own repeat. A press runs the action at once, then startRepeating waits
 * out the first interval and repeatTick reschedules itself. Each press has its own number, and
 * scheduled work carries the number it was made for, so work from an ended press stops itself. At
 * most the latest piece of scheduled work is held, in m_next.
 */
#include "widgets/reminders/AutoRepeatStepperButton.h"

#include "platform/time/Scheduler.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QApplication>

namespace {

constexpr double repeatDelay = 0.35;
constexpr double slowInterval = 0.1;
constexpr double fastInterval = 0.05;
// Repeating for longer than this moves to the fast interval.
constexpr double slowPhase = 1.0;

} // namespace

AutoRepeatStepperButton::AutoRepeatStepperButton(Direction direction, std::function<void()> action,
                                                 Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_direction(direction), m_action(std::move(action)),
      m_scheduler(scheduler), m_arrow(QApplication::palette().color(QPalette::PlaceholderText))
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(direction == Direction::up ? tr("Increase Time") : tr("Decrease Time"));
    setAccessibleDescription(tr("Adjusts once. Hold with the pointer to repeat."));
    // The pointer never clicks (its events are handled below): a click comes only from
    // accessibility's press action, which steps once.
    connect(this, &QAbstractButton::clicked, this, [this] { m_action(); });
}

// The scheduled closures use this object, so pending work is cancelled before the members go.
AutoRepeatStepperButton::~AutoRepeatStepperButton()
{
    m_next.cancel();
}

void AutoRepeatStepperButton::setArrowColor(const QColor &color)
{
    m_arrow = color;
    update();
}

void AutoRepeatStepperButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const double halfWidth = 3.5;
    // In a 22 × 14 button the centre is (11, 7): the up arrow runs from (7.5, 9) to its tip at
    // (11, 5) and down to (14.5, 9).
    const double rise = m_direction == Direction::up ? -2 : 2;
    QPainterPath chevron;
    chevron.moveTo(centre.x() - halfWidth, centre.y() - rise);
    chevron.lineTo(centre.x(), centre.y() + rise);
    chevron.lineTo(centre.x() + halfWidth, centre.y() - rise);
    painter.setPen(QPen(m_arrow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(chevron);
}

void AutoRepeatStepperButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    beginPress();
}

void AutoRepeatStepperButton::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        beginPress();
}

void AutoRepeatStepperButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        endPress();
}

// A hidden arrow may get no release event, so hiding ends the press itself.
void AutoRepeatStepperButton::hideEvent(QHideEvent *event)
{
    endPress();
    QAbstractButton::hideEvent(event);
}

void AutoRepeatStepperButton::beginPress()
{
    if (m_press != 0)
        return;
    // The number is taken before the action runs: if the action ends the press, m_press is 0 and
    // the work scheduled below finds a mismatch and does nothing.
    m_press = ++m_lastPress;
    const quint64 press = m_press;
    m_action();
    m_next = m_scheduler.schedule(Clock::seconds(repeatDelay), this,
                                  [this, press] { startRepeating(press); });
}

void AutoRepeatStepperButton::endPress()
{
    m_press = 0;
    m_next.cancel();
}

void AutoRepeatStepperButton::startRepeating(quint64 press)
{
    if (m_press != press)
        return;
    // The slow phase is counted from here, not from the press, so the first delay is not part of
    // it.
    const Clock::Instant since = m_scheduler.clock().monotonicNow();
    m_next = m_scheduler.schedule(Clock::seconds(slowInterval), this,
                                  [this, press, since] { repeatTick(press, since, false); });
}

void AutoRepeatStepperButton::repeatTick(quint64 press, Clock::Instant repeatingSince, bool fast)
{
    if (m_press != press)
        return;
    m_action();
    // The action may end the press (the field hides the arrows).
    if (m_press != press)
        return;
    // Once fast, a press stays fast. With exact timing, the tick 1.1 s into repeating is the first
    // past the limit, and the next one follows after 0.05 s.
    fast = fast || m_scheduler.clock().monotonicNow() - repeatingSince > Clock::seconds(slowPhase);
    m_next = m_scheduler.schedule(
        Clock::seconds(fast ? fastInterval : slowInterval), this,
        [this, press, repeatingSince, fast] { repeatTick(press, repeatingSince, fast); });
}
