#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/TakenNoteBubble.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"

void StackBubbles::dismissBubblePanel(StackBubblePanel &panel)
{
    bubbles.displacedBubbleHomes.remove(&panel);
    panel.orderOut();
    panel.deleteLater();
}

void StackBubbles::removeNoteBubble(const QUuid &noteID, bool relayout, bool force)
{
    cancelBubbleTuck(noteID);
    if (!force && registry.springDock().isSpringMember(SpringMemberRef::note(noteID))) {
        windows.scheduler().post(this, [self = QPointer<StackBubbles>(this), noteID] {
            if (self)
                self->configureNoteBubbleView(noteID);
        });
        return;
    }
    const std::optional<TakenNoteBubble> taken = takeDownNoteBubble(noteID);
    if (!taken)
        return;
    if (!relayout)
        return;
    registry.springDock().refreshSpringMembership();
    if (taken->screen)
        registry.springDock().closeBubbleGap(taken->place, *taken->screen);
    registry.scheduleStackPersistence();
}

std::optional<TakenNoteBubble> StackBubbles::takeDownNoteBubble(const QUuid &noteID)
{
    const QPointer<StackBubblePanel> panel = bubbles.noteBubblePanels.take(noteID);
    if (!panel)
        return std::nullopt;
    if (PeekController *peeks = registry.peekIfMade();
        peeks && peeks->peekedBubbledNoteID == noteID)
        peeks->peekedBubbledNoteID.reset();
    TakenNoteBubble taken{bubbles.noteBubbleOrigins.value(noteID, panel->origin()),
                          screenForWindow(*panel).or_else([this] { return windows.mainScreen(); })};
    dismissBubblePanel(*panel);
    return taken;
}

void StackBubbles::discardNoteBubble(const QUuid &noteID)
{
    cancelBubbleTuck(noteID);
    bubbles.noteBubbleOrigins.remove(noteID);
    bubbles.noteBubbleFloats.remove(noteID);
    bubbles.noteBubbleAllSpaces.remove(noteID);
    bubbles.expandedBubbleSlots.remove(noteID);
    if (StackBubblePanel *panel = bubbles.noteBubblePanels.take(noteID))
        dismissBubblePanel(*panel);
    registry.springDock().refreshSpringMembership();
}

void StackBubbles::releaseExpandedBubbleSlot(const QUuid &noteID)
{
    const auto slot = bubbles.expandedBubbleSlots.constFind(noteID);
    if (slot == bubbles.expandedBubbleSlots.cend())
        return;
    const StackBubbleRegistry::ExpandedSlot released = *slot;
    bubbles.expandedBubbleSlots.erase(slot);
    bubbles.noteBubbleOrigins.remove(noteID);
    std::optional<ScreenInfo> screen;
    if (released.display) {
        for (const ScreenInfo &connected : windows.connectedScreens()) {
            if (DisplayNumber::forName(connected.name) == released.display) {
                screen = connected;
                break;
            }
        }
    }
    if (!screen)
        screen = windows.mainScreen();
    if (screen)
        registry.springDock().closeBubbleGap(released.origin, *screen);
    registry.scheduleStackPersistence();
}
