/*
 * Decides the selection a click leads to without changing anything itself. Clicks with Ctrl, Shift
 * or select mode go to the shared list rules; a plain click is settled here. The caller applies
 * the returned state, or schedules the collapse when the outcome asks for it.
 */
#include "library/cards/GridCardClick.h"

#include "model/library/LibraryListSelection.h"

#include <algorithm>

namespace GridCardClick {

namespace {

constexpr double gridCardCollapseMargin = 0.03;

} // namespace

Outcome clicked(const LibrarySelectionState &state, const QList<QUuid> &ids, const QUuid &id,
                LibraryClickModifiers modifiers, bool selectMode)
{
    const bool plain = !selectMode && !modifiers.testFlag(LibraryClickModifier::command) &&
                       !modifiers.testFlag(LibraryClickModifier::shift);
    if (!plain)
        return {LibraryListSelection::clicked(state, ids, id, modifiers, selectMode), false};
    // A card that is the whole selection already has nothing to narrow, hence at least two.
    if (state.selection.contains(id) && state.selection.size() >= 2)
        return {state, true};
    return {collapsed(id), false};
}

LibrarySelectionState collapsed(const QUuid &id)
{
    return {{id}, id};
}

Clock::Duration collapseDelay(double doubleClickIntervalSeconds)
{
    // A negative interval counts as 0; an interval of 0.5 s gives a delay of 0.53 s.
    return Clock::seconds(std::max(doubleClickIntervalSeconds, 0.0) + gridCardCollapseMargin);
}

std::optional<LibrarySelectionState> rightClicked(const LibrarySelectionState &state,
                                                  const QUuid &id)
{
    if (state.selection.contains(id))
        return std::nullopt;
    return collapsed(id);
}

} // namespace GridCardClick
