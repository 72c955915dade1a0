#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"

#include <algorithm>

// Notes or a stack absorbed into another stack no longer stand for a bubble of their own. The
// receiving stack's bubble stands for them in the column, so at most one ref comes in for the
// ones that leave and the column never grows.
void SpringDock::replaceSpringMembersWithStack(const QList<SpringMemberRef> &absorbed,
                                               const SpringMemberRef &stackRef)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    const QList<SpringMemberRef> before = spring->members();
    const auto isAbsorbed = [&absorbed](const SpringMemberRef &ref) {
        return absorbed.contains(ref);
    };
    const auto firstAbsorbed = std::ranges::find_if(before, isAbsorbed);
    if (firstAbsorbed == before.cend())
        return;
    interruptSpringMotion(true);

    // A stack already in the column keeps its own pin state.
    const bool wasPinned = !before.contains(stackRef) &&
                           std::ranges::any_of(absorbed, [spring](const SpringMemberRef &ref) {
                               return spring->pinnedMembers.contains(ref);
                           });
    const qsizetype first = firstAbsorbed - before.cbegin();

    QList<SpringMemberRef> members = before;
    members.removeIf(isAbsorbed);
    if (const std::optional<SpringMemberRef> live = liveSpringRef(stackRef);
        live && !members.contains(*live))
        members.insert(std::min(first, members.size()), *live);
    spring->setMembers(std::move(members));

    // The stack's ref is live when it took a place: pinning and parking it before the pruning
    // below changes nothing the pruning keeps.
    const std::optional<SpringMemberRef> live = liveSpringRef(stackRef);
    if (wasPinned && live)
        pinSpringMember(*live, {}, true);
    // A folded Spring keeps the stack's bubble waiting in its anchor.
    if (spring->isCollapsed && live && !spring->pinnedMembers.contains(*live)) {
        if (StackBubblePanel *panel = springMemberBubblePanel(*live)) {
            panel->setAlpha(1);
            panel->setOrigin(spring->panel->origin());
            panel->orderOut();
        }
    }
    keepLiveSpringMembers(*spring);
}
