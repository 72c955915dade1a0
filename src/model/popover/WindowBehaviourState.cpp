/*
 * Combines a pending glue choice with the stack's or the record's flags into what the toggles
 * show, and decides whether that choice still needs writing.
 */
#include "model/popover/WindowBehaviourState.h"

WindowBehaviourState WindowBehaviourState::resolve(std::optional<bool> pendingGlue,
                                                   const std::optional<StackWindowFlags> &stack,
                                                   const std::optional<RecordWindowFlags> &record)
{
    const RecordWindowFlags own = record.value_or(RecordWindowFlags{});
    WindowBehaviourState state;
    if (pendingGlue)
        state.glued = *pendingGlue;
    else
        state.glued = stack ? stack->membersGluedToDesktop : own.isGluedToDesktop;
    // Tested after glue is settled, so a pending false lets the stored float flag show again even
    // if the stored glue is on.
    if (!state.glued)
        state.floating = stack ? stack->membersFloatOnTop : own.isFloating;
    state.allDesktops = stack ? stack->membersShowOnAllSpaces : own.showsOnAllSpaces;
    return state;
}

std::optional<bool> pendingGlueToCommit(std::optional<bool> pendingGlue, bool storedGlued)
{
    if (!pendingGlue || *pendingGlue == storedGlued)
        return std::nullopt;
    return pendingGlue;
}
