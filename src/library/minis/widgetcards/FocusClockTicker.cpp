/*
 * Holds the moment a clock is drawn at and moves it on with a chain of single waits, asking the
 * body to lay out and paint again after each one. Show and hide events from the owner restart and
 * stop the chain.
 */
#include "library/minis/widgetcards/FocusClockTicker.h"

#include "library/cardbody/CardBodyContext.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

FocusClockTicker::FocusClockTicker(CardBodyContext &context, double interval)
    : m_context(context), m_interval(interval), m_moment(context.scheduler().clock().now())
{
    if (QObject *owner = context.owner())
        owner->installEventFilter(this);
    if (bodyShown())
        startOver();
}

FocusClockTicker::~FocusClockTicker()
{
    m_next.cancel();
}

bool FocusClockTicker::bodyShown() const
{
    // A body that is not a widget (a test's or a detached one) counts as shown.
    const auto *widget = qobject_cast<const QWidget *>(m_context.owner());
    return !widget || widget->isVisible();
}

void FocusClockTicker::startOver()
{
    // Keeps to one wait, even when a show event comes while another is pending.
    m_next.cancel();
    m_moment = m_context.scheduler().clock().now();
    m_next = m_context.scheduler().schedule(Clock::seconds(m_interval), this, [this] { tick(); });
}

void FocusClockTicker::tick()
{
    // The moment moves on first, so the layout asked for next reads the new one.
    startOver();
    m_context.requestRelayout();
    m_context.requestRepaint();
}

bool FocusClockTicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        m_next.cancel();
    } else if (event->type() == QEvent::Show) {
        startOver();
        m_context.requestRelayout();
        m_context.requestRepaint();
    }
    return QObject::eventFilter(watched, event);
}
