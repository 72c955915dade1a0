/*
 * Turns wheel and trackpad events, caught by an event filter on the control, into changes of a
 * bound number. An event that yields a delta reads the current value, adds the delta, snaps and
 * clamps the sum, and writes it back if it differs. The same event marks editing as begun and
 * re-arms one delayed call that ends it; hiding the control ends it at once. Until setValue() has
 * supplied a binding, scrolling is not consumed.
 */
#include "widgets/ScrollAdjustCatcher.h"

#include "model/values/AssignIfChanged.h"
#include "platform/time/Scheduler.h"

#include <QtGui/QWheelEvent>
#include <QtWidgets/QWidget>
#include <cmath>

ScrollAdjustCatcher::ScrollAdjustCatcher(QWidget &control, Scheduler &scheduler)
    : QObject(&control), m_control(&control), m_scheduler(scheduler)
{
    control.installEventFilter(this);
}

ScrollAdjustCatcher::~ScrollAdjustCatcher()
{
    m_endWork.cancel();
}

void ScrollAdjustCatcher::setRange(double lower, double upper)
{
    m_lower = lower;
    // std::clamp in handleScroll needs bounds in order, so a reversed range collapses: 5 and 2
    // become 5 to 5.
    m_upper = std::max(lower, upper);
}

void ScrollAdjustCatcher::setOnEditingChanged(std::function<void(bool)> changed)
{
    m_onEditingChanged = changed ? std::move(changed) : [](bool) {};
}

bool ScrollAdjustCatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control)
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        return handleScroll(static_cast<const QWheelEvent &>(*event));
    case QEvent::Hide:
        // Out of sight, the adjustment is over.
        teardown();
        return false;
    default:
        return false;
    }
}

bool ScrollAdjustCatcher::handleScroll(const QWheelEvent &event)
{
    if (!m_value || !m_control || !m_control->isVisible())
        return false;
    // The coasting after a flick changes nothing and does not prolong the adjustment.
    if (event.phase() == Qt::ScrollMomentum)
        return true;
    const bool precise = !event.pixelDelta().isNull();
    const double dy = precise ? event.pixelDelta().y() : event.angleDelta().y();
    if (dy == 0)
        return false;
    const double span = m_upper - m_lower;
    double delta;
    if (precise) {
        // On a range of 0 to 1, 22 points give 22 / 220 * 1 = 0.1.
        delta = dy / pointsPerRange * span;
    } else {
        // Only the sign of dy counts here; without a step, a range of 0 to 1 moves by 0.04.
        const double notch = m_step ? *m_step : std::max(span * notchShare, minimumNotch);
        delta = dy > 0 ? notch : -notch;
    }
    if (delta == 0)
        return true;
    setEditing(true);
    const double current = m_value->read();
    double proposed = current + delta;
    // The step grid starts at zero, not at the lower bound.
    if (m_step && *m_step > 0)
        proposed = std::round(proposed / *m_step) * *m_step;
    // Clamping follows rounding, so a bound off the grid stays reachable: with step 0.3 and upper
    // bound 1, 1.1 rounds to 1.2 and ends at 1.
    proposed = std::clamp(proposed, m_lower, m_upper);
    if (proposed != current)
        m_value->write(proposed);
    scheduleEditingEnd();
    return true;
}

void ScrollAdjustCatcher::scheduleEditingEnd()
{
    m_endWork.cancel();
    m_endWork = m_scheduler.schedule(Clock::seconds(editingEndSeconds), this,
                                     [this] { setEditing(false); });
}

void ScrollAdjustCatcher::teardown()
{
    m_endWork.cancel();
    m_endWork = {};
    setEditing(false);
}

void ScrollAdjustCatcher::setEditing(bool editing)
{
    if (assignIfChanged(m_isEditing, editing))
        m_onEditingChanged(editing);
}
