/*
 * Runs a press-and-hold cycle: a start arms a delayed first turn, each turn calls back and arms
 * the next, and a release or cancel stops them. The step at the press itself is left to the
 * caller.
 */
#include "library/cardbody/HeldControlRepeater.h"

#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

HeldControlRepeater::HeldControlRepeater(Scheduler &scheduler, PointerButtons &buttons,
                                         QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_buttons(buttons)
{
}

void HeldControlRepeater::start(const HeldButton &button, std::function<void()> onRepeat)
{
    // The same button starts anew if its turns have stopped, as after a turn that found the
    // primary button up.
    if (m_held == button && m_nextTurn.isPending())
        return;
    cancel();
    m_held = button;
    m_kind = HoldRepeat::kindOf(button);
    m_onRepeat = std::move(onRepeat);
    m_pressOutstanding = true;
    if (m_kind)
        scheduleTurn(HoldRepeat::initialDelaySeconds(*m_kind));
}

void HeldControlRepeater::release(const HeldButton &button)
{
    if (m_held != button)
        return;
    m_held.reset();
    ++m_hold;
    m_nextTurn.cancel();
    m_onRepeat = {};
    // The flag outlives this call so that the ending click can see it. A new start cancels this
    // reset, which would otherwise clear the new press's flag.
    m_releaseReset = m_scheduler.post(this, [this] {
        m_repeatCount = 0;
        m_pressOutstanding = false;
    });
}

void HeldControlRepeater::cancel()
{
    m_held.reset();
    ++m_hold;
    m_nextTurn.cancel();
    m_releaseReset.cancel();
    m_onRepeat = {};
    m_repeatCount = 0;
    m_pressOutstanding = false;
}

void HeldControlRepeater::cancelOnHideOf(QWidget &owner)
{
    owner.installEventFilter(this);
}

bool HeldControlRepeater::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate)
        cancel();
    return QObject::eventFilter(watched, event);
}

void HeldControlRepeater::scheduleTurn(double seconds)
{
    m_nextTurn = m_scheduler.schedule(Clock::seconds(seconds), this, [this] { turn(); });
}

void HeldControlRepeater::turn()
{
    // A release the button never saw still ends the repetitions; the hold itself stays until
    // a release, a cancel or another press.
    if (!m_buttons.primaryButtonPressed())
        return;
    const qint64 count = ++m_repeatCount;
    const quint64 hold = m_hold;
    // The copy keeps the callable alive if it releases or cancels the hold, both of which clear
    // the member.
    const auto onRepeat = m_onRepeat;
    if (onRepeat)
        onRepeat();
    // The callback may have released, cancelled or restarted the hold.
    if (hold == m_hold)
        scheduleTurn(HoldRepeat::intervalSeconds(*m_kind, count));
}
