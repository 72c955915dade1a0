/*
 * Answers questions about the Spring from its current state: its screen, its docked members'
 * bubbles, the column's outline, and whether a point is over the column. The queries build on one
 * another: the docked panels feed the column list, that list feeds the outline, and the catch zone
 * counts the docked panels against a layout for the Spring's screen. Results are not cached here,
 * so a call after a membership or pin change sees the new column.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <algorithm>
#include <cmath>

// Where the Spring stands and which panels make up its column: the questions every Spring
// operation asks first.

namespace {

// How far a dragged bubble's origin may lie from the column and still be over it: nine tenths
// of a bubble.
constexpr double catchReach = 47.88;

} // namespace

// The centre of the anchor's frame decides, so a bubble straddling two displays belongs to the one
// holding its middle. A hidden anchor, or a centre outside every display, falls through to the
// main screen, then the first connected one, then an empty ScreenInfo.
ScreenInfo SpringDock::springScreen() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    const FanBubblePanel *anchor = spring && spring->exists()
                                       ? spring->panel.data()
                                       : room.windows.fanBubbleWindows().fanBubblePanel();
    const QList<ScreenInfo> screens = room.windows.connectedScreens();
    if (anchor && anchor->isVisible()) {
        const Rect frame = anchor->frame();
        const Point centre{frame.midX(), frame.midY()};
        const auto holding = std::ranges::find_if(
            screens, [centre](const ScreenInfo &screen) { return screen.frame.contains(centre); });
        if (holding != screens.cend())
            return *holding;
    }
    if (std::optional<ScreenInfo> main = room.windows.screens().mainScreen())
        return *main;
    return screens.isEmpty() ? ScreenInfo{} : screens.constFirst();
}

QList<SpringDockedPanel> SpringDock::dockedMemberPanels() const
{
    QList<SpringDockedPanel> docked;
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return docked;
    for (const SpringMemberRef &member : spring->members()) {
        if (spring->pinnedMembers.contains(member))
            continue;
        if (member.isStack()) {
            // Bound to the stack that shows the bubble, which may be a newer object of its id.
            const std::optional<SpringMemberRef> live = liveSpringRef(member);
            if (!live)
                continue;
            NoteStack *stack = live->stackObject();
            StackBubblePanel *panel = stack->bubblePanel;
            // The recorded origin wins over the panel's own, which can differ while the bubble is
            // still sliding home.
            docked.append({panel, stack->bubbleOrigin.value_or(panel->origin()), *live});
        } else if (StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(member.id())) {
            docked.append({panel,
                           room.bubbles.rememberedOrigin(member.id()).value_or(panel->origin()),
                           member});
        }
    }
    return docked;
}

QList<SpringColumnPanel> SpringDock::springColumnPanels() const
{
    QList<SpringColumnPanel> column;
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return column;
    if (FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        fan && spring->includesFan)
        column.append(SpringColumnPanel(*fan));
    for (const SpringDockedPanel &docked : dockedMemberPanels())
        column.append(SpringColumnPanel(docked));
    return column;
}

std::optional<Rect> SpringDock::springColumnFrame() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return std::nullopt;
    // Starting from the anchor gives a real frame even when the column has no panels.
    Rect frame = spring->panel->frame();
    for (const SpringColumnPanel &panel : springColumnPanels())
        frame = frame.united(panel.frame());
    return frame;
}

// Across, the reach is fixed at `catchReach` whatever `tolerance` says; along, the reach extends
// the range past the outermost slots. With slots at y 100, 160 and 220 and no tolerance given, y
// from 52.12 to 267.88 counts.
bool SpringDock::isInSpringCatchZone(Point origin, std::optional<double> tolerance) const
{
    const SpringDockLayout layout =
        room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
    const Point first = layout.slotOrigin(0);
    if (!(std::abs(origin.x - first.x) < catchReach))
        return false;
    const SpringController *spring = room.registry.springStateIfMade();
    const bool fan = spring && spring->includesFan;
    // At least one slot, so a point near slot 0 still counts when the column is empty. Three
    // docked bubbles and the fan bubble make 4 slots.
    const int slots = std::max(1, int(dockedMemberPanels().size()) + (fan ? 1 : 0));
    double lowest = first.y;
    double highest = first.y;
    // Both extremes are tracked, so the range holds whether y rises or falls with the slot index.
    for (int i = 1; i < slots; ++i) {
        const double y = layout.slotOrigin(i).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    const double reach = tolerance.value_or(catchReach);
    return lowest - reach <= origin.y && origin.y <= highest + reach;
}
