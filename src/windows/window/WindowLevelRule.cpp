/*
 * Works out a note window's placement and collection bits from records and flags. Nothing here
 * touches a window: each function returns a value for its caller to apply.
 */
#include "windows/window/WindowLevelRule.h"

#include "model/note/record/NoteRecord.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/services/StackMemberPlacement.h"

namespace WindowLevelRule {

using namespace CollectionBehavior;

Placement placement(const NoteRecord &record, const std::optional<StackMemberPlacement> &member)
{
    if (!member) {
        // Glued wins over floating: a record with both set gives floating false and sendToBack
        // true.
        if (record.isGluedToDesktop)
            return {false, record.showsOnAllSpaces, true};
        return {record.isFloating, record.showsOnAllSpaces, false};
    }
    // Tested before the glued flag, so a member that is peeked out is not sent to the back even
    // when its stack is glued.
    if (member->peekedOut) {
        // Out at a screen side it floats only while it follows the user everywhere.
        if (member->membersShowOnAllDesktops)
            return {member->membersFloatOnTop, true, false};
        return {};
    }
    if (member->membersGluedToDesktop)
        return {false, member->membersShowOnAllDesktops, true};
    return {member->membersFloatOnTop, member->membersShowOnAllDesktops, false};
}

quint64 collectionBehavior(quint64 current, bool onAllDesktops, bool reminderSurfacingActive)
{
    if (onAllDesktops) {
        // Joining every desktop and following the active one exclude each other.
        const quint64 joined = updated(current, canJoinAllSpaces, 0);
        return updated(joined, fullScreenAuxiliary | canJoinAllApplications,
                       fullScreenPrimary | fullScreenNone | primary | auxiliary);
    }
    const quint64 left = current & ~canJoinAllSpaces;
    if (reminderSurfacingActive)
        return left;
    // Clears the two bits that joining inserted. Those that joining removed, such as
    // fullScreenPrimary, are not put back.
    return left & ~(fullScreenAuxiliary | canJoinAllApplications);
}

quint64 popoverCollectionBehavior(quint64 popover, quint64 noteWindow)
{
    constexpr quint64 followed = canJoinAllSpaces | fullScreenAuxiliary | canJoinAllApplications;
    // Copies the three bits both ways: one the note window lacks is cleared from the popover. The
    // steps below then drop the popover's own bits that conflict with a bit it has just taken.
    quint64 result = (popover & ~followed) | (noteWindow & followed);
    if (noteWindow & canJoinAllSpaces)
        result &= ~moveToActiveSpace;
    if (noteWindow & canJoinAllApplications)
        result &= ~(primary | auxiliary);
    if (noteWindow & fullScreenAuxiliary)
        result &= ~(fullScreenPrimary | fullScreenNone);
    return result;
}

} // namespace WindowLevelRule
