/*
 * Gives the rail its place in the window order: against the anchor member's window as a rule, or
 * below a peeked-out note when the layer policy names one. The result tells whether the ordering
 * worked; on false the reveal takes the rail off the screen again.
 */
#include "stacks/chrome/StackActionRails.h"

#include "model/stacks/StackActionRailLayerPolicy.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/StackActionRailsPeers.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"

bool StackActionRails::orderActionRail(StackActionRailPanel &rail, QWidget &anchorWindow,
                                       NoteStack &stack)
{
    // Ordered as a window of its own, not carried by a member's.
    ChromePanelUpkeep::detachUnlessParentIs(rail);

    // The policy gets the peeked-out notes twice, once in full and once narrowed to those visible
    // on the active desktop. A note that is hidden or on another desktop is missing from the
    // second set.
    QSet<QUuid> visible;
    for (const QUuid &noteID : std::as_const(stack.peekedOutIDs)) {
        if (room.windows.hasNoteWindow(noteID) && room.windows.isNoteWindowVisible(noteID) &&
            room.windows.isNoteWindowOnActiveDesktop(noteID))
            visible.insert(noteID);
    }
    const StackActionRailLayerPolicy::Placement placement =
        StackActionRailLayerPolicy::placement(stack.peekedOutIDs, visible);
    if (!placement.belowEditNote)
        return room.registry.stackZOrder().orderStackWindow(rail, true, anchorWindow, &stack,
                                                            nullptr);
    QWidget *editNote = room.windows.noteWindowWidget(*placement.belowEditNote);
    // A named note without a window widget makes the ordering fail; there is no falling back to
    // the anchor.
    return editNote &&
           room.registry.stackZOrder().orderStackWindow(rail, false, *editNote, &stack, nullptr);
}
