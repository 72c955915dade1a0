/*
 * Supplies one shared do-nothing owner, created on the first call.
 */
#include "widgets/stackrail/StackActionRailOwner.h"

StackActionRailOwner &StackActionRailOwner::none()
{
    static StackActionRailOwner owner;
    return owner;
}
