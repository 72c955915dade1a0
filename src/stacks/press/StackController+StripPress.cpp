#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QGuiApplication>

namespace {

bool isApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

// A tap or long press acts only while the note still belongs to the stack pressed.
bool stillOwns(const QPointer<StackController> &controller, const QPointer<NoteStack> &stack,
               const QUuid &noteID)
{
    return controller && stack && controller->stackHolding(noteID) == stack.data();
}

} // namespace

void StackController::memberStripPressed(const QUuid &noteID, NoteStack &stack, int clickCount)
{
    if (!flushFrozenDragSettle(stack) || stackHolding(noteID) != &stack)
        return;
    if (customSortTap(noteID, stack))
        return;
    if (clickCount < 2)
        cancelPendingStackTitleTap();
    if (hasFlightsOtherThanLifts(stack))
        return;
    if (!isApplicationActive() || isPileFrontObscured(stack))
        raiseStackFront(stack, true);
    const Point pointer = windows.pointerLocation();
    const bool onTitle = pressIsOnMemberTitle(noteID, pointer);
    if (clickCount >= 2 && onTitle) {
        cancelPendingStackTitleTap();
        beginMemberTitleEditing(noteID, stack, {.location = pointer, .clickCount = clickCount});
        return;
    }
    const QPointer<StackController> self(this);
    const QPointer<NoteStack> pressed(&stack);
    if (stack.isCompressed) {
        trackMemberPress(noteID, stack,
                         {.allowsStackDrag = true, .defersTap = onTitle, .pressOnTitleText = onTitle},
                         {}, [self, pressed, noteID] {
                             if (stillOwns(self, pressed, noteID) && pressed->isCompressed &&
                                 self->isFreshStackTap())
                                 self->decompressStack(*pressed, true);
                         });
        return;
    }
    if (clickCount >= 2) {
        cancelPendingStackTitleTap();
        // The second click of a double click does not compress again.
        if (isFreshStackTap())
            compressStack(stack, true);
        return;
    }
    trackMemberPress(
        noteID, stack,
        {.allowsStackDrag = true, .showsPressFeedback = true, .defersTap = true,
         .pressOnTitleText = onTitle},
        [self, pressed, noteID](NoteStack &) {
            return stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                   self->beginCustomSort(*pressed);
        },
        [self, pressed, noteID] {
            if (stillOwns(self, pressed, noteID) && !pressed->peekedOutIDs.contains(noteID) &&
                !self->hasFlightsOtherThanLifts(*pressed))
                self->performPeekOut(noteID, *pressed, true);
        });
}

void StackController::stripAccessibilityPress(const QUuid &noteID, NoteStack &stack)
{
    if (!stack.orderedNoteIDs.contains(noteID) || customSortTap(noteID, stack))
        return;
    if (!isApplicationActive() || isPileFrontObscured(stack))
        raiseStackFront(stack, true);
    if (stack.isCompressed)
        decompressStack(stack, true);
    else
        performPeekOut(noteID, stack, true);
}

// Until the press tracker, the pile hit tests, peeking and custom sort arrive: no tracking,
// nothing covers the pile, no title text under a press, nothing to peek, no custom sort.
void StackController::trackMemberPress(const QUuid &, NoteStack &, MemberPressSettings,
                                       std::function<bool(NoteStack &)>, std::function<void()>)
{
}
bool StackController::isPileFrontObscured(const NoteStack &) const
{
    return false;
}
bool StackController::pressIsOnMemberTitle(const QUuid &, const Point &)
{
    return false;
}
void StackController::performPeekOut(const QUuid &, NoteStack &, bool) {}
bool StackController::beginCustomSort(NoteStack &)
{
    return false;
}
bool StackController::customSortTap(const QUuid &, NoteStack &)
{
    return false;
}
