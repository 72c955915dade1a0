/*
 * Finds no screen for the rail and never counts the pointer as at its screen edge or in its zone,
 * wherever it is.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "widgets/stackrail/StackActionRailPanel.h"

std::optional<ScreenInfo> StackController::screenOfActionRail(const StackActionRailPanel &,
                                                              const std::optional<Rect> &) const
{
    return std::nullopt;
}

bool StackController::isPointerAtRailScreenEdge(const StackActionRailPanel &, Point) const
{
    return false;
}

bool StackController::isPointerInRailZone(const StackActionRailPanel &, Point) const
{
    return false;
}
