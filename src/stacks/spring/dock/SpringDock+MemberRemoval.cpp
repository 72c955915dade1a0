#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"

// A member leaves the Spring's column; its bubble stays where it stands, without the Spring's
// remove button. The last member's leaving ends the Spring.

void SpringDock::removeSpringMember(const SpringMemberRef &member)
{
    SpringController *spring = room.registry.springStateIfMade();
    if (!spring || !spring->exists())
        return;
    QList<SpringMemberRef> members = spring->members();
    // By identity: a stale stack object of the member's id is found too.
    const qsizetype index = members.indexOf(member);
    if (index < 0)
        return;
    interruptSpringMotion(true);
    members.removeAt(index);
    spring->setMembers(std::move(members));
    if (StackBubblePanel *panel = springMemberBubblePanel(member))
        panel->bubbleView().configureRemoveX(false, true);
    keepLiveSpringMembers(*spring);
}
