#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"

bool StackController::isSpringMember(const SpringMemberRef &) const
{
    return false;
}
int StackController::liveSpringMemberCount() const
{
    return 0;
}
void StackController::showSpringFull() {}
void StackController::moveSpringToScreen(const ScreenInfo &, bool) {}
void StackController::dockCollapsedBubbleInSpring(const SpringMemberRef &, double) {}
void StackController::scheduleSpringAutoFormation(double) {}
void StackController::refreshSpringMembership() {}
void StackController::closeBubbleGap(Point, const ScreenInfo &) {}
