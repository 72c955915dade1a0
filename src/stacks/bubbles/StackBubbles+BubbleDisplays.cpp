#include "stacks/bubbles/StackBubbles.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/LooseBubbles.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

// Note and stack bubbles leave a display that went away for the corner column of the screen
// under the pointer, remember where they belong and go back once a screen holds that place.
// The fan bubble keeps a display home of its own (the window manager's) and the Spring's
// anchor has no panel yet, so neither moves here.
void StackBubbles::displaceOffscreenBubbles()
{
    const ScreenLayout screens = bubbleScreenLayout();
    const std::optional<ScreenInfo> target = screens.screenUnderPointer();
    if (!target)
        return;
    // Bubbles displaced earlier keep their slots; the new ones line up after them.
    int slot = int(room.bubbles.displacedBubbleHomes.size());
    for (const LooseBubble &bubble : looseBubbles(*this)) {
        const Point home = bubble.origin();
        if (room.bubbles.displacedBubbleHomes.contains(bubble.panel) ||
            screenContainingBubble(screens, home))
            continue;
        placeBubbleAtCornerSlot(*bubble.panel, *target, slot);
        room.bubbles.displacedBubbleHomes.insert(bubble.panel, home);
    }
}

void StackBubbles::returnDisplacedBubbles()
{
    if (room.bubbles.displacedBubbleHomes.isEmpty() ||
        !room.windows.store().preferences().returnNotesToDisplayOnReconnect)
        return;
    for (const LooseBubble &bubble : looseBubbles(*this))
        restoreDisplacedBubbleHome(*bubble.panel);
}

void StackBubbles::gatherBubblesOnScreen(const ScreenInfo &screen)
{
    int slot = 0;
    for (const LooseBubble &bubble : looseBubbles(*this)) {
        if (bubble.panel->isVisible())
            bubble.remember(placeBubbleAtCornerSlot(*bubble.panel, screen, slot));
    }
    room.registry.scheduleStackPersistence();
}

QList<StackBubblePanel *> StackBubbles::visibleBubblePanels() const
{
    QList<StackBubblePanel *> panels;
    for (const QPointer<StackBubblePanel> &panel : room.bubbles.noteBubblePanels) {
        if (panel && panel->isVisible())
            panels.append(panel);
    }
    for (const NoteStack *stack : room.stacks) {
        if (StackBubblePanel *panel = stack->bubblePanel; panel && panel->isVisible())
            panels.append(panel);
    }
    return panels;
}

QList<Rect> StackBubbles::visibleBubbleFrames() const
{
    QList<Rect> frames;
    for (const StackBubblePanel *panel : visibleBubblePanels())
        frames.append({panel->origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide}});
    // The fan bubble too, unless it waits unseen for the edge reveal.
    if (const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        fan && BubblePanelSnapshot{fan->frame(), fan->isVisible(), fan->alpha()}.isShown())
        frames.append(fan->frame());
    return frames;
}

void StackBubbles::gatherBubbles(const ScreenInfo &screen)
{
    gatherBubblesOnScreen(screen);
}
