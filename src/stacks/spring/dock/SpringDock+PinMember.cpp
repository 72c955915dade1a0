#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringController.h"

// A member pinned without a drag, as a reopened or absorbing stack asks: it shows at the origin
// given, or where it stands when keeping its place, and the unfolded column closes up behind it.
void SpringDock::pinSpringMember(const SpringMemberRef &member, Point origin, bool keepPlace)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->members().contains(member))
        return;
    if (!keepPlace)
        setSpringMemberOrigin(member, origin);
    if (!spring->pinnedMembers.contains(member))
        spring->pinnedMembers.append(member);
    applyDockedLook();
    showPinnedSpringMember(member);
    if (spring->exists() && !spring->isCollapsed)
        relayoutSpring();
}
