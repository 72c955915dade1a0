/*
 * Carries out the stack menu's commands. A handler reads the ID stored in the menu item, finds the
 * live stack or the stack holding the note, and passes the work to the part of the registry
 * responsible for it. An item whose target has gone does nothing. Adding a note is the longest
 * path: it passes the limits and window checks first, creates the note, opens its window and only
 * then joins it to the stack. Calls that may destroy the stack are followed by a check through a
 * guarded pointer.
 */
#include "stacks/actions/StackMenus.h"

#include "model/note/NoteLimit.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/StackUpdateErrorAlert.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/ordering/StackWindowOrderingPolicy.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/settings/StackWindowSettings.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/MemberTitleCloses.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace {

const QString newNoteInStackEvent = QStringLiteral("new-note");

} // namespace

// Gives null both for an item whose data holds no ID and for an ID with no live stack, so callers
// need a single null test. The lookup is made when the command runs, because the stack may have
// gone since the menu was built.
NoteStack *StackMenus::stackForMenuItem(const QAction &item) const
{
    const std::optional<QUuid> id = StackMenuItemData::idOf(item.data());
    return id ? room.registry.liveStack(*id) : nullptr;
}

void StackMenus::actionNewNoteInStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        addNewNoteToStack(*stack);
}

void StackMenus::actionExpandStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackCollapsing().expandStack(*stack, true, true);
}

void StackMenus::actionToggleStackBubble(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackCollapsing().toggleStackCollapse(*stack);
}

void StackMenus::actionRenameStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        promptRenameStack(*stack);
}

void StackMenus::actionSaveStackBookmark(const QAction &item)
{
    // Saving needs the live stack; one gone since the menu opened makes the item stale, which
    // tells nothing, rather than a save that failed.
    const NoteStack *stack = stackForMenuItem(item);
    if (!stack)
        return;
    // The stack is passed on by ID, and the key note's undo stack goes along with it. An error is
    // shown only when the save itself was tried and failed.
    if (const auto saved = room.registry.savedStackCatalogue().saveStack(
            stack->id, room.windows.keyNoteUndoStack());
        !saved)
        presentStackUpdateError(saved.error());
}

void StackMenus::actionMakeFolder(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.arrangeCommands().saveStackToFolder(*stack);
}

void StackMenus::actionToggleCompress(const QAction &item)
{
    // The direction is chosen from the stack's state when the command runs, not from what the menu
    // showed when it was built.
    NoteStack *stack = stackForMenuItem(item);
    if (!stack)
        return;
    if (stack->isCompressed)
        room.registry.stackCompression().decompressStack(*stack, true);
    else
        room.registry.stackCompression().compressStack(*stack, true);
}

void StackMenus::actionToggleStackGlue(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackWindowSettings().setMembersGluedToDesktop(stack,
                                                                     !stack->membersGluedToDesktop);
}

void StackMenus::actionToggleStackFloat(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackWindowSettings().setMembersFloatOnTop(stack, !stack->membersFloatOnTop);
}

void StackMenus::actionToggleStackAllSpaces(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.stackWindowSettings().setMembersShowOnAllSpaces(
            stack, !stack->membersShowOnAllSpaces);
}

void StackMenus::actionUnstackAll(const QAction &item)
{
    // Expanding may end the stack's life, so the pointer is a guarded one and is tested again
    // before unstacking. A stack that was not collapsed goes straight to the unstacking.
    const QPointer<NoteStack> stack = stackForMenuItem(item);
    if (!stack)
        return;
    if (stack->isCollapsed)
        room.registry.stackCollapsing().expandStack(*stack, true, true);
    if (stack)
        room.registry.arrangeCommands().unstack(*stack);
}

void StackMenus::actionCloseStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        room.registry.savedStackOpening().closeStack(*stack);
}

void StackMenus::actionClosePeekedNote(const QAction &item)
{
    // Here the item's data is the ID of a note, not of a stack, so the stack is found through the
    // note it holds.
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note back in its pile, or in no stack any more, stays open.
    const NoteStack *stack = room.registry.stackHolding(*noteID);
    if (stack && stack->peekedOutIDs.contains(*noteID))
        room.windows.titleCloses().closeNoteFromTitle(*noteID);
}

void StackMenus::actionRemovePeekedFromStack(const QAction &item)
{
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note no live stack holds any more is left as it is: its saved stacks are an edit the
    // user never saw in this menu.
    if (NoteStack *stack = room.registry.stackHolding(*noteID))
        room.registry.memberMoves().removeNoteFromStack(*noteID, *stack, false, false);
}

// A collapsed stack, or one that is no longer live, takes no new note. The checks run before the
// note is created, so a refusal by one of them leaves nothing behind in the store.
void StackMenus::addNewNoteToStack(NoteStack &stack)
{
    if (!room.registry.isLive(&stack) || stack.isCollapsed)
        return;
    // Reaching the limit exactly already counts as full. The prompt's callback runs this whole
    // method again, so the note count, the stack's capacity and the window checks are all judged
    // afresh.
    if (room.windows.store().notes().size() >= noteLimit) {
        const QPointer<StackMenus> self(this);
        const QPointer<NoteStack> held(&stack);
        room.windows.presentNoteLimitPrompt([self, held] {
            if (self && held)
                self->addNewNoteToStack(*held);
        });
        return;
    }
    if (room.registry.stackDrops().stackCapacityCount(stack) >= stackMemberLimit) {
        room.registry.stackDrops().showStackCapacityNotice(stack, 1);
        return;
    }
    // The order matters: the window check comes first, so no geometry transition is asked for when
    // that check already says no. The empty callback means the command is not repeated later.
    if (!StackWindowOrderingPolicy::foreignPresentationBlock(
            room.registry.stackZOrder(), room.registry.stackZOrder().memberWindows(stack),
            {&stack}) ||
        !room.registry.geometryGuard().runGeometryTransition(stack, newNoteInStackEvent, {}))
        return;
    // The new note takes the front member's frame. It is looked up before the note is created,
    // because without a frame there is nowhere to place it.
    const std::optional<QUuid> front = stack.frontMemberID();
    const std::optional<Rect> frame = front ? room.windows.noteWindowFrame(*front) : std::nullopt;
    if (!frame)
        return;

    NoteStore &store = room.windows.store();
    const QUuid noteID = store.createNote(*frame).id;
    room.windows.applyDefaultNewNoteContent(noteID);
    // Opening and activating a window may change the stack, so it is held by a guarded pointer and
    // must still be live afterwards. The note joins only if its window really exists; the note
    // itself has been created by then either way.
    const QPointer<NoteStack> held(&stack);
    if (room.windows.openNoteWindowActivating(noteID, true) && room.windows.hasNoteWindow(noteID) &&
        held && room.registry.isLive(held))
        room.registry.stackDrops().addDroppedNote(noteID, *held, nullptr, *frame);
}
