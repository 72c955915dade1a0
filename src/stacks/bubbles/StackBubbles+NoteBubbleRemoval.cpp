/*
 * Takes note bubbles down, to differing depths. Taking down removes only the panel and returns
 * where it stood, so the remembered origin survives; removing can also close the gap left behind;
 * discarding forgets the note's bubble state as well. Releasing an expanded slot gives up the
 * place kept for a note shown as a window.
 */
#include "stacks/bubbles/StackBubbles.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/TakenNoteBubble.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

void StackBubbles::dismissBubblePanel(StackBubblePanel &panel)
{
    // Homes are keyed by the panel's address, so an entry left behind could be picked up by a
    // later panel at the same address.
    room.bubbles.displacedBubbleHomes.remove(&panel);
    panel.orderOut();
    // Deferred, as the call may come from the panel's own event handling.
    panel.deleteLater();
}

void StackBubbles::removeNoteBubble(const QUuid &noteID, bool relayout, bool force)
{
    cancelBubbleTuck(noteID);
    // Unless forced, a Spring member keeps its bubble and only has its face refreshed, later and
    // not within the caller's change.
    if (!force && room.registry.springDock().isSpringMember(SpringMemberRef::note(noteID))) {
        room.windows.scheduler().post(this, [self = QPointer<StackBubbles>(this), noteID] {
            if (self)
                self->configureNoteBubbleView(noteID);
        });
        return;
    }
    const std::optional<TakenNoteBubble> taken = takeDownNoteBubble(noteID);
    if (!taken)
        return;
    // Without a relayout the gap stays open and nothing is saved from here, as when a stack
    // absorbs the note.
    if (!relayout)
        return;
    room.registry.springDock().refreshSpringMembership();
    if (taken->screen)
        room.registry.springDock().closeBubbleGap(taken->place, *taken->screen);
    room.registry.scheduleStackPersistence();
}

std::optional<TakenNoteBubble> StackBubbles::takeDownNoteBubble(const QUuid &noteID)
{
    // Leaves the map first, so that no lookup finds a panel on its way out.
    const QPointer<StackBubblePanel> panel = room.bubbles.noteBubblePanels.take(noteID);
    if (!panel)
        return std::nullopt;
    if (PeekController *peeks = room.registry.peekIfMade();
        peeks && peeks->peekedBubbledNoteID == noteID)
        peeks->peekedBubbledNoteID.reset();
    // Read before the panel is dismissed. The remembered origin wins over the panel's own, and a
    // panel on no screen falls back to the main one.
    TakenNoteBubble taken{
        room.bubbles.noteBubbleOrigins.value(noteID, panel->origin()),
        screenForWindow(*panel).or_else([this] { return room.windows.screens().mainScreen(); })};
    dismissBubblePanel(*panel);
    return taken;
}

void StackBubbles::discardNoteBubble(const QUuid &noteID)
{
    cancelBubbleTuck(noteID);
    room.bubbles.noteBubbleOrigins.remove(noteID);
    room.bubbles.noteBubbleFloats.remove(noteID);
    room.bubbles.noteBubbleAllSpaces.remove(noteID);
    room.bubbles.expandedBubbleSlots.remove(noteID);
    if (StackBubblePanel *panel = room.bubbles.noteBubblePanels.take(noteID))
        dismissBubblePanel(*panel);
    room.registry.springDock().refreshSpringMembership();
}

void StackBubbles::releaseExpandedBubbleSlot(const QUuid &noteID)
{
    const auto slot = room.bubbles.expandedBubbleSlots.constFind(noteID);
    if (slot == room.bubbles.expandedBubbleSlots.cend())
        return;
    // Copied, because erasing invalidates the iterator.
    const StackBubbleRegistry::ExpandedSlot released = *slot;
    room.bubbles.expandedBubbleSlots.erase(slot);
    room.bubbles.noteBubbleOrigins.remove(noteID);
    std::optional<ScreenInfo> screen;
    if (released.display) {
        for (const ScreenInfo &connected : room.windows.connectedScreens()) {
            if (DisplayNumber::forName(connected.name) == released.display) {
                screen = connected;
                break;
            }
        }
    }
    // The display may have been disconnected since the note was expanded; the gap is then closed
    // on the main screen.
    if (!screen)
        screen = room.windows.screens().mainScreen();
    if (screen)
        room.registry.springDock().closeBubbleGap(released.origin, *screen);
    room.registry.scheduleStackPersistence();
}
