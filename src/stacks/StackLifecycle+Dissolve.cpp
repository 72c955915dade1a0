/*
 * Ends a stack and leaves its members' windows loose on the desktop. dissolveStack first winds up
 * the features that find members through the stack, then strips the windows of their pile state
 * and the layout of their frames, and last empties the stack's lists and unregisters it. The order
 * matters because the early steps read orderedNoteIDs, while the steps after unregistering work
 * from copies of the lists and the id. Its flags choose whether collapsed members reappear, forced
 * titles stay and window levels are applied again.
 */
#include "stacks/StackLifecycle.h"

#include "model/stacks/SpringMemberRef.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/peek/NoteStackPeekState.h"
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
    // A phase without a target ties the session to the stack only through the dragged note. With
    // members A and B, a loose note C dragged over B still gives true.
    const std::optional<QUuid> target = session.phase.target();
    return target && stack.orderedNoteIDs.contains(*target);
}

bool isNoteWindow(QWidget *window)
{
    // The window must also carry a note id at the moment; a flight window without one does not
    // count.
    const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
    return note && note->flightNoteID();
}

// A window taken out of its parent stays a window where it stands, shown as it was.
void detachFromParent(QWidget &window)
{
    // Both are read before setParent, which hides a widget and can move it; the window would
    // otherwise vanish or jump.
    const bool shown = window.isVisible();
    const QRect geometry = window.geometry();
    // The present flags are passed along because setParent without them would clear the window
    // type.
    window.setParent(nullptr, window.windowFlags());
    window.setGeometry(geometry);
    if (shown)
        window.show();
}

} // namespace

