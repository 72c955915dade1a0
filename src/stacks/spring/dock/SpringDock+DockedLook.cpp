#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

// The remove buttons of the Spring's bubbles: on every bubble of an unfolded Spring, on pinned
// ones also while it is folded, at the side facing the screen edge the Spring stands at. The
// bubble views keep their own dwell before the button shows.

void SpringDock::applyDockedLook()
{
    const SpringController *spring = room.registry.springStateIfMade();
    const bool formed = spring && spring->exists();
    const bool expanded = formed && !spring->isCollapsed;
    bool onLeft = true;
    if (formed) {
        const FanBubblePanel &anchor = *spring->panel;
        const ScreenInfo screen =
            room.registry.stackBubbles().screenForWindow(anchor).value_or(springScreen());
        onLeft = screen.visibleFrame.midX() > anchor.frame().midX();
    }
    if (spring) {
        for (const SpringMemberRef &member : spring->members()) {
            StackBubblePanel *panel = springMemberBubblePanel(member);
            if (!panel)
                continue;
            const bool enabled = expanded || spring->pinnedMembers.contains(member);
            panel->bubbleView().configureRemoveX(enabled, onLeft);
        }
    }
    FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!fan)
        return;
    // The fan bubble may leave the Spring only while nothing but a collapse keeps it shown.
    const bool showRemove = !room.windows.store().preferences().alwaysShowFanBubble &&
                            room.windows.fanBubbleWindows().fanBubbleHeldByCollapse() && expanded &&
                            spring->includesFan;
    fan->bubbleView().setRemoveX(showRemove, onLeft);
}

void SpringDock::refreshSpringBubbleControls()
{
    applyDockedLook();
}
