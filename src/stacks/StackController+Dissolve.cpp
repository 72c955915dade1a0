/*
 * Takes a live stack apart and leaves its notes as separate windows. dissolveStack first ends the
 * sessions that still need the member list, then removes chrome, Spring place and bubble, then
 * frees the members from layout, flags and parent windows. Only after that does it empty the lists
 * and call unregisterStack, so the teardown steps there meet a stack without members. What has to
 * happen per note afterwards works on copies of those lists.
 */
#include "stacks/StackController.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/PeekController.h"
#include "stacks/settings/StackWindowSettings.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

namespace {

// A drag onto this stack's members, or of one of them, has nothing left to drop on or from.
bool dropSessionInvolves(const StackDropSession &session, const NoteStack &stack)
{
    if (stack.orderedNoteIDs.contains(session.draggedID))
        return true;
    const std::optional<QUuid> target = session.phase.target();
    return target && stack.orderedNoteIDs.contains(*target);
}

bool isNoteWindow(QWidget *window)
{
    // Both parts are needed: the widget must have a NoteFlightWindow side, and that side must
    // carry a note id.
    const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
    return note && note->flightNoteID();
}

// A window taken out of its parent stays a window where it stands, shown as it was.
void detachFromParent(QWidget &window)
{
    // Changing the parent hides a widget, so visibility and geometry are read beforehand and put
    // back afterwards. The window flags are passed along because setParent without them would
    // reset the window type.
    const bool shown = window.isVisible();
    const QRect geometry = window.geometry();
    window.setParent(nullptr, window.windowFlags());
    window.setGeometry(geometry);
    if (shown)
        window.show();
}

} // namespace

// With `skipLevelRefresh` the window levels are left as they are, and with `keepForcedTitles` so
// are the forced titles. `preserveSavedEntry` keeps the stack's saved entry and also stops a
// collapsed stack from bringing its members back on screen. A null or unregistered stack should
// not get past the first check, and a dissolved one is on its way to deletion, so callers must not
// go on using it.
void StackController::dissolveStack(NoteStack *stack, bool skipLevelRefresh,
                                    bool keepForcedTitles, bool preserveSavedEntry)
{
    if (!isLive(stack))
        return;
    // unregisterStack removes the saved entry of a stack whose id is not marked. The mark is set
    // after the liveness check, so a call that returns early leaves none behind, and it is lifted
    // at the very end.
    if (preserveSavedEntry)
        preservingSavedStackIDs.insert(stack->id);
    // Custom sort, title editing and a drag end while the stack still holds its members.
    customSortSession().tearDownCustomSort(*stack);
    stackTitleEditing().tearDownTitleEditor(*stack);
    stackDrag().resetStackDragState(*stack);
    if (const StackDropSession *session = stackDrops().dropSession.get();
        session && dropSessionInvolves(*session, *stack))
        stackDrops().endDropSession();
    // The hover state is shared by all stacks, so a lift on another stack's member is left alone.
    if (hover.hoveredMemberID && stack->orderedNoteIDs.contains(*hover.hoveredMemberID))
        pileHover().clearMemberHoverLift(false, true, false);
    memberMoves().clearPeekedReleaseMonitors(*stack);

    stackChrome().removeStackChrome(*stack);
    if (const SpringMemberRef member = SpringMemberRef::stack(*stack);
        springDock().isSpringMember(member))
        springDock().removeSpringMember(member);
    // The field is cleared before the panel is dismissed, so code that looks at the stack during
    // the dismissal finds no panel.
    if (StackBubblePanel *panel = std::exchange(stack->chrome.bubblePanel, nullptr))
        stackBubbles().dismissBubblePanel(*panel);
    // Without a Spring there is nothing to refresh; the teardown below asks for the save.
    if (stackBubbles().isSpringFormed())
        springDock().refreshSpringMembership();
    stackDrag().clearConfirmGlow(*stack);

    // Decided once for the collapsed case: the flag is cleared either way, but the windows come to
    // the front only when the stack is really being given up and no caller has suppressed it.
    const bool reshowMembers = !preserveSavedEntry && !suppressCollapsedReshowOnDissolve;
    if (stack->isCollapsed) {
        stack->isCollapsed = false;
        if (reshowMembers) {
            for (const QUuid &member : std::as_const(stack->orderedNoteIDs))
                windows.orderNoteWindowFront(member);
        }
    }
    detachMemberChildWindows(*stack);
    stackMonitoring().stopObservingMemberWindows(*stack);
    pileHover().tearDownMemberDecorations(*stack);
    stack->peek.peekedOutDragSettleWork.cancel();
    stack->peek.peekedOutDragSettleWork = {};

    // This has to happen here, because the same loop in unregisterStack runs after the member list
    // has been emptied.
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        windows.setStackTitleChromePinned(false, member);
        windows.updateStackTitleHover(false, member);
    }
    m_stackWindowSettings->clearMemberWindowFlags(stack->orderedNoteIDs);
    if (stack->isCompressed) {
        stack->isCompressed = false;
        stack->compress.compressedRestore.reset();
        stack->compress.compressedFrames.reset();
    }
    // Cover work keyed by the old generation finds it stale.
    nextContentCoverGeneration(stack->id);

    // The changes are made in a copy and handed over in one call, so losing three members is one
    // layout change and not three.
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

    // The stack lets go of its members, but the titles, redraws, window levels and announcement
    // below still need the ids.
    const QList<QUuid> members = std::exchange(stack->orderedNoteIDs, {});
    const QList<QUuid> peeked = std::exchange(stack->peekedOutIDs, {});
    stack->preStackFrames.clear();
    stack->peekedOutFrames.clear();
    stack->peekSizes.clear();
    stack->dragPoppedIDs.clear();
    if (PeekController *peeks = peekIfMade(); peeks && peeks->wholeStackPeek().contains(stack->id))
        peeks->changeWholeStackPeek([id = stack->id](auto &peek) { peek.remove(id); });
    if (!keepForcedTitles)
        clearForcedTitleVisibility(members);

    // Copied so that nothing after unregisterStack has to read the stack.
    const QUuid stackID = stack->id;
    unregisterStack(stack);
    // Their views redraw without the peek state.
    if (!peeked.isEmpty())
        windows.bumpStateRevision(peeked);
    // The event monitors serve all stacks together. The stack has just left the list, so an empty
    // list means it was the last one.
    if (stacks.isEmpty())
        stackMonitoring().removeEventMonitors();
    if (!skipLevelRefresh) {
        for (const QUuid &member : members)
            windows.applyWindowLevel(member);
    }
    // Spoken on the first member's window; a stack that had no members ends without a word.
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

// Only note windows are taken apart; chrome panels stay attached to the members they serve.
void StackController::detachMemberChildWindows(NoteStack &stack)
{
    // Each member is checked in both directions, as a child of another note's window and as the
    // parent of one. Members without a window are passed over.
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        QWidget *window = windows.noteWindowWidget(member);
        if (!window)
            continue;
        if (isNoteWindow(window->parentWidget()))
            detachFromParent(*window);
        // The loop walks a copy of the child list, since detaching a child changes the list the
        // window itself holds.
        for (QObject *child : QObjectList(window->children())) {
            auto *childWindow = qobject_cast<QWidget *>(child);
            if (childWindow && childWindow->isWindow() && isNoteWindow(childWindow))
                detachFromParent(*childWindow);
        }
    }
}