void StackLifecycle::dissolveStack(NoteStack *stack, bool skipLevelRefresh, bool keepForcedTitles,
                                   bool preserveSavedEntry)
{
    // A stack that is no longer listed ends here, before anything is read through the pointer.
    if (!room.registry.isLive(stack))
        return;
    // Marked before the teardown starts, so a save made during any later step already finds the id
    // in the set.
    if (preserveSavedEntry)
        preservingSavedStackIDs.insert(stack->id);
    // Custom sort, title editing and a drag end while the stack still holds its members.
    room.registry.customSortSession().tearDownCustomSort(*stack);
    room.registry.stackTitleEditing().tearDownTitleEditor(*stack);
    room.registry.stackDrag().resetStackDragState(*stack);
    if (const StackDropSession *session = room.registry.stackDrops().dropSession.get();
        session && dropSessionInvolves(*session, *stack))
        room.registry.stackDrops().endDropSession();
    // A hover on another stack's member is left alone.
    if (room.hover.hoveredMemberID && stack->orderedNoteIDs.contains(*room.hover.hoveredMemberID))
        room.registry.pileHover().clearMemberHoverLift(false, true, false);
    room.registry.memberMoves().clearPeekedReleaseMonitors(*stack);

    room.registry.stackChrome().removeStackChrome(*stack);
    if (const SpringMemberRef member = SpringMemberRef::stack(*stack);
        room.registry.springDock().isSpringMember(member))
        room.registry.springDock().removeSpringMember(member);
    // The stack's pointer is emptied before the dismissal, so nothing reached from there finds the
    // old panel through the stack.
    if (StackBubblePanel *panel = std::exchange(stack->bubblePanel, nullptr))
        room.registry.stackBubbles().dismissBubblePanel(*panel);
    // Without a Spring there is nothing to refresh; the teardown below asks for the save.
    if (room.registry.stackBubbles().isSpringFormed())
        room.registry.springDock().refreshSpringMembership();
    room.registry.stackDrag().clearConfirmGlow(*stack);

    // A collapsed stack of three orders three windows front when both conditions hold; if either
    // the entry is preserved or the suppression is set, the collapsed flag is still cleared but no
    // window is ordered.
    const bool reshowMembers = !preserveSavedEntry && !suppressCollapsedReshowOnDissolve;
    if (stack->isCollapsed) {
        stack->isCollapsed = false;
        if (reshowMembers) {
            for (const QUuid &member : std::as_const(stack->orderedNoteIDs))
                room.windows.orderNoteWindowFront(member);
        }
    }
    // Runs while orderedNoteIDs is still filled, since the member windows are looked up from it.
    detachMemberChildWindows(*stack);
    room.registry.stackMonitoring().stopObservingMemberWindows(*stack);
    room.registry.pileHover().tearDownMemberDecorations(*stack);
    stack->peek.peekedOutDragSettleWork.cancel();
    stack->peek.peekedOutDragSettleWork = {};

    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        room.windows.setStackTitleChromePinned(false, member);
        room.windows.updateStackTitleHover(false, member);
    }
    room.registry.stackWindowSettings().clearMemberWindowFlags(stack->orderedNoteIDs);
    // The compression records are emptied here without being applied to the windows.
    if (stack->isCompressed) {
        stack->isCompressed = false;
        stack->compress.compressedRestore.reset();
        stack->compress.compressedFrames.reset();
    }
    // Cover work keyed by the old generation finds it stale.
    room.registry.memberChrome().nextContentCoverGeneration(stack->id);

    // The layout can only be replaced whole, so the members are taken out of a copy, which is set
    // back once after the loop. Other stacks' frames pass through unchanged.
    QHash<QUuid, Rect> layout = room.registry.layout();
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        layout.remove(member);
        room.registry.memberChrome().setNoteChromeFlag(false, member);
        room.windows.hideNoteContentCover(member);
        // A window fading out to close keeps its fade.
        if (!room.registry.closeFadeRuns().contains(member) &&
            room.windows.isNoteWindowVisible(member))
            room.windows.makeNoteWindowOpaque(member);
    }
    room.registry.setLayout(std::move(layout));

    // The lists are moved out and leave the stack empty; titles, redraws, levels and the
    // announcement below use these copies.
    const QList<QUuid> members = std::exchange(stack->orderedNoteIDs, {});
    const QList<QUuid> peeked = std::exchange(stack->peekedOutIDs, {});
    stack->preStackFrames.clear();
    stack->peekedOutFrames.clear();
    stack->peekSizes.clear();
    stack->dragPoppedIDs.clear();
    // The peek controller is made on first use, so it is asked for only if it exists; dissolving a
    // stack does not create one.
    if (PeekController *peeks = room.registry.peekIfMade();
        peeks && peeks->wholeStackPeek().contains(stack->id))
        peeks->changeWholeStackPeek([id = stack->id](auto &peek) { peek.remove(id); });
    if (!keepForcedTitles)
        clearForcedTitleVisibility(members);

    // Copied now because nothing after the unregistering reads through the stack pointer.
    const QUuid stackID = stack->id;
    room.registry.unregisterStack(stack);
    // Their views redraw without the peek state.
    if (!peeked.isEmpty())
        room.windows.bumpStateRevision(peeked);
    // The list is a live reference to the registry's own, so it already lacks this stack; the
    // monitors go with the last one.
    if (room.stacks.isEmpty())
        room.registry.stackMonitoring().removeEventMonitors();
    // Applied after the unregistering, so each level is set for a note that no longer belongs to
    // this stack.
    if (!skipLevelRefresh) {
        for (const QUuid &member : members)
            room.windows.applyWindowLevel(member);
    }
    // first() needs a filled list, and the announcement is made on that member's window.
    if (!members.isEmpty())
        room.registry.announceForAccessibility(
            QCoreApplication::translate("Stacks", "Stack dissolved"), members.first());
    // The mark lasts only as long as the dissolve; removing an id that was not inserted does
    // nothing.
    preservingSavedStackIDs.remove(stackID);
}

void StackLifecycle::clearForcedTitleVisibility(const QList<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs)
        room.windows.setForceTitleVisible(false, noteID);
}

// Only note windows are taken apart; chrome panels stay attached to the members they serve.
void StackLifecycle::detachMemberChildWindows(NoteStack &stack)
{
    for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
        QWidget *window = room.windows.noteWindowWidget(member);
        if (!window)
            continue;
        // Handles the member as a child; the loop below handles it as a parent.
        if (isNoteWindow(window->parentWidget()))
            detachFromParent(*window);
        // Iterates over a copy, because detaching a child removes it from the window's own list of
        // children.
        for (QObject *child : QObjectList(window->children())) {
            auto *childWindow = qobject_cast<QWidget *>(child);
            if (childWindow && childWindow->isWindow() && isNoteWindow(childWindow))
                detachFromParent(*childWindow);
        }
    }
}
