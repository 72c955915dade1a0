/*
 * Connects the timer record and its view to the shared card machinery: it builds views, places
 * them, inserts new timers and passes a finished phase on to the host. It also supplies the rule
 * for restoring an earlier list of timers, which brings settings back without rewinding a clock
 * that has moved on since.
 */
#include "objects/cards/focustimer/FocusTimerHosting.h"

#include "editor/textview/reach/TextViewTiming.h"
#include "objects/cards/PlainCardKindImpl.h"
#include "objects/cards/focustimer/FloatingFocusTimerView.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QPointer>
#include <algorithm>

// These make this unit emit the templates' members for the timer types; dropping one can leave
// other units with unresolved symbols.
template class FloatingKindSlot<FloatingFocusTimer, FloatingFocusTimerView>;
template class PlainCardKind<FloatingFocusTimer, FloatingFocusTimerView>;
template class CardKindHosting<FloatingFocusTimer, FloatingFocusTimerView, FocusTimerHosting>;

namespace {

constexpr double timerBaseWidth = FloatingFocusTimerView::baseBodyWidth;

// Points into the given list, so the result holds just while that list lives unchanged; null when
// the ID is absent.
const FloatingFocusTimer *timerWithID(const QList<FloatingFocusTimer> &timers, const QUuid &id)
{
    const auto found = std::ranges::find(timers, id, &FloatingFocusTimer::id);
    return found == timers.end() ? nullptr : &*found;
}

} // namespace

FocusTimerHosting::FocusTimerHosting(FloatingObjectHost &host)
    : CardKindHosting(host, {QStringLiteral("Move Timer"), QStringLiteral("Resize Timer"),
                             QStringLiteral("Delete Timer")})
{
    installViews(this, &FocusTimerHosting::makeView);
    m_kind.slot().restoreRuleSinceStep = &FocusTimerHosting::restoredTimers;
}

FloatingFocusTimerView *FocusTimerHosting::makeView(const FloatingFocusTimer &record)
{
    FloatingFocusTimerView::Delegate delegate{recordCardDelegate<FloatingFocusTimerView>(*this)};
    // The callback captures this hosting, which must therefore outlive the calls its views make.
    delegate.didFinish = [this](FloatingFocusTimerView &view) {
        timerDidFinish(view);
    };
    return new FloatingFocusTimerView(record, std::move(delegate),
                                      textViewScheduler(m_kind.textView()));
}

Rect FocusTimerHosting::frameFor(const FloatingFocusTimer &timer) const
{
    return m_kind.scaledFrameAround({timer.x, timer.y},
                                    {timerBaseWidth, FloatingFocusTimerView::baseBodyHeight},
                                    FloatingFocusTimer::heldScale(timer.scale));
}

QUuid FocusTimerHosting::insert()
{
    FloatingFocusTimer timer;
    timer.finishSound = ReminderSound::drop;
    // A new timer is paused, so its remaining time has to be filled in for it to show the full
    // focus length.
    timer.pausedInterval = timer.focusDuration;
    return m_kind.insertNew(timer, {timerBaseWidth, FloatingFocusTimerView::baseBodyHeight},
                            QStringLiteral("Insert Timer"));
}

void FocusTimerHosting::timerDidFinish(FloatingFocusTimerView &view)
{
    const FloatingObjectHost &host = m_kind.host();
    // The view must still be the one held for its ID, so a card replaced or removed while its
    // finish was stored brings nothing forward. The host's callback is optional.
    if (m_kind.slot().view(view.focusTimerID()) == &view && host.surfaceNoteForFinishedTimer)
        host.surfaceNoteForFinishedTimer();
}

// The result has the timers and order of earlier, so a timer found just in current drops out. Say
// the length went from 25 to 50 minutes and the timer was started afterwards: restoring gives 25
// back as the setting, while the run goes on as it is in current.
QList<FloatingFocusTimer>
FocusTimerHosting::restoredTimers(const QList<FloatingFocusTimer> &earlier,
                                  const QList<FloatingFocusTimer> &current,
                                  const QList<FloatingFocusTimer> &stepList)
{
    QList<FloatingFocusTimer> restored;
    restored.reserve(earlier.size());
    for (const FloatingFocusTimer &timer : earlier) {
        const FloatingFocusTimer *now = timerWithID(current, timer.id);
        const FloatingFocusTimer *stepped = timerWithID(stepList, timer.id);
        // A timer that is gone from current has no newer run to keep, so it returns just as it
        // was.
        if (!now)
            restored.append(timer);
        else if (now->mode != timer.mode)
            restored.append(timer.reset());
        else if (stepped && stepped->sameRunState(*now))
            restored.append(timer);
        else
            restored.append(timer.withRunStateOf(*now));
    }
    return restored;
}
