/*
 * Works out which members form the Spring's column, in what order and at which points. A member's
 * home is kept either on its NoteStack or in the bubble room's map for notes, and the first two
 * methods hide that split from the rest. layoutSpringColumn moves an order given by its caller,
 * while springColumnSlots only describes targets for others to carry out. springStateIfMade may
 * return null, so a desktop without a Spring is an ordinary case here.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringColumnSlots.h"
#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

// The Spring column's order and slots: which docked members stand in it, where each one's
// bubble rests and belongs, where a dragged bubble would go, and laying the column out again.

void SpringDock::setSpringMemberOrigin(const SpringMemberRef &member, Point origin)
{
    if (!member.isStack()) {
        room.bubbles.noteBubbleOrigins.insert(member.id(), origin);
        return;
    }
    if (NoteStack *stack = springMemberStack(member))
        stack->bubbleOrigin = origin;
}

// Prefers the stored home to the panel's present place, which may be partway through a slide.
// Nullopt means neither is known.
std::optional<Point> SpringDock::springMemberRestingOrigin(const SpringMemberRef &member) const
{
    if (!member.isStack()) {
        if (const std::optional<Point> remembered = room.bubbles.rememberedOrigin(member.id()))
            return remembered;
        const StackBubblePanel *panel = room.bubbles.noteBubblePanels.value(member.id());
        return panel ? std::optional(panel->origin()) : std::nullopt;
    }
    const NoteStack *stack = springMemberStack(member);
    if (!stack)
        return std::nullopt;
    // The argument of value_or is evaluated even when bubbleOrigin is set, so the stack needs a
    // bubblePanel by now; springColumnOrder asks only after it has found the member's panel.
    return stack->bubbleOrigin.value_or(stack->bubblePanel->origin());
}

QList<SpringMemberRef> SpringDock::springColumnOrder(const SpringDockLayout &layout) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return {};
    QList<SpringMemberRef> docked;
    for (const SpringMemberRef &member : spring->members()) {
        if (springMemberBubblePanel(member) && !spring->pinnedMembers.contains(member))
            docked.append(member);
    }
    if (!SpringColumnSlots::usesArrangedHomes(layout, spring->membersArranged))
        return docked;
    // One entry per docked member, an unknown origin included, because the positions that come
    // back index into docked. With docked A, B, C, positions 2, 0, 1 give the column C, A, B.
    QList<std::optional<Point>> restingOrigins;
    for (const SpringMemberRef &member : std::as_const(docked))
        restingOrigins.append(springMemberRestingOrigin(member));
    QList<SpringMemberRef> column;
    for (const qsizetype position :
         SpringColumnSlots::arrangedOrder(layout, spring->includesFan, restingOrigins))
        column.append(docked.at(position));
    return column;
}

std::optional<int> SpringDock::springInsertionIndex(int count, const SpringDockLayout &layout,
                                                    Point point) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return SpringColumnSlots::insertionIndex(count, layout, spring && spring->includesFan, point);
}

// Takes the order from the caller and leaves members() as it is. A folded Spring is left alone,
// since sliding would bring its hidden bubbles to the front.
void SpringDock::layoutSpringColumn(const QList<SpringMemberRef> &column, int gapIndex, bool noGap,
                                    const SpringDockLayout &layout)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists() || spring->isCollapsed)
        return;
    const bool includesFan = spring->includesFan;
    for (int position = 0; position < column.size(); ++position) {
        const SpringMemberRef &member = column.at(position);
        const Point origin = layout.slotOrigin(
            SpringColumnSlots::slotAroundGap(position, gapIndex, noGap, includesFan));
        // Stored before the slide starts, so a reader of the home gets the target, and stored too
        // for a member that has no panel to move.
        setSpringMemberOrigin(member, origin);
        if (StackBubblePanel *panel = springMemberBubblePanel(member))
            slideBubblePanel(*panel, origin);
    }
    applyDockedLook();
}

void SpringDock::fanBubbleMovedWithSpring()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists() || spring->isCollapsed)
        return;
    spring->columnUserMoved = true;
    spring->membersArranged = true;
    const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    // With no fan panel the old place is cleared, and springColumnSlots falls back to slot 0.
    spring->fanArrangedOrigin = fan ? std::optional(fan->origin()) : std::nullopt;
    room.registry.scheduleStackPersistence();
}

// True means the Spring is formed, even if it is folded and the call below recorded nothing.
bool SpringDock::fanBubbleMovedInSpring()
{
    if (!room.registry.stackBubbles().isSpringFormed())
        return false;
    fanBubbleMovedWithSpring();
    return true;
}

QList<SpringColumnSlot> SpringDock::springColumnSlots(const SpringDockLayout &layout)
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return {};
    const bool useHomes = SpringColumnSlots::usesArrangedHomes(layout, spring->membersArranged);
    QList<SpringColumnSlot> slots;
    int index = 0;
    if (FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
        fan && spring->includesFan) {
        const Point origin = useHomes && spring->fanArrangedOrigin ? *spring->fanArrangedOrigin
                                                                   : layout.slotOrigin(0);
        slots.append({fan, origin, {}});
        index = 1;
    }
    // The callbacks can outlive this call, so they hold the dock weakly and do nothing once it is
    // gone.
    const QPointer<SpringDock> self(this);
    for (const SpringMemberRef &member : spring->members()) {
        if (spring->pinnedMembers.contains(member))
            continue;
        StackBubblePanel *panel = springMemberBubblePanel(member);
        if (!panel)
            continue;
        // Bound to the stack object that shows the bubble, so the home lands on it.
        const SpringMemberRef shown =
            member.isStack() ? SpringMemberRef::stack(*springMemberStack(member)) : member;
        std::optional<Point> home;
        if (useHomes)
            home = shown.isStack() ? shown.stackObject()->bubbleOrigin
                                   : room.bubbles.rememberedOrigin(member.id());
        slots.append({panel, home.value_or(layout.slotOrigin(index)), [self, shown](Point at) {
                          if (self)
                              self->setSpringMemberOrigin(shown, at);
                      }});
        // Counts members with a home of their own as well, so a later one without keeps its usual
        // slot. With the fan in slot 0, A at its own home and B without one, B gets slot 2. Pinned
        // members and those without a panel take no number.
        ++index;
    }
    return slots;
}

bool SpringDock::isSpringAtTopEdge() const
{
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return false;
    const FanBubblePanel &anchor = *spring->panel;
    const std::optional<ScreenInfo> screen = room.registry.stackBubbles().screenForWindow(anchor);
    // A Spring whose anchor is on no known screen counts as away from the edge.
    return screen && SpringColumnSlots::isAnchorAtTopEdge(anchor.frame(), screen->visibleFrame,
                                                          spring->revealOnHover);
}
