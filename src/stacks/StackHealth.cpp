/*
 * Compares a stack with the real state of its windows when a member is pressed, and mends what has
 * come apart before the press goes on. A press leads to repairStackHealthBeforePress(), which
 * first ends leftover drags and overdue lifts, then collects faults through the detect functions
 * and hands them to repairStackHealth(). Detection only gathers flags; the repairs act on them
 * through the registry's other features. Since a repair can dissolve the stack, its liveness is
 * asked again between the steps, and that order must be kept.
 */
#include "stacks/StackHealth.h"

#include "model/stacks/StackHealthRules.h"
#include "model/values/Logging.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QSet>
#include <algorithm>

namespace {

// The faults mended by bringing the members back in step with the layout.
constexpr StackHealthIssues memberRepairs{
    StackHealthIssues::droppedRelease, StackHealthIssues::overdueLift,
    StackHealthIssues::deadMember,     StackHealthIssues::frameDrift,
    StackHealthIssues::levelMismatch,  StackHealthIssues::zOrder};
// The faults after which the strips are put back over the pile.
constexpr StackHealthIssues catcherSnaps{StackHealthIssues::droppedRelease,
                                         StackHealthIssues::frameDrift,
                                         StackHealthIssues::catcherDrift};

} // namespace

StackHealth::StackHealth(const StackRoom &room) : room(room) {}

// Ignores a note that is in no stack, has no window, or is neither laid out nor peeked out. The
// press is always passed on as a left one, which enables the check for a lost release.
void StackHealth::handleStackMemberPress(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || !room.windows.hasNoteWindow(noteID) ||
        !(room.registry.layout().contains(noteID) || stack->peekedOutIDs.contains(noteID)))
        return;
    // A stack the repair took apart leaves the press to the loose window.
    repairStackHealthBeforePress(stack, Qt::LeftButton);
}

// Returns whether the stack is still live afterwards; on false the caller must not go on using it.
// Without a pressed button, or with one other than the left, the check for an open drag is skipped
// and the rest still runs.
bool StackHealth::repairStackHealthBeforePress(NoteStack *stack,
                                               std::optional<Qt::MouseButton> pressedButton)
{
    if (!room.registry.isLive(stack))
        return false;
    const double now = room.registry.mediaTime();
    // Ending the drag is part of the condition below: endOpenStackDrag() does the work and its
    // result says whether a drag was open. The cheaper tests come first, so no drag is ended for
    // another button or while the absorb is frozen for settling.
    StackHealthIssues issues;
    // A new left press while a drag is still open means its release was lost.
    if (pressedButton == Qt::LeftButton && !stack->absorb.absorbFrozenForSettle &&
        room.registry.stackDrag().endOpenStackDrag(*stack))
        issues.insert(StackHealthIssues::droppedRelease);
    // Ending the drag may have cost the stack its life, so ask again before dereferencing it.
    if (!room.registry.isLive(stack))
        return false;
    // Before detection, which sees nothing while lift counters run.
    if (room.registry.pileHover().settleOverdueMemberHoverFlights(*stack, now))
        issues.insert(StackHealthIssues::overdueLift);
    // Adds to the faults found above. A dropped release is thus still repaired when detection
    // itself finds nothing.
    issues.insert(detectStackHealthIssues(*stack));
    if (issues.isEmpty())
        return true;
    repairStackHealth(issues, *stack);
    // Dissolving lets go of the stack later, so it can still be read here.
    const bool live = room.registry.isLive(stack);
    qCInfo(lcWindows).noquote()
        << QStringLiteral("Stack health repaired before press: %1 members=%2 compressed=%3 "
                          "dissolved=%4")
               .arg(issues.description())
               .arg(stack->orderedNoteIDs.size())
               .arg(int(stack->isCompressed))
               .arg(int(!live));
    return live;
}

