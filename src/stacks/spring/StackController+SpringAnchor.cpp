/*
 * Answers where a Spring would form: the screen is springScreen() whatever members are passed, and
 * the origin is a default Point for any screen. The overload without a screen goes through the
 * other one, so both give the same answer.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"

void StackController::formSpring(bool, bool, Point) {}
ScreenInfo StackController::springFormationScreen(const QList<SpringMemberRef> &, bool) const
{
    return springScreen();
}
Point StackController::springFormationOrigin(const ScreenInfo &) const
{
    return {};
}
Point StackController::springFormationOrigin() const
{
    return springFormationOrigin(springScreen());
}
void StackController::placeFanBubbleInSpring() {}
