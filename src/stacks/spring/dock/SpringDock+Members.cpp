#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"

#include <algorithm>

// The Spring remembers its members by ref; a ref goes stale when the note's bubble is taken
// down, the note joins a stack, the stack expands or is replaced by another object of its id.
// Every Spring operation works on the live form of its members.

namespace {

// Stack refs of one id are one member, yet only the very object counts as unchanged.
bool sameObject(const SpringMemberRef &a, const SpringMemberRef &b)
{
    return a == b && a.stackObject() == b.stackObject();
}

bool sameObjects(const QList<SpringMemberRef> &a, const QList<SpringMemberRef> &b)
{
    return std::ranges::equal(a, b, sameObject);
}

} // namespace

// The ref's own object while it has a bubble, else the first live stack of the same id that has
// one.
NoteStack *SpringDock::springMemberStack(const SpringMemberRef &member) const
{
    NoteStack *own = member.stackObject();
    if (own && own->bubblePanel)
        return own;
    const auto found = std::ranges::find_if(room.stacks, [&member](const NoteStack *stack) {
        return stack->id == member.id() && stack->bubblePanel;
    });
    return found == room.stacks.cend() ? nullptr : *found;
}

std::optional<SpringMemberRef> SpringDock::liveSpringRef(const SpringMemberRef &member) const
{
    if (member.isStack()) {
        NoteStack *stack = springMemberStack(member);
        return stack ? std::optional(SpringMemberRef::stack(*stack)) : std::nullopt;
    }
    if (!room.bubbles.noteBubblePanels.value(member.id()))
        return std::nullopt;
    // A note in a stack is represented by the stack, never by itself.
    const bool stacked = std::ranges::any_of(room.stacks, [&member](const NoteStack *stack) {
        return stack->orderedNoteIDs.contains(member.id());
    });
    return stacked ? std::nullopt : std::optional(member);
}

StackBubblePanel *SpringDock::springMemberBubblePanel(const SpringMemberRef &member) const
{
    if (member.isStack()) {
        const NoteStack *stack = springMemberStack(member);
        return stack ? stack->bubblePanel.data() : nullptr;
    }
    return room.bubbles.noteBubblePanels.value(member.id());
}

QList<SpringMemberRef> SpringDock::liveSpringMembers() const
{
    QList<SpringMemberRef> live;
    const SpringController *spring = room.registry.springStateIfMade();
    if (!spring)
        return live;
    for (const SpringMemberRef &member : spring->members()) {
        // The first ref of an identity wins; its live form binds a stack to its live object.
        const std::optional<SpringMemberRef> resolved = liveSpringRef(member);
        if (resolved && !live.contains(*resolved))
            live.append(*resolved);
    }
    return live;
}

int SpringDock::liveSpringMemberCount() const
{
    return int(liveSpringMembers().size());
}

bool SpringDock::isSpringShown()
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return false;
    const QList<SpringMemberRef> live = liveSpringMembers();
    if (!sameObjects(spring->members(), live)) {
        // Motion of the old column is stale now.
        ++spring->motionGeneration;
        spring->setMembers(live);
        if (spring->isCollapsed) {
            const Point anchor = spring->panel->origin();
            for (const SpringColumnPanel &panel : springColumnPanels())
                panel.park(anchor);
        } else {
            relayoutSpring();
        }
    }
    if (live.isEmpty()) {
        dissolveSpring(true);
        return false;
    }
    return true;
}

bool SpringDock::isSpringMember(const SpringMemberRef &member) const
{
    const SpringController *spring = room.registry.springStateIfMade();
    return spring && spring->exists() && spring->members().contains(member) &&
           liveSpringRef(member);
}
