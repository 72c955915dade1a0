/*
 * Follows a dragged note from its first move to its release and turns the outcome into a drop on a
 * note, a pile or a bubble. Each move enters through updateDropSession, which creates or keeps the
 * session, layers a peeked-out member against its pile, looks for a candidate and hands it to the
 * intent step. finishDropSession decides from what the session last recorded, ends it and posts
 * the commit for a later turn. The session is the state these steps share, and a step may end it,
 * so callers compare its address before using it again.
 */
#include "stacks/drop/StackDrops.h"

#include "model/chrome/PeekSide.h"
#include "model/preferences/AppPreferences.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

// A release this far over a target, its centre inside, drops without arming first.
constexpr double releaseDropOverlap = 0.55;
// Frames are kept within this of the origin before anything places a window by them.
constexpr double coordinateLimit = 1'000'000;

// The frame the drag reasons about: none when a side is not a number, else within reach.
std::optional<Rect> boundedFrame(const Rect &frame)
{
    // Finiteness is tested first because a NaN compares false with both limits and would pass
    // through the clamp unchanged. A finite x of 2,500,000 becomes 1,000,000, while an infinite
    // one rejects the whole frame.
    const double values[] = {frame.x(), frame.y(), frame.width(), frame.height()};
    if (!std::all_of(std::begin(values), std::end(values),
                     [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    const auto bound = [](double v) {
        return std::clamp(v, -coordinateLimit, coordinateLimit);
    };
    return Rect(bound(frame.x()), bound(frame.y()), bound(frame.width()), bound(frame.height()));
}

// Checks the button once and schedules itself again while it is held, so a single poll is pending
// at a time. The handle goes into the session, where endDropSession can cancel it.
void pollDropRelease(const QPointer<StackDrops> &drops, const QPointer<StackDropSession> &session)
{
    // A poll of an ended session ends with it.
    if (!drops || !session || drops->dropSession.get() != session)
        return;
    if (!drops->room.windows.isPrimaryButtonHeld(session->draggedID)) {
        drops->finishDropSession(session->draggedID);
        return;
    }
    session->releasePoll = drops->room.windows.scheduler().schedule(
        Clock::seconds(StackDropSession::releasePollSeconds), session,
        [drops, session] { pollDropRelease(drops, session); });
}

} // namespace

// Both arguments are kept as references, so they must outlive this object.
StackDrops::StackDrops(const StackRoom &room, StackDropsPeers &peers) : room(room), peers(peers) {}

void StackDrops::updateDropSession(const QUuid &noteID)
{
    // These returns leave a running session as it is; its release poll still finishes it once the
    // button is up.
    if (!room.windows.store().preferences().stackNotesByDraggingEnabled ||
        !room.windows.isPrimaryButtonHeld(noteID))
        return;
    NoteStack *stack = room.registry.stackHolding(noteID);
    // A tucked member, or one of a collapsed stack, never carries a session.
    if (stack && (!stack->peekedOutIDs.contains(noteID) || stack->isCollapsed)) {
        endDropSession();
        return;
    }
    // Loose animations, the full picture and the tour only pause the tracking: the session keeps
    // its last candidate and phase until a later move gets past here.
    if (room.monitors.looseAnimationCounter != 0 || room.windows.isFullPictureOpen() ||
        room.windows.isOnboardingTourActive())
        return;
    const std::optional<Rect> windowFrame = room.windows.noteWindowFrame(noteID);
    if (!windowFrame)
        return;
    if (dropSession && dropSession->draggedID == noteID) {
        // Another size: the window is being resized, not carried.
        if (dropSession->startFrame.size != windowFrame->size) {
            endDropSession();
            return;
        }
    } else {
        // Another note's session is ended before this one replaces it, so its glow, pending work
        // and alpha are dealt with. Without a session the call does nothing.
        endDropSession();
        dropSession = std::make_unique<StackDropSession>(noteID, *windowFrame, this);
        installDropReleaseWatchers(*dropSession);
    }
    StackDropSession &session = *dropSession;
    const double now = room.registry.mediaTime();
    const std::optional<Rect> frame = boundedFrame(*windowFrame);

    if (stack && frame) {
        const auto &sinks = room.registry.memberPeeks().peekChipDirectionSinks;
        if (const auto sink = sinks.constFind(noteID); sink != sinks.cend())
            (*sink)(room.registry.pileGeometry().memberSitsRightOfPile(noteID) ? PeekSide::Right
                                                                               : PeekSide::Left);
        // Over its pile the member is slid below a tucked neighbour. Off the pile, or when
        // ordering is held back, a member layered earlier goes to the second branch instead.
        if (room.registry.memberMoves().frameHitsPile(*stack, *frame) &&
            !isMemberOrderingHeldBack(noteID, *stack)) {
            layerDraggedMemberBelowNeighbour(noteID, *stack, session);
        } else if (session.layeredBelowID) {
            // Reset before the validation, so the return to the front is tried once, even if
            // refused, and coming back over the pile layers the window anew.
            session.layeredBelowID.reset();
            if (StackWindowOrderingRuntime::validateTransaction(
                    room.registry.stackZOrder().memberWindows(*stack))
                    .isAllowed())
                room.windows.orderNoteWindowFront(noteID);
        }
    }

    if (frame) {
        // The speed is taken from the two latest positions at most, so it reflects the current
        // movement and not the whole drag. A frame that is not finite adds no sample.
        session.samples.append({now, frame->origin});
        while (session.samples.size() > 2)
            session.samples.removeFirst();
    }

    const std::optional<StackDropMath::Candidate> candidate =
        frame ? dropCandidate(session, stack, *frame, now) : std::nullopt;
    const double speed = StackDropMath::dragSpeed(session.samples);
    // Kept for finishDropSession, which decides from this value and does not search again.
    session.lastCandidate = candidate;
    advanceDropIntent(session, candidate, speed, now);
    // The intent step may have ended the session, so the reference is used further only if it is
    // still the current one. Only a loose note can hover a bubble.
    if (!stack && dropSession.get() == &session)
        trackBubbleHover(session, now);
}

// Finds what the frame would drop on, with different rules for the two kinds of drag. A peeked-out
// member can only return to its own pile; a loose note is matched against the cached targets and
// must then be seen to lie over the winner.
std::optional<StackDropMath::Candidate> StackDrops::dropCandidate(StackDropSession &session,
                                                                  const NoteStack *stack,
                                                                  const Rect &frame, double now)
{
    const QUuid &noteID = session.draggedID;
    QList<StackDropSession::Target> targets;
    std::optional<QUuid> preferred;
    if (stack) {
        targets = ownPileDropTargets(*stack, noteID);
    } else {
        // Only this list ages. The note beneath the window's centre is looked up afresh on each
        // call, so the preference follows the pointer's drag even between rebuilds.
        if (!session.cachedTargets ||
            now - session.cachedTargetsAt >= StackDropSession::targetCacheSeconds) {
            session.cachedTargets = collectDropTargets(noteID);
            session.cachedTargetsAt = now;
        }
        targets = *session.cachedTargets;
        if (const std::optional<QUuid> beneath =
                noteBeneathDraggedWindow(noteID, {frame.midX(), frame.midY()})) {
            const NoteStack *holder = room.registry.stackHolding(*beneath);
            // A member found beneath is replaced by its stack's front member, so the preference
            // names the pile and not whichever note happens to lie there.
            preferred = holder ? holder->frontMemberID().value_or(*beneath) : *beneath;
        }
    }
    std::optional<StackDropMath::Candidate> candidate =
        StackDropMath::bestCandidate(targets, preferred, frame);
    if (stack) {
        // A member whose drag starts over its own pile drops back only once it has left it.
        if (!session.hasClearedOwnPile) {
            // The flag is set by the first call that finds no candidate and stays set for the
            // session. A drag that starts over the pile therefore gets nothing, still nothing on
            // the call that leaves it, and a candidate once it returns.
            if (!candidate)
                session.hasClearedOwnPile = true;
            return std::nullopt;
        }
        return candidate;
    }
    if (!candidate)
        return std::nullopt;
    // A missing level counts as 0. With the dragged window at 0 and the target at 3, the candidate
    // stands without the cover test below.
    const int targetLevel = room.windows.noteWindowLevel(candidate->id).value_or(0);
    if (room.windows.noteWindowLevel(noteID).value_or(0) < targetLevel)
        return candidate;
    // At the same level or above, the target counts only where nothing else covers it.
    const auto target = std::find_if(
        targets.cbegin(), targets.cend(),
        [&candidate](const StackDropSession::Target &t) { return t.id == candidate->id; });
    if (target == targets.cend() ||
        !overlapShowsNoteWindow(room.windows.noteWindowNumber(noteID), {}, frame, target->frame))
        return std::nullopt;
    return candidate;
}

// Both the drag's own end and the release poll may call this; the second call finds no session for
// the note and returns.
void StackDrops::finishDropSession(const QUuid &noteID)
{
    if (!dropSession || dropSession->draggedID != noteID ||
        room.windows.isPrimaryButtonHeld(noteID))
        return;
    StackDropSession &session = *dropSession;
    // One last step with the drag at rest, so the phase read below takes the release into account.
    // It may end the session, in which case nothing is left to drop.
    advanceDropIntent(session, session.lastCandidate, 0, room.registry.mediaTime());
    if (dropSession.get() != &session)
        return;
    const StackDropMath::IntentPhase phase = session.phase;
    const std::optional<StackDropMath::Candidate> candidate = session.lastCandidate;
    const Rect startFrame = session.startFrame;
    const std::optional<BubbleDropTarget> bubbleTarget = session.armedBubbleTarget;
    const bool armed = phase.kind == StackDropMath::IntentPhase::Kind::Armed;
    // An overlap of 0.6 with the centre inside drops even if the intent never armed; 0.5 needs the
    // arming.
    const bool qualifies =
        candidate && candidate->overlap >= releaseDropOverlap && candidate->centerInside;
    // A lit bubble takes the drop even over a note it also covers; the note's glow then fades
    // with the session.
    const bool dropsOnNote = !bubbleTarget && (armed || qualifies);
    QPointer<StackGlowPanel> glow;
    // The glow the drop takes over must not fade with the session.
    if (dropsOnNote) {
        glow = session.glowPanel;
        session.glowPanel = nullptr;
        session.glowNoteID.reset();
    }
    // Everything the drop needs was copied above, because this gives the session up and puts out
    // whatever glow or highlight it still holds.
    endDropSession();
    if (bubbleTarget) {
        room.windows.scheduler().post(
            QCoreApplication::instance(), [drops = QPointer(this), noteID, target = *bubbleTarget] {
                if (drops)
                    drops->room.registry.stackBubbles().dropNoteOnBubbleTarget(noteID, target);
            });
        return;
    }
    if (!dropsOnNote)
        return;
    // An armed phase carries its own target, and the candidate may be empty then. Otherwise only
    // `qualifies` can have led here, which proves that there is a candidate.
    const QUuid targetID = armed ? phase.targetID : candidate->id;
    // The commit runs on a later turn, once the release and the session's end are over; a
    // drops gone by then leaves no glow behind.
    room.windows.scheduler().post(
        QCoreApplication::instance(), [drops = QPointer(this), glow, noteID, targetID, startFrame] {
            if (drops)
                drops->commitNoteDrop(noteID, targetID, glow.data(), startFrame);
            else if (glow)
                glow->hide();
        });
}

// Does nothing without a session, so callers need not check first.
void StackDrops::endDropSession()
{
    if (!dropSession)
        return;
    restoreDraggedWindowAlpha(dropSession->draggedID);
    // Taken out first: whatever runs from here on finds no session.
    std::unique_ptr<StackDropSession> ended = std::move(dropSession);
    // Cancels the pending poll and both dwell timers, so none of them acts for a drag that is
    // over.
    ended->releasePoll.cancel();
    ended->dwellWork.cancel();
    if (ended->glowPanel)
        ended->glowPanel->fadeOut(StackGlowPanel::dropGlowFadeSeconds);
    ended->bubbleDwellWork.cancel();
    // A bubble's highlight is not part of the session's panel and would stay lit if it were not
    // put out here.
    if (ended->armedBubbleTarget)
        room.registry.stackBubbles().setDropHighlight(*ended->armedBubbleTarget, false);
    room.registry.memberChrome().setChipSuppressedNoteID(std::nullopt);
    setDropGlowSuppressedRadioNoteID(std::nullopt);
    // Work it scheduled may still be on the way out of this turn.
    ended.release()->deleteLater();
}

void StackDrops::installDropReleaseWatchers(StackDropSession &session)
{
    // The window's own drag end stands for the release event; this poll catches the release
    // when that end never comes.
    const QPointer<StackDropSession> held(&session);
    session.releasePoll = room.windows.scheduler().schedule(
        Clock::seconds(StackDropSession::releasePollSeconds), &session,
        [drops = QPointer(this), held] { pollDropRelease(drops, held); });
}

// Lists the resting frames of the tucked members, all under the front member's id, so a hit on any
// of them means the pile. With A in front, B tucked and C dragged, the result is two targets named
// A, one with A's frame and one with B's. Members without a resting frame are left out.
QList<StackDropSession::Target> StackDrops::ownPileDropTargets(const NoteStack &stack,
                                                               const QUuid &draggedID) const
{
    const std::optional<QUuid> front = stack.frontMemberID();
    if (!front)
        return {};
    QList<StackDropSession::Target> targets;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (id == draggedID || stack.peekedOutIDs.contains(id))
            continue;
        if (const std::optional<Rect> frame = room.registry.restingFrame(id))
            targets.append({*front, *frame});
    }
    return targets;
}

// Besides suppressed ordering, a window that is hidden or on another desktop must not be
// reordered, nor one whose stack shows its members on all spaces.
bool StackDrops::isMemberOrderingHeldBack(const QUuid &noteID, const NoteStack &stack) const
{
    return room.registry.stackZOrder().isOrderingSuppressed() ||
           !room.windows.isNoteWindowVisible(noteID) ||
           !room.windows.isNoteWindowOnActiveDesktop(noteID) || stack.membersShowOnAllSpaces;
}

void StackDrops::layerDraggedMemberBelowNeighbour(const QUuid &noteID, NoteStack &stack,
                                                  StackDropSession &session)
{
    QWidget *dragged = room.windows.noteWindowWidget(noteID);
    const qsizetype index = stack.orderedNoteIDs.indexOf(noteID);
    if (!dragged || index < 0)
        return;
    std::optional<QUuid> neighbour;
    // Walks towards the front from the member's own place and stops at the nearest one that is
    // tucked and visible. In the order A, B, C, D with D dragged and C peeked out, that is B.
    for (qsizetype i = index - 1; i >= 0 && !neighbour; --i) {
        const QUuid &id = stack.orderedNoteIDs.at(i);
        if (!stack.peekedOutIDs.contains(id) && room.windows.isNoteWindowVisible(id))
            neighbour = id;
    }
    // Being already layered below this neighbour ends the call, so the windows are not reordered
    // on every move.
    if (!neighbour || session.layeredBelowID == neighbour)
        return;
    QWidget *anchor = room.windows.noteWindowWidget(*neighbour);
    // While other flights run, the order is left alone and a refresh is requested for later.
    if (room.registry.stackZOrder().hasFlightsOtherThanLifts(stack)) {
        room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
    } else if (anchor) {
        const StackWindowOrderingRuntime::Verdict verdict =
            StackWindowOrderingRuntime::validateRelativeOrder(
                room.windows.windowStacking(), *dragged, *anchor,
                room.registry.stackZOrder().memberWindows(stack));
        // A failed or deferred ordering asks for a refresh; any other refusal is dropped without a
        // retry.
        if (verdict.isAllowed()) {
            if (!StackWindowOrderingRuntime::orderRelative(room.windows.windowStacking(), *dragged,
                                                           false, *anchor))
                room.registry.stackZOrder().requestStackOrderingRefresh(stack,
                                                                        stackOrderingRetryDelay);
        } else if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred) {
            room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        }
    }
    // Recorded even when the ordering was put off or refused, so later moves do not repeat it for
    // the same neighbour. A different neighbour, or leaving the pile, allows a new attempt.
    session.layeredBelowID = neighbour;
}
