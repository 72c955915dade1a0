#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

// The anchor's look follows the Spring: the fan bubble's colour (the user's Spring colour when
// one is set), and while folded the number of bubbles it holds.

void SpringDock::refreshSpringChrome()
{
    if (!isSpringShown())
        return;
    SpringController &state = room.registry.springState();
    if (!state.panel)
        return;
    applySpringColor();
    // An unfolded column shows its bubbles itself; one that reveals on hover shows none.
    const bool counts = state.isCollapsed && !state.revealOnHover;
    state.panel->bubbleView().setSpringCount(counts ? int(springColumnPanels().size()) : 0);
    syncSpringMirrorPanels();
}

void SpringDock::applySpringColor()
{
    SpringController *state = room.registry.springStateIfMade();
    if (!state || !state->panel)
        return;
    const FanBubbleColor colour = room.windows.fanBubbleWindows().fanBubbleColor();
    const bool dark = room.windows.store().preferences().isDarkMode;
    state->panel->bubbleView().applyTheme(colour.color, dark, colour.isCustom);
    for (const QPointer<SpringRevealHintPanel> &pill : std::as_const(state->revealHintPanels)) {
        if (pill)
            pill->applyAccent(colour.color, colour.isCustom, dark);
    }
}
