/*
 * Turns a press on a member's strip into a custom-sort tap, a title edit, a compress or
 * decompress, a peek, or a gesture that may become a drag. memberStripPressed settles what must
 * happen at once and leaves the rest to trackMemberPress, with callbacks for the tap and the long
 * press. Those run later, so they hold guarded pointers and check the stack again before acting.
 * stripAccessibilityPress has no gesture to wait for and acts directly.
 */
#include "stacks/press/MemberPresses.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

namespace {

// A tap or long press acts only while the note still belongs to the stack pressed.
bool stillOwns(const QPointer<MemberPresses> &presses, const QPointer<NoteStack> &stack,
               const QUuid &noteID)
{
    return presses && stack && presses->room.registry.stackHolding(noteID) == stack.data();
}

} // namespace

void MemberPresses::memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount)
{
    // Settling a frozen drag can change who belongs to the stack, so membership is asked after it;
    // the order of the two tests matters.
    if (!room.registry.stackDrag().flushFrozenDragSettle(stack) ||
        room.registry.stackHolding(noteID) != &stack)
        return;
    if (room.registry.customSortSession().customSortTap(noteID, stack))
        return;
    // A second click leaves the first click's waiting tap alone here; the double-click cases below
    // cancel it where they act.
    if (clickCount < 2)
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
    if (room.registry.stackZOrder().hasFlightsOtherThanLifts(stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        room.registry.stackZOrder().raiseStackFront(stack, true);
    const Point pointer = room.windows.pointerLocation();
    const bool onTitle = pressIsOnMemberTitle(noteID, pointer);
    // Tested before the compressed case, so a double click edits the title in either state. In a
    // compressed stack onTitle is true just for column heads.
    if (clickCount >= 2 && onTitle) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        room.registry.stackTitleEditing().beginMemberTitleEditing(
            noteID, stack, {.location = pointer, .clickCount = clickCount});
        return;
    }
    const QPointer<MemberPresses> self(this);
    const QPointer<NoteStack> pressed(&stack);
    if (stack.isCompressed) {
        // Here a second click means something else only on the title text, so only there does the
        // tap wait for it.
        trackMemberPress(
            noteID, stack, pointer,
            {.allowsStackDrag = true, .defersTap = onTitle, .pressOnTitleText = onTitle}, {},
            [self, pressed, noteID] {
                // Asked again because the stack may have been opened between the press and this
                // tap.
                if (stillOwns(self, pressed, noteID) && pressed->isCompressed &&
                    self->room.registry.stackTitleTaps().isFreshStackTap())
                    self->room.registry.stackCompression().decompressStack(*pressed, true);
            });
        return;
    }
    if (clickCount >= 2) {
        room.registry.stackTitleTaps().cancelPendingStackTitleTap();
        // The second click of a double click does not compress again.
        if (room.registry.stackTitleTaps().isFreshStackTap())
            room.registry.stackCompression().compressStack(stack, true);
        return;
    }
    // In an open stack a second click anywhere on the strip compresses or edits, so the peek is
    // deferred wherever the press landed.
    trackMemberPress(
        noteID, stack, pointer,
        {.allowsStackDrag = true,
         .showsPressFeedback = true,
         .defersTap = true,
         .pressOnTitleText = onTitle},
        [self, pressed, noteID](NoteStack &) {
            return stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                   self->room.registry.customSortSession().beginCustomSort(*pressed);
        },
        [self, pressed, noteID] {
            if (stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                !self->room.registry.stackZOrder().hasFlightsOtherThanLifts(*pressed))
                self->room.registry.memberPeeks().peekMemberOut(noteID, *pressed, true);
        });
}

void MemberPresses::stripAccessibilityPress(const QUuid &noteID, NoteStack &stack)
{
    // The caller may hold an old note ID; one the stack no longer lists is ignored.
    if (!stack.orderedNoteIDs.contains(noteID) ||
        room.registry.customSortSession().customSortTap(noteID, stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        room.registry.stackZOrder().raiseStackFront(stack, true);
    if (stack.isCompressed)
        room.registry.stackCompression().decompressStack(stack, true);
    else
        room.registry.memberPeeks().peekMemberOut(noteID, stack, true);
}
