/*
 * Carries out the commands of the stack menus. A handler reads the id from its item and resolves
 * it to a stack at that moment, so a stale row does nothing. Most then hand over to the feature
 * that does the work; addNewNoteToStack runs longer, checking limits and geometry before it
 * creates a note and adds it to the pile.
 */
#include "stacks/StackController.h"

#include "model/note/NoteLimit.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace {

// Names this operation to the geometry guard in addNewNoteToStack.
const QString newNoteInStackEvent = QStringLiteral("new-note");

} // namespace

NoteStack *StackController::stackForMenuItem(const QAction &item) const
{
    // Null covers both an item without a readable id and an id whose stack is no longer live, so
    // callers need one test.
    const std::optional<QUuid> id = StackMenuItemData::idOf(item.data());
    return id ? liveStack(*id) : nullptr;
}

void StackController::actionNewNoteInStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        addNewNoteToStack(*stack);
}

void StackController::actionExpandStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        stackCollapsing().expandStack(*stack, true, true);
}

void StackController::actionToggleStackBubble(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        stackCollapsing().toggleStackCollapse(*stack);
}

void StackController::actionRenameStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        promptRenameStack(*stack);
}

void StackController::actionSaveStackBookmark(const QAction &item)
{
    // Saving needs the live stack; one gone since the menu opened makes the item stale, which
    // tells nothing, rather than a save that failed.
    const NoteStack *stack = stackForMenuItem(item);
    if (!stack)
        return;
    // The bookmark is saved by id together with the key note's undo stack, and an error is shown
    // to the user.
    if (const auto saved = savedStackCatalogue().saveStack(stack->id, windows.keyNoteUndoStack());
        !saved)
        presentStackUpdateError(saved.error());
}

void StackController::actionMakeFolder(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        saveStackToFolder(*stack);
}

void StackController::actionToggleCompress(const QAction &item)
{
    NoteStack *stack = stackForMenuItem(item);
    if (!stack)
        return;
    // The direction comes from the state at the time of the choice, not from the row's title, so a
    // menu left open while the stack changed still toggles correctly.
    if (stack->isCompressed)
        decompressStack(*stack, true);
    else
        compressStack(*stack, true);
}

void StackController::actionToggleStackGlue(const QAction &item)
{
    // The new value is the opposite of the stack's own flag. The row's check mark is not
    // consulted.
    if (NoteStack *stack = stackForMenuItem(item))
        setMembersGluedToDesktop(stack, !stack->membersGluedToDesktop);
}

void StackController::actionToggleStackFloat(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        setMembersFloatOnTop(stack, !stack->membersFloatOnTop);
}

void StackController::actionToggleStackAllSpaces(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        setMembersShowOnAllSpaces(stack, !stack->membersShowOnAllSpaces);
}

void StackController::actionUnstackAll(const QAction &item)
{
    // Held weakly because expanding can run code that destroys the stack, which is why it is
    // tested again before unstack.
    const QPointer<NoteStack> stack = stackForMenuItem(item);
    if (!stack)
        return;
    // A collapsed stack is expanded first, so that unstack is called after its bubble has been
    // opened.
    if (stack->isCollapsed)
        stackCollapsing().expandStack(*stack, true, true);
    if (stack)
        unstack(*stack);
}

void StackController::actionCloseStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        closeStack(*stack);
}

void StackController::actionClosePeekedNote(const QAction &item)
{
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note back in its pile, or in no stack any more, stays open.
    const NoteStack *stack = stackHolding(*noteID);
    if (stack && stack->peekedOutIDs.contains(*noteID))
        windows.closeNoteFromTitle(*noteID);
}

void StackController::actionRemovePeekedFromStack(const QAction &item)
{
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note no live stack holds any more is left as it is: its saved stacks are an edit the
    // user never saw in this menu.
    if (NoteStack *stack = stackHolding(*noteID))
        memberMoves().removeNoteFromStack(*noteID, *stack, false, false);
}

void StackController::addNewNoteToStack(NoteStack &stack)
{
    // Checked here as well as in the menu, because the retry below can arrive after the stack has
    // died or collapsed.
    if (!isLive(&stack) || stack.isCollapsed)
        return;
    // The limit counts all notes in the store, not those of this stack. The retry starts from the
    // top, so every check is made again after the prompt.
    if (windows.store().notes().size() >= noteLimit) {
        const QPointer<StackController> self(this);
        const QPointer<NoteStack> held(&stack);
        windows.presentNoteLimitPrompt([self, held] {
            if (self && held)
                self->addNewNoteToStack(*held);
        });
        return;
    }
    // With the limit at N, a stack counting N - 1 passes and one counting N gets the notice. The 1
    // is the number of notes being added.
    if (stackCapacityCount(stack) >= stackMemberLimit) {
        showStackCapacityNotice(stack, 1);
        return;
    }
    // Both must succeed before a note is created, so a refusal leaves no stray note behind. The
    // callback is empty, so no retry is handed to the guard.
    if (!StackWindowOrderingPolicy::foreignPresentationBlock(*this, memberWindows(stack),
                                                             {&stack}) ||
        !runGeometryTransition(stack, newNoteInStackEvent, {}))
        return;
    const std::optional<QUuid> front = stack.frontMemberID();
    // The new note takes the front member's window frame. Without a front member or its window
    // there is no place for it, and nothing is created.
    const std::optional<Rect> frame = front ? windows.noteWindowFrame(*front) : std::nullopt;
    if (!frame)
        return;

    NoteStore &store = windows.store();
    const QUuid noteID = store.createNote(*frame).id;
    // The default content is applied before the window opens.
    windows.applyDefaultNewNoteContent(noteID);
    const QPointer<NoteStack> held(&stack);
    // Opening a window can run other code, so the stack is tested again, for existence before
    // liveness. If a test fails, the note remains in the store without joining the pile.
    if (windows.openNoteWindowActivating(noteID, true) && windows.hasNoteWindow(noteID) && held &&
        isLive(held))
        addDroppedNote(noteID, *held, nullptr, *frame);
}