// Yields no issues unless the stack is expanded, at rest and on the active desktop, so an empty
// result means nothing to mend now and not that every window was compared.
StackHealthIssues StackHealth::detectStackHealthIssues(const NoteStack &stack) const
{
    // Passing states heal themselves; judging them would undo work under way.
    if (stack.isCollapsed || !stack.frontMemberID())
        return {};
    if (room.registry.stackDrag().hasOpenStackDrag(stack) ||
        stack.drag.dragSettleWork.isPending() || stack.inFlightAnimations != 0 ||
        stack.hover.memberLiftInFlight != 0 || stack.ordering.pendingMoveBatchWork.isPending())
        return {};
    if (!stack.ordering.pendingMovedIDs.isEmpty() || stack.customSort.isCustomSortActive)
        return {};
    // Ordering is left alone until the deadline is reached: with a deadline of 100.0, a press at
    // 99.5 reports nothing and one at 100.0 is judged.
    if (room.registry.mediaTime() < room.monitors.activeSpaceOrderingSuppressedUntil ||
        !isPileOnActiveSpace(stack))
        return {};

    StackHealthIssues issues;
    // Collects members that have a window and are not peeked out, for the frame, level and order
    // checks. A missing window is reported even for a peeked-out member, and that finding is still
    // returned when a resize cuts the checks short.
    QList<QUuid> liveMembers;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (!room.windows.hasNoteWindow(member))
            issues.insert(StackHealthIssues::deadMember);
        else if (!stack.peekedOutIDs.contains(member))
            liveMembers.append(member);
    }
    // A resize moves the frames on purpose.
    if (std::any_of(liveMembers.cbegin(), liveMembers.cend(),
                    [&](const QUuid &member) { return room.windows.isNoteWindowResizing(member); }))
        return issues;
    if (memberFramesDrifted(liveMembers))
        issues.insert(StackHealthIssues::frameDrift);
    if (memberLevelsDiffer(liveMembers))
        issues.insert(StackHealthIssues::levelMismatch);
    if (membersOutOfFrontToBackOrder(stack, liveMembers))
        issues.insert(StackHealthIssues::zOrder);
    issues.insert(detectCatcherIssues(stack));
    return issues;
}

// True only if at least one member that is not peeked out is visible and all such visible members
// are on the active desktop. A pile with every window hidden gives false, as does one with a
// single visible window on another desktop.
bool StackHealth::isPileOnActiveSpace(const NoteStack &stack) const
{
    if (stack.isCollapsed)
        return false;
    bool shown = false;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(member) || !room.windows.isNoteWindowVisible(member))
            continue;
        if (!room.windows.isNoteWindowOnActiveDesktop(member))
            return false;
        shown = true;
    }
    return shown;
}

bool StackHealth::memberFramesDrifted(const QList<QUuid> &liveMembers) const
{
    for (const QUuid &member : liveMembers) {
        const auto laidOut = room.registry.layout().constFind(member);
        const std::optional<Rect> frame = room.windows.noteWindowFrame(member);
        // Without both a laid-out frame and a window frame there is nothing to compare, so the
        // member is passed over and not counted as drifted.
        if (laidOut == room.registry.layout().cend() || !frame)
            continue;
        // A copy, so that adding the lift leaves the shared layout untouched. A hovered member
        // laid out at y 300 with a lift of 12 is expected at 312.
        Rect expected = *laidOut;
        // The hovered member stands lifted (y grows upwards).
        if (room.hover.hoveredMemberID == member)
            expected.origin.y += room.hover.hoveredMemberAppliedLift;
        if (!framesMatch(*frame, expected, memberFrameTolerance))
            return true;
    }
    return false;
}

bool StackHealth::memberLevelsDiffer(const QList<QUuid> &liveMembers) const
{
    // A window raised for a due reminder stands above its stack on purpose.
    if (std::any_of(liveMembers.cbegin(), liveMembers.cend(), [&](const QUuid &member) {
            // One such member suspends the comparison for the whole stack, not just for itself.
            return room.windows.isNoteWindowSurfacingReminder(member);
        }))
        return false;
    // Counts distinct levels: 0, 0, 3 leaves two entries and reports a mismatch, 0, 0, 0 leaves
    // one. Windows that give no level are left out.
    QSet<int> levels;
    for (const QUuid &member : liveMembers) {
        if (const std::optional<int> level = room.windows.noteWindowLevel(member))
            levels.insert(*level);
    }
    return levels.size() > 1;
}

