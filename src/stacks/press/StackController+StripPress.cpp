/*
 * Turns a press on a member's strip into an action on its stack. The early exits come first, then
 * title editing on a double click, and only then the split between a compressed stack and a pile.
 * What cannot be decided at once goes to trackMemberPress with callbacks, which check ownership
 * again because they run after this press has returned. The accessibility press has no gesture to
 * follow and acts directly.
 */
#include "stacks/StackController.h"

#include "stacks/NoteStack.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/peek/MemberPeeks.h"
#include "windows/services/StackWindowServices.h"

namespace {

// A tap or long press acts only while the note still belongs to the stack pressed.
bool stillOwns(const QPointer<StackController> &controller, const QPointer<NoteStack> &stack,
               const QUuid &noteID)
{
    return controller && stack && controller->stackHolding(noteID) == stack.data();
}

} // namespace

void StackController::memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount)
{
    // Membership is tested after the flush, so the rest works with the stack as the flush left it.
    if (!stackDrag().flushFrozenDragSettle(stack) || stackHolding(noteID) != &stack)
        return;
    if (customSortTap(noteID, stack))
        return;
    // A first click drops a tap left waiting by an earlier press; a second click leaves that to
    // the double-click branches below.
    if (clickCount < 2)
        cancelPendingStackTitleTap();
    if (hasFlightsOtherThanLifts(stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        raiseStackFront(stack, true);
    const Point pointer = windows.pointerLocation();
    const bool onTitle = pressIsOnMemberTitle(noteID, pointer);
    if (clickCount >= 2 && onTitle) {
        cancelPendingStackTitleTap();
        stackTitleEditing().beginMemberTitleEditing(
            noteID, stack, {.location = pointer, .clickCount = clickCount});
        return;
    }
    const QPointer<StackController> self(this);
    const QPointer<NoteStack> pressed(&stack);
    if (stack.isCompressed) {
        // On the title text the tap waits, since a second click would edit the title; elsewhere
        // the stack decompresses on release.
        trackMemberPress(noteID, stack, pointer,
                         {.allowsStackDrag = true, .defersTap = onTitle, .pressOnTitleText = onTitle},
                         {}, [self, pressed, noteID] {
                             if (stillOwns(self, pressed, noteID) && pressed->isCompressed &&
                                 self->isFreshStackTap())
                                 self->decompressStack(*pressed, true);
                         });
        return;
    }
    // A double click off the title of a compressed stack can end up here: its first tap has
    // already decompressed the stack, so the second click must not undo that.
    if (clickCount >= 2) {
        cancelPendingStackTitleTap();
        // The second click of a double click does not compress again.
        if (isFreshStackTap())
            compressStack(stack, true);
        return;
    }
    trackMemberPress(
        noteID, stack, pointer,
        {.allowsStackDrag = true, .showsPressFeedback = true, .defersTap = true,
         .pressOnTitleText = onTitle},
        [self, pressed, noteID](NoteStack &) {
            // Returning false leaves the press undecided, so its release can still count as a tap.
            return stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                   self->beginCustomSort(*pressed);
        },
        [self, pressed, noteID] {
            if (stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                !self->hasFlightsOtherThanLifts(*pressed))
                self->memberPeeks().peekMemberOut(noteID, *pressed, true);
        });
}

void StackController::stripAccessibilityPress(const QUuid &noteID, NoteStack &stack)
{
    if (!stack.orderedNoteIDs.contains(noteID) || customSortTap(noteID, stack))
        return;
    if (!applicationHoldsKeyboard() || isPileFrontObscured(stack))
        raiseStackFront(stack, true);
    if (stack.isCompressed)
        decompressStack(stack, true);
    else
        memberPeeks().peekMemberOut(noteID, stack, true);
}
