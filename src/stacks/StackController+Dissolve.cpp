#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>

void StackController::dissolveStack(NoteStack *stack, bool skipLevelRefresh,
                                    bool keepForcedTitles, bool preserveSavedEntry)
{
    if (!isLive(stack))
        return;
    if (preserveSavedEntry)
        preservingSavedStackIDs.insert(stack->id);
    // Custom sort, title editing and a drag end while the stack still holds its members.
    tearDownCustomSort(*stack);
    tearDownTitleEditor(*stack);
    resetStackDragState(*stack);

    const bool reshowMembers = !preserveSavedEntry && !suppressCollapsedReshowOnDissolve;
    if (stack->isCollapsed) {
        stack->isCollapsed = false;
        if (reshowMembers) {
            for (const QUuid &member : std::as_const(stack->orderedNoteIDs))
                windows.orderNoteWindowFront(member);
        }
    }
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        windows.setStackTitleChromePinned(false, member);
        windows.updateStackTitleHover(false, member);
    }
    clearMemberWindowFlags(stack->orderedNoteIDs);

    QHash<QUuid, Rect> layout = m_layout;
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        layout.remove(member);
        setNoteChromeFlag(false, member);
        windows.hideNoteContentCover(member);
        // A window fading out to close keeps its fade.
        if (!closeFadeGenerations.contains(member) && windows.isNoteWindowVisible(member))
            windows.makeNoteWindowOpaque(member);
    }
    setLayout(std::move(layout));

    const QList<QUuid> members = std::exchange(stack->orderedNoteIDs, {});
    stack->preStackFrames.clear();
    stack->peekedOutIDs.clear();
    stack->peekedOutFrames.clear();
    stack->peekSizes.clear();
    stack->dragPoppedIDs.clear();
    if (!keepForcedTitles)
        clearForcedTitleVisibility(members);

    const QUuid stackID = stack->id;
    unregisterStack(stack);
    if (stacks.isEmpty())
        removeEventMonitors();
    if (!skipLevelRefresh) {
        for (const QUuid &member : members)
            windows.applyWindowLevel(member);
    }
    if (!members.isEmpty())
        announceForAccessibility(QCoreApplication::translate("Stacks", "Stack dissolved"),
                                 members.first());
    preservingSavedStackIDs.remove(stackID);
}

void StackController::clearForcedTitleVisibility(const QList<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs)
        windows.setForceTitleVisible(false, noteID);
}

// Skeleton: detaching the members' child windows comes next.
void StackController::detachMemberChildWindows(NoteStack &) {}
