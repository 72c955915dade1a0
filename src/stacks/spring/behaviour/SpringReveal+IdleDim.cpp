#include "stacks/spring/behaviour/SpringReveal.h"

#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

// A folded Spring that is always on screen rests its anchor dimmer a while after folding, so
// that the bubble does not draw the eye while nobody uses it. Expanding wakes it.

namespace {

constexpr double idleDimDelaySeconds = 2.2;
// The pointer this close to the anchor keeps it awake.
constexpr double idleDimHoverMargin = 6;

} // namespace

void SpringReveal::scheduleSpringIdleDim()
{
    SpringController &spring = room.registry.springState();
    if (!spring.exists())
        return;
    const quint64 generation = ++spring.idleDimGeneration;
    room.windows.scheduler().schedule(
        Clock::seconds(idleDimDelaySeconds), this,
        [this, anchor = QPointer<FanBubblePanel>(spring.panel), generation] {
            SpringController &state = room.registry.springState();
            if (!anchor || state.panel != anchor || state.idleDimGeneration != generation ||
                !state.isCollapsed || state.revealOnHover)
                return;
            const Rect hoverFrame =
                anchor->frame().insetBy(-idleDimHoverMargin, -idleDimHoverMargin);
            if (hoverFrame.contains(room.windows.pointerLocation())) {
                scheduleSpringIdleDim();
                return;
            }
            // Only a change fades the alpha.
            anchor->bubbleView().setIdleRest(true);
        });
}
