/*
 * Takes the pending choice off the host first, then writes it through applyGlue if it still has a
 * target and changes something.
 */
#include "popover/actions/PendingGlueCommit.h"

#include "popover/actions/NotePopoverHostPending.h"

void applyPendingGlueNow(NotePopoverHostPending &host, const PopoverSnapshot &snapshot)
{
    if (!snapshot.pendingGlue)
        return;
    host.removePendingGlue(snapshot.noteID);
    // A note deleted meanwhile has nothing to glue.
    if (!snapshot.stack && !snapshot.record)
        return;
    // For a stacked note the stack's flag counts and the record's is ignored.
    const bool stored = snapshot.stack ? snapshot.stack->membersGluedToDesktop
                                       : snapshot.record->isGluedToDesktop;
    if (const std::optional<bool> glued = pendingGlueToCommit(snapshot.pendingGlue, stored))
        host.applyGlue(snapshot.noteID, *glued);
}
