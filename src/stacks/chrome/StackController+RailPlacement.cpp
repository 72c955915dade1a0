/*
 * Answers the rail's placement questions with fixed results: no anchor note, no eligible note, no
 * pile frame and no screen. Callers have to handle the empty optionals.
 */
#include "stacks/StackController.h"

#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "widgets/stackrail/StackActionRailPanel.h"

std::optional<QUuid> StackController::chooseActionRailAnchor(const NoteStack &,
                                                             const std::optional<QUuid> &) const
{
    return std::nullopt;
}

bool StackController::isEligibleRailAnchor(const QUuid &, const std::optional<QUuid> &,
                                           const NoteStack &) const
{
    return false;
}

std::optional<Rect> StackController::actionRailPileFrame(const NoteStack &) const
{
    return std::nullopt;
}

std::optional<ScreenInfo> StackController::screenForPile(const QUuid &, const Rect &) const
{
    return std::nullopt;
}

std::pair<Rect, bool> StackController::placeActionRail(StackActionRailPanel &rail, bool, bool,
                                                       const Rect &, const Rect &)
{
    // The rail stays put: its present frame and side come back, whatever flags and rectangles are
    // passed.
    return {rail.frame(), rail.displayedOnLeft()};
}
