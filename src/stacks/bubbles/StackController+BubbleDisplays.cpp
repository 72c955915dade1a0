#include "stacks/StackController.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/stacks/BubbleOrigin.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

#include <functional>

// Note and stack bubbles leave a display that went away for the corner column of the screen
// under the pointer, remember where they belong and go back once a screen holds that place.
// The fan bubble and the Spring's anchor have no panel yet, so neither moves here.
namespace {

// The Spring carries its docked members along; a member pinned to the desktop stands alone.
bool placedBySpring(const StackController &controller, const SpringMemberRef &member)
{
    if (!controller.isSpringMember(member))
        return false;
    const SpringController *spring = controller.springStateIfMade();
    return !spring || !spring->pinnedMembers.contains(member);
}

// One bubble of each kind the loops below visit: its panel, and the origin it belongs at when
// it has one.
struct LooseBubble
{
    StackBubblePanel *panel;
    std::optional<Point> remembered;
    // Keeps a gathered origin as the bubble's remembered one.
    std::function<void(Point)> remember;
};

// Note bubbles in the map's order, then stack bubbles in the stacks' order; bubbles the Spring
// places are left out.
QList<LooseBubble> looseBubbles(StackController &controller)
{
    QList<LooseBubble> bubbles;
    StackBubbleRegistry &registry = controller.bubbles;
    for (auto it = registry.noteBubblePanels.cbegin(); it != registry.noteBubblePanels.cend();
         ++it) {
        if (!*it || placedBySpring(controller, SpringMemberRef::note(it.key())))
            continue;
        const QUuid noteID = it.key();
        bubbles.append({it->data(), registry.rememberedOrigin(noteID),
                        [&registry, noteID](Point at) {
                            registry.noteBubbleOrigins.insert(noteID, at);
                        }});
    }
    for (NoteStack *stack : std::as_const(controller.stacks)) {
        StackBubblePanel *panel = stack->chrome.bubblePanel;
        if (!panel || placedBySpring(controller, SpringMemberRef::stack(*stack)))
            continue;
        bubbles.append({panel, stack->bubbleOrigin,
                        [stack = QPointer<NoteStack>(stack)](Point at) {
                            if (stack)
                                stack->bubbleOrigin = at;
                        }});
    }
    return bubbles;
}

} // namespace

void StackController::displaceOffscreenBubbles()
{
    const ScreenLayout screens = bubbleScreenLayout();
    const std::optional<ScreenInfo> target = screens.screenUnderPointer();
    if (!target)
        return;
    // Bubbles displaced earlier keep their slots; the new ones line up after them.
    int slot = int(bubbles.displacedBubbleHomes.size());
    for (const LooseBubble &bubble : looseBubbles(*this)) {
        const Point home = bubble.remembered.value_or(bubble.panel->origin());
        if (bubbles.displacedBubbleHomes.contains(bubble.panel) ||
            screenContainingBubble(screens, home))
            continue;
        placeBubbleAtCornerSlot(*bubble.panel, *target, slot);
        bubbles.displacedBubbleHomes.insert(bubble.panel, home);
    }
}

void StackController::returnDisplacedBubbles()
{
    if (bubbles.displacedBubbleHomes.isEmpty() ||
        !windows.store().preferences().returnNotesToDisplayOnReconnect)
        return;
    for (const LooseBubble &bubble : looseBubbles(*this))
        restoreDisplacedBubbleHome(*bubble.panel);
}

void StackController::gatherBubblesOnScreen(const ScreenInfo &screen)
{
    int slot = 0;
    for (const LooseBubble &bubble : looseBubbles(*this)) {
        if (bubble.panel->isVisible())
            bubble.remember(placeBubbleAtCornerSlot(*bubble.panel, screen, slot));
    }
    scheduleStackPersistence();
}

QList<StackBubblePanel *> StackController::visibleBubblePanels() const
{
    QList<StackBubblePanel *> panels;
    for (const QPointer<StackBubblePanel> &panel : bubbles.noteBubblePanels) {
        if (panel && panel->isVisible())
            panels.append(panel);
    }
    for (const NoteStack *stack : stacks) {
        if (StackBubblePanel *panel = stack->chrome.bubblePanel; panel && panel->isVisible())
            panels.append(panel);
    }
    return panels;
}

QList<Rect> StackController::visibleBubbleFrames() const
{
    QList<Rect> frames;
    for (const StackBubblePanel *panel : visibleBubblePanels())
        frames.append({panel->origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide}});
    return frames;
}

void StackController::gatherBubbles(const ScreenInfo &screen)
{
    gatherBubblesOnScreen(screen);
}