bool StackHealth::membersOutOfFrontToBackOrder(const NoteStack &stack,
                                               const QList<QUuid> &liveMembers) const
{
    QList<quint64> pile;
    for (const QUuid &member : liveMembers) {
        if (room.windows.isNoteWindowVisible(member))
            pile.append(room.windows.noteWindowNumber(member));
    }
    // Built in reverse by prepending, so the last ID in peekedOutIDs ends up in front. With
    // peeked-out P1, P2 and a pile A, B, the two sequences checked are A, B and P2, P1, A; the
    // shared A ties them together.
    QList<quint64> peeked;
    for (const QUuid &member : stack.peekedOutIDs) {
        if (room.windows.isNoteWindowVisible(member))
            peeked.prepend(room.windows.noteWindowNumber(member));
    }
    // One window alone has no order to keep; the window list costs a round trip.
    if (pile.size() < 2 && peeked.isEmpty())
        return false;
    const QList<quint64> onScreen = room.windows.onScreenWindowNumbers();
    // The pile runs front to back in member order, the peeked-out members lie in front of it,
    // the most recently peeked one in front.
    if (!pile.isEmpty())
        peeked.append(pile.first());
    return !windowNumbersAreInFrontToBackOrder(pile, onScreen) ||
           !windowNumbersAreInFrontToBackOrder(peeked, onScreen);
}

// Works from window levels to members to strips and stops as soon as the stack is no longer live.
// One fault can need several steps: a level mismatch is also a member repair, and a dropped
// release leads to both the member repair and the strips being put back.
void StackHealth::repairStackHealth(StackHealthIssues issues, NoteStack &stack)
{
    if (issues.contains(StackHealthIssues::levelMismatch)) {
        // std::as_const keeps the range-for from detaching the shared Qt list.
        for (const QUuid &member : std::as_const(stack.orderedNoteIDs)) {
            if (!stack.peekedOutIDs.contains(member))
                room.windows.applyWindowLevel(member);
        }
    }
    if (!room.registry.isLive(&stack))
        return;
    if (issues.intersects(memberRepairs)) {
        // The next z-order pass must not be skipped as unchanged.
        stack.ordering.lastZOrderPassSignature.reset();
        // May dissolve the stack.
        room.registry.memberMoves().processMovedMembers(stack);
    }
    // The member repair may have left the stack dissolved or collapsed, and strips are not moved
    // during a drag or while one settles. Liveness must be tested first, as the other tests read
    // the stack.
    if (!room.registry.isLive(&stack) || stack.isCollapsed ||
        room.registry.stackDrag().hasOpenStackDrag(stack) || stack.drag.dragSettleWork.isPending())
        return;
    // This fault is not among catcherSnaps, so by itself it brings the strips back to the desktop
    // without the pass that follows the pile.
    if (issues.contains(StackHealthIssues::catcherOffDesktop))
        room.registry.stackChrome().representOffSpaceCatchers(stack);
    if (!room.registry.isLive(&stack))
        return;
    if (issues.intersects(catcherSnaps))
        room.registry.chromeAroundMoves().followPileWithStripsAndEditor(stack);
}

// Compares the strips with the frames computed for them now. Drift and being off the desktop are
// separate findings, and both can be returned together.
StackHealthIssues StackHealth::detectCatcherIssues(const NoteStack &stack) const
{
    constexpr double catcherTolerance = 2.0;
    // A panel that is null or hidden, or that has no expected frame, never counts as strayed.
    const auto strayed = [](const QWidget *panel, const std::optional<Rect> &expected) {
        return panel && panel->isVisible() && expected &&
               !framesMatch(FlightWindowFrames::frameOf(*panel), *expected, catcherTolerance);
    };
    StackHealthIssues issues;
    // Member strips are checked only while the stack is not compressed; the handle strip below is
    // checked in either state.
    if (!stack.isCompressed) {
        const QHash<QUuid, Rect> expected =
            room.registry.stackStrips().memberStripFrames(stack, true);
        for (auto strip = stack.chrome.memberStripPanels.cbegin();
             strip != stack.chrome.memberStripPanels.cend(); ++strip) {
            // A strip whose member has no expected frame is passed over. The first strayed one
            // ends the loop, since the flag stands for the whole stack.
            const auto frame = expected.constFind(strip.key());
            if (frame != expected.cend() && strayed(strip.value().data(), *frame)) {
                issues.insert(StackHealthIssues::catcherDrift);
                break;
            }
        }
    }
    if (strayed(stack.chrome.handleStripPanel.data(),
                room.registry.stackStrips().handleStripFrame(stack, true)))
        issues.insert(StackHealthIssues::catcherDrift);
    if (!room.registry.stackChrome().offSpaceCatchers(stack).isEmpty())
        issues.insert(StackHealthIssues::catcherOffDesktop);
    return issues;
}
