#pragma once

#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"

class QWidget;
struct SpringColumnSlot;

// The name of the tweens that fan a bubble out of the Spring's anchor or fold it back in.
inline constexpr char bubbleFoldMotionName[] = "springFoldMotion";

// A bubble panel's running motion into place (a slide of SpringDock::slideBubblePanel, or a
// fan-out or fold of the Spring) stops where it stands, so an origin set at once, or a newer
// motion, is not taken over by it. Nothing for a panel that is not moving. Main thread.
void stopBubbleSlides(QWidget &panel);

// The slot's window stands at its origin at once, opaque and in front, its home recorded
// first; a motion under way would take it away again, so it stops.
void standInSlotAtOnce(const SpringColumnSlot &slot);

// `action` on the window as the bubble panel it is: a note or stack bubble, or the fan bubble
// or an anchor. Nothing for any other window.
template<typename Action> void withBubblePanel(QWidget &window, Action action)
{
    if (auto *bubble = qobject_cast<StackBubblePanel *>(&window))
        action(*bubble);
    else if (auto *fan = qobject_cast<FanBubblePanel *>(&window))
        action(*fan);
}
