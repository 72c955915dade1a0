/*
 * Runs the press-and-hold of a mini's buttons through the shared view state. press() records the
 * held control and starts the repeater, whose callback counts and reports each repetition;
 * release() or end() stops it. The view state owns the hold, which refers back to it.
 */
#include "library/minis/MiniHold.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/minis/MiniViewState.h"
#include "model/previews/minis/HoldRepeat.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>

MiniHold::MiniHold(MiniViewState &state, CardBodyContext &context)
    : m_state(state), m_context(context),
      m_repeater(context.scheduler(), context.pointerButtons(), this)
{
    if (QObject *owner = context.owner())
        owner->installEventFilter(this);
}

MiniHold &MiniHold::of(MiniViewState &state, CardBodyContext &context)
{
    // `context` is used only when the hold is made, and is kept by reference, so it has to live as
    // long as the hold.
    if (!state.hold)
        state.hold = std::make_shared<MiniHold>(state, context);
    return *state.hold;
}

void MiniHold::press(const FanObjectControl &control, const QUuid &objectID, Report report)
{
    // A reset still waiting from the last release would zero the count of this new press.
    m_countReset.cancel();
    m_state.heldControl = control;
    m_state.heldActionCount = 0;
    const std::optional<FanObjectControl> repeat = HoldRepeat::repeatControlFor(control);
    m_repeater.start(control, [this, objectID, repeat, report = std::move(report)] {
        if (!repeat)
            return;
        // Counted before reporting, so the receiver already sees this repetition in the state.
        ++m_state.heldActionCount;
        if (report)
            report(objectID, *repeat);
    });
}

void MiniHold::release(const FanObjectControl &control)
{
    // A late release of another control must not stop the hold that is running now.
    if (m_state.heldControl != control)
        return;
    m_state.heldControl.reset();
    m_repeater.release(control);
    m_countReset = m_context.scheduler().post(this, [this] { m_state.heldActionCount = 0; });
}

void MiniHold::end()
{
    m_repeater.cancel();
    m_countReset.cancel();
    m_state.heldControl.reset();
    m_state.heldActionCount = 0;
}

bool MiniHold::eventFilter(QObject *watched, QEvent *event)
{
    if (m_state.heldControl
        && (event->type() == QEvent::Hide || event->type() == QEvent::WindowDeactivate))
        end();
    return QObject::eventFilter(watched, event);
}
