#include "stacks/press/MemberPresses.h"

#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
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
    return presses && stack && presses->registry.stackHolding(noteID) == stack.data();
}

} // namespace

void MemberPresses::memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount)
{
    if (!registry.stackDrag().flushFrozenDragSettle(stack) ||
        registry.stackHolding(noteID) != &stack)
        return;
    if (registry.customSortSession().customSortTap(noteID, stack))
        return;
    if (clickCount < 2)
        registry.stackTitleTaps().cancelPendingStackTitleTap();
    if (registry.stackZOrder().hasFlightsOtherThanLifts(stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        registry.stackZOrder().raiseStackFront(stack, true);
    const Point pointer = windows.pointerLocation();
    const bool onTitle = pressIsOnMemberTitle(noteID, pointer);
    if (clickCount >= 2 && onTitle) {
        registry.stackTitleTaps().cancelPendingStackTitleTap();
        registry.stackTitleEditing().beginMemberTitleEditing(
            noteID, stack, {.location = pointer, .clickCount = clickCount});
        return;
    }
    const QPointer<MemberPresses> self(this);
    const QPointer<NoteStack> pressed(&stack);
    if (stack.isCompressed) {
        trackMemberPress(
            noteID, stack, pointer,
            {.allowsStackDrag = true, .defersTap = onTitle, .pressOnTitleText = onTitle}, {},
            [self, pressed, noteID] {
                if (stillOwns(self, pressed, noteID) && pressed->isCompressed &&
                    self->registry.stackTitleTaps().isFreshStackTap())
                    self->registry.stackCompression().decompressStack(*pressed, true);
            });
        return;
    }
    if (clickCount >= 2) {
        registry.stackTitleTaps().cancelPendingStackTitleTap();
        // The second click of a double click does not compress again.
        if (registry.stackTitleTaps().isFreshStackTap())
            registry.stackCompression().compressStack(stack, true);
        return;
    }
    trackMemberPress(
        noteID, stack, pointer,
        {.allowsStackDrag = true,
         .showsPressFeedback = true,
         .defersTap = true,
         .pressOnTitleText = onTitle},
        [self, pressed, noteID](NoteStack &) {
            return stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                   self->registry.customSortSession().beginCustomSort(*pressed);
        },
        [self, pressed, noteID] {
            if (stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                !self->registry.stackZOrder().hasFlightsOtherThanLifts(*pressed))
                self->registry.memberPeeks().peekMemberOut(noteID, *pressed, true);
        });
}

void MemberPresses::stripAccessibilityPress(const QUuid &noteID, NoteStack &stack)
{
    if (!stack.orderedNoteIDs.contains(noteID) ||
        registry.customSortSession().customSortTap(noteID, stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        registry.stackZOrder().raiseStackFront(stack, true);
    if (stack.isCompressed)
        registry.stackCompression().decompressStack(stack, true);
    else
        registry.memberPeeks().peekMemberOut(noteID, stack, true);
}
