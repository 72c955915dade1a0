#include "stacks/actions/StackMenus.h"

#include "model/note/NoteLimit.h"
#include "model/stacks/StackLimits.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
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

#include <QtCore/QPointer>
#include <QtGui/QAction>

namespace {

const QString newNoteInStackEvent = QStringLiteral("new-note");

} // namespace

NoteStack *StackMenus::stackForMenuItem(const QAction &item) const
{
    const std::optional<QUuid> id = StackMenuItemData::idOf(item.data());
    return id ? registry.liveStack(*id) : nullptr;
}

void StackMenus::actionNewNoteInStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        addNewNoteToStack(*stack);
}

void StackMenus::actionExpandStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.stackCollapsing().expandStack(*stack, true, true);
}

void StackMenus::actionToggleStackBubble(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.stackCollapsing().toggleStackCollapse(*stack);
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
    if (const auto saved =
            registry.savedStackCatalogue().saveStack(stack->id, windows.keyNoteUndoStack());
        !saved)
        presentStackUpdateError(saved.error());
}

void StackMenus::actionMakeFolder(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.arrangeCommands().saveStackToFolder(*stack);
}

void StackMenus::actionToggleCompress(const QAction &item)
{
    NoteStack *stack = stackForMenuItem(item);
    if (!stack)
        return;
    if (stack->isCompressed)
        registry.stackCompression().decompressStack(*stack, true);
    else
        registry.stackCompression().compressStack(*stack, true);
}

void StackMenus::actionToggleStackGlue(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.stackWindowSettings().setMembersGluedToDesktop(stack,
                                                                !stack->membersGluedToDesktop);
}

void StackMenus::actionToggleStackFloat(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.stackWindowSettings().setMembersFloatOnTop(stack, !stack->membersFloatOnTop);
}

void StackMenus::actionToggleStackAllSpaces(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.stackWindowSettings().setMembersShowOnAllSpaces(stack,
                                                                 !stack->membersShowOnAllSpaces);
}

void StackMenus::actionUnstackAll(const QAction &item)
{
    const QPointer<NoteStack> stack = stackForMenuItem(item);
    if (!stack)
        return;
    if (stack->isCollapsed)
        registry.stackCollapsing().expandStack(*stack, true, true);
    if (stack)
        registry.arrangeCommands().unstack(*stack);
}

void StackMenus::actionCloseStack(const QAction &item)
{
    if (NoteStack *stack = stackForMenuItem(item))
        registry.savedStackOpening().closeStack(*stack);
}

void StackMenus::actionClosePeekedNote(const QAction &item)
{
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note back in its pile, or in no stack any more, stays open.
    const NoteStack *stack = registry.stackHolding(*noteID);
    if (stack && stack->peekedOutIDs.contains(*noteID))
        windows.closeNoteFromTitle(*noteID);
}

void StackMenus::actionRemovePeekedFromStack(const QAction &item)
{
    const std::optional<QUuid> noteID = StackMenuItemData::idOf(item.data());
    if (!noteID)
        return;
    // A note no live stack holds any more is left as it is: its saved stacks are an edit the
    // user never saw in this menu.
    if (NoteStack *stack = registry.stackHolding(*noteID))
        registry.memberMoves().removeNoteFromStack(*noteID, *stack, false, false);
}

void StackMenus::addNewNoteToStack(NoteStack &stack)
{
    if (!registry.isLive(&stack) || stack.isCollapsed)
        return;
    if (windows.store().notes().size() >= noteLimit) {
        const QPointer<StackMenus> self(this);
        const QPointer<NoteStack> held(&stack);
        windows.presentNoteLimitPrompt([self, held] {
            if (self && held)
                self->addNewNoteToStack(*held);
        });
        return;
    }
    if (registry.stackDrops().stackCapacityCount(stack) >= stackMemberLimit) {
        registry.stackDrops().showStackCapacityNotice(stack, 1);
        return;
    }
    if (!StackWindowOrderingPolicy::foreignPresentationBlock(
            registry.stackZOrder(), registry.stackZOrder().memberWindows(stack), {&stack}) ||
        !registry.geometryGuard().runGeometryTransition(stack, newNoteInStackEvent, {}))
        return;
    const std::optional<QUuid> front = stack.frontMemberID();
    const std::optional<Rect> frame = front ? windows.noteWindowFrame(*front) : std::nullopt;
    if (!frame)
        return;

    NoteStore &store = windows.store();
    const QUuid noteID = store.createNote(*frame).id;
    windows.applyDefaultNewNoteContent(noteID);
    const QPointer<NoteStack> held(&stack);
    if (windows.openNoteWindowActivating(noteID, true) && windows.hasNoteWindow(noteID) && held &&
        registry.isLive(held))
        registry.stackDrops().addDroppedNote(noteID, *held, nullptr, *frame);
}
