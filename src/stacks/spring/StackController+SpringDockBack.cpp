/*
 * Shows a pinned member's bubble at its resting place. The docking calls answer false, meaning
 * that no placement was completed and no bubble was docked back, and pinning leaves the member
 * unchanged.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "widgets/bubbles/StackBubblePanel.h"

// Skeleton: docking back and pinning come next.
bool StackController::completeSpringBubblePlacement(const std::optional<SpringMemberRef> &)
{
    return false;
}

bool StackController::finishSpringBubblePlacement(const SpringMemberRef &, bool)
{
    return false;
}

bool StackController::dockSpringBubbleBack(const SpringMemberRef &, qsizetype,
                                           const SpringBubblePlacementDrag &)
{
    return false;
}

void StackController::pinSpringBubbleToDesktop(const SpringMemberRef &) {}

// A pinned member's bubble shows at its own place.
void StackController::showPinnedSpringMember(const SpringMemberRef &member)
{
    StackBubblePanel *panel = springMemberBubblePanel(member);
    if (!panel)
        return;
    // The move comes before the panel is shown, so it does not appear at its old place first.
    // Without a resting origin the bubble still shows, where it last stood.
    if (const std::optional<Point> origin = springMemberRestingOrigin(member))
        panel->setOrigin(*origin);
    panel->setAlpha(1);
    panel->orderFront();
}
