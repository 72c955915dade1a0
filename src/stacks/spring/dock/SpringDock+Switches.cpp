#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <functional>
#include <utility>

// The Spring switch and "Always Show Bubble". Switching the Spring off takes it down and every
// bubble off the desktop: docked members come back expanded, free bubbles close what they
// stood for.

namespace {

void writePreferences(NoteStore &store, const std::function<void(AppPreferences &)> &change)
{
    AppPreferences preferences = store.preferences();
    change(preferences);
    store.setPreferences(preferences);
}

} // namespace

void SpringDock::setSpringEnabled(bool enabled)
{
    NoteStore &store = room.windows.store();
    const bool wasEnabled = store.preferences().springEnabled;
    room.windows.fanBubbleWindows().tellFullPictureSpringEnabled(enabled);
    // Both fields in one change, so the preferences are saved and heard once.
    if (!enabled || enabled != wasEnabled) {
        writePreferences(store, [enabled](AppPreferences &p) {
            if (!enabled)
                p.alwaysShowFanBubble = false;
            p.springEnabled = enabled;
        });
    }
    if (!enabled)
        room.windows.fanBubbleWindows().setFanBubbleHeldByCollapse(false);
    if (enabled == wasEnabled) {
        if (!enabled) {
            room.windows.fanBubbleWindows().updateFanBubble(false);
            room.windows.fanBubbleWindows().layoutFanBubble();
        }
        return;
    }
    const auto refreshExpandedStacks = [this] {
        for (NoteStack *stack : std::as_const(room.stacks))
            if (!stack->isCollapsed)
                room.registry.stackChrome().refreshStackChrome(*stack, 0, false);
    };
    if (enabled) {
        refreshExpandedStacks();
        // A Spring forms later, around the fan bubble or from bubbles.
        room.windows.fanBubbleWindows().updateFanBubble(false);
        return;
    }

    SpringController &spring = room.registry.springState();
    spring.autoFormationWork.cancel();
    spring.autoFormationNotBefore = 0;
    ++spring.autoFormationGeneration;
    spring.tourPreparationActive = false;

    QList<SpringMemberRef> shown = spring.members();
    for (auto it = room.bubbles.noteBubblePanels.cbegin();
         it != room.bubbles.noteBubblePanels.cend(); ++it)
        if (it.value() && !shown.contains(SpringMemberRef::note(it.key())))
            shown.append(SpringMemberRef::note(it.key()));
    for (NoteStack *stack : std::as_const(room.stacks))
        if (stack->bubblePanel && !shown.contains(SpringMemberRef::stack(*stack)))
            shown.append(SpringMemberRef::stack(*stack));

    // The dissolve gives the members back expanded, so their bubbles are gone before the rest
    // are removed; emptying the members first would close the members' notes instead.
    if (spring.exists())
        dissolveSpring(true);
    spring.setMembers({});
    for (const SpringMemberRef &bubble : std::as_const(shown))
        removeBubble(bubble);
    refreshExpandedStacks();
    room.windows.fanBubbleWindows().updateFanBubble(false);
    room.windows.fanBubbleWindows().layoutFanBubble();
    room.registry.scheduleStackPersistence();
}

// The bubble can stay on screen only while the Spring is switched on; a Spring that heads its
// column with the bubble lets it go instead of the bubble simply hiding.
void SpringDock::setAlwaysShowFanBubble(bool on)
{
    NoteStore &store = room.windows.store();
    const bool stored = on && store.preferences().springEnabled;
    writePreferences(store, [stored](AppPreferences &p) { p.alwaysShowFanBubble = stored; });
    if (!stored && room.registry.stackBubbles().isSpringFormed() &&
        room.registry.stackBubbles().springIncludesFan()) {
        removeFanFromSpring();
        return;
    }
    room.windows.fanBubbleWindows().updateFanBubble(false);
}
