/*
 * Finds what a dragged note is over and decides when a release there counts. The look-ups read the
 * desktop's window order and map window numbers back to notes, with a stack counting as one
 * target. advanceDropIntent moves the session through its phases and calls presentDropIntent on a
 * change, while trackBubbleHover keeps a separate hover time for bubbles. Both leave a scheduled
 * recheck in the session, so a pointer that rests without moving still arms its target.
 */
#include "stacks/drop/StackDrops.h"

#include "model/stacks/PileColumns.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/windows/WindowStack.h"
#include "platform/desktop/windows/WindowStacking.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/BubbleDropTarget.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/ordering/StackWindowInspector.h"
#include "stacks/ordering/StackZOrder.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <utility>

namespace {

// A window whose alpha is no more than this is not a target.
constexpr double eligibleAlpha = 0.5;
// How far down the stacking order the looks below the dragged window go.
constexpr int beneathLookLimit = 15;
constexpr int overlapLookLimit = 12;
// An overlap this thin or thinner shows nothing.
constexpr double thinnestShownOverlap = 1;

QHash<quint64, QUuid> noteIDsByWindowNumber(const StackWindowServices &windows)
{
    QHash<quint64, QUuid> byNumber;
    for (const QUuid &id : windows.noteWindowIDs()) {
        // A window without a number reports 0; entering those would make several notes share one
        // key.
        if (const quint64 number = windows.noteWindowNumber(id))
            byNumber.insert(number, id);
    }
    return byNumber;
}

quint64 windowNumberOf(const StackWindowServices &windows, const QWidget *widget)
{
    // A widget has no window handle until its native window exists; it then gives 0, as a null
    // widget does.
    const QWindow *handle = widget ? widget->windowHandle() : nullptr;
    return handle ? windows.windowStacking().windowNumber(*handle) : 0;
}

// One of the program's tool panels (chrome, glows, other panels), which a look below the
// dragged window passes over; a note window is never asked about here.
bool isPassThroughPanel(const StackWindowServices &windows, const StackedWindow &stacked)
{
    if (stacked.kind == StackedWindow::Kind::Ignored)
        return true;
    // Windows that are neither ignored nor the program's own are not passed over, since they cover
    // what lies beneath.
    if (stacked.kind != StackedWindow::Kind::Own)
        return false;
    for (const QWidget *window : StackWindowInspector::windows()) {
        // Qt::Tool shares bits with other window types, so the type is masked out and compared
        // whole; testing for any of its bits would also match ordinary windows.
        if (windowNumberOf(windows, window) == stacked.id)
            return (window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
    }
    return false;
}

// The windows at the point lying below the dragged one, topmost first; all of them when the
// dragged window is not among them.
QList<StackedWindow> windowsBelow(const WindowStack &stack, quint64 draggedWindow, Point point)
{
    // Asking for as many windows as the stack holds keeps the list uncut. With glow, dragged,
    // panel and note from the top down, panel and note remain.
    QList<StackedWindow> at = stack.windowsAt(point, stack.windows().size());
    const auto dragged = std::find_if(
        at.cbegin(), at.cend(), [draggedWindow](const auto &w) { return w.id == draggedWindow; });
    if (dragged != at.cend())
        at.erase(at.cbegin(), std::next(dragged));
    return at;
}

// The bubble lights for the drop; a release from now on drops into it.
void armBubbleTarget(StackDrops &drops, StackDropSession &session, const BubbleDropTarget &target)
{
    session.armedBubbleTarget = target;
    drops.room.registry.stackBubbles().setDropHighlight(target, true);
}

} // namespace

QList<StackDropSession::Target> StackDrops::collectDropTargets(const QUuid &draggedID) const
{
    const std::optional<WindowStack> stack = room.windows.desktopWindowStack();
    if (!stack)
        return {};
    const QHash<quint64, QUuid> noteIDs = noteIDsByWindowNumber(room.windows);
    QList<StackDropSession::Target> targets;
    QSet<QUuid> enteredStacks;
    for (const StackedWindow &stacked : stack->windows()) {
        const auto found = noteIDs.constFind(stacked.id);
        // Only the dragged note itself is left out. Its stack can still enter through another
        // member, so a peeked-out note can be aimed back at its own pile.
        if (found == noteIDs.cend() || *found == draggedID ||
            !isEligibleDropTargetWindow(*found, false))
            continue;
        const std::optional<Rect> frame = room.windows.noteWindowFrame(*found);
        if (!frame)
            continue;
        // A stack is one target, at the depth of its frontmost window, named by its front.
        if (const NoteStack *holder = room.registry.stackHolding(*found)) {
            // The first eligible member met enters the whole stack. A front window that is not
            // eligible therefore does not hide its pile as long as another member is.
            if (enteredStacks.contains(holder->id))
                continue;
            enteredStacks.insert(holder->id);
            targets.append({holder->frontMemberID().value_or(*found),
                            room.registry.pileGeometry().pileFrame(*holder).value_or(*frame)});
            continue;
        }
        targets.append({*found, *frame});
    }
    return targets;
}

// Answers with the first note below the dragged window at that point, without asking whether it is
// an eligible target. Tool panels are looked through; another kind of window ends the search.
std::optional<QUuid> StackDrops::noteBeneathDraggedWindow(const QUuid &draggedID,
                                                          const Point &screenPoint) const
{
    const std::optional<WindowStack> stack = room.windows.desktopWindowStack();
    if (!stack)
        return std::nullopt;
    const QHash<quint64, QUuid> noteIDs = noteIDsByWindowNumber(room.windows);
    const QList<StackedWindow> below =
        windowsBelow(*stack, room.windows.noteWindowNumber(draggedID), screenPoint);
    for (qsizetype look = 0; look < below.size() && look <= beneathLookLimit; ++look) {
        const StackedWindow &stacked = below.at(look);
        if (const auto found = noteIDs.constFind(stacked.id); found != noteIDs.cend())
            return *found != draggedID ? std::optional(*found) : std::nullopt;
        if (!isPassThroughPanel(room.windows, stacked))
            return std::nullopt;
    }
    return std::nullopt;
}

// Tests a single point, the middle of the overlap, and accepts whichever note window shows there,
// not just the target's. With the dragged frame spanning x 0 to 100 and the target x 60 to 160,
// both y 0 to 100, it looks at (80, 50).
bool StackDrops::overlapShowsNoteWindow(quint64 draggedWindow, const QSet<quint64> &skippedWindows,
                                        const Rect &draggedFrame, const Rect &targetFrame) const
{
    const std::optional<Rect> shared = draggedFrame.intersection(targetFrame);
    if (!shared || shared->width() <= thinnestShownOverlap ||
        shared->height() <= thinnestShownOverlap)
        return false;
    const std::optional<WindowStack> stack = room.windows.desktopWindowStack();
    if (!stack)
        return false;
    const QList<quint64> noteNumbers = room.registry.stackZOrder().noteWindowNumbers();
    QSet<quint64> passed = skippedWindows;
    if (dropSession)
        passed.insert(windowNumberOf(room.windows, dropSession->glowPanel.data()));
    // A missing glow, or one with no native window, adds 0 above; taking it out keeps 0 from
    // naming a window to skip.
    passed.remove(0);
    const QList<StackedWindow> below =
        windowsBelow(*stack, draggedWindow, {shared->midX(), shared->midY()});
    // Skipped windows use up looks too: the limit is on the windows visited, not on those judged.
    for (qsizetype look = 0; look < below.size() && look < overlapLookLimit; ++look) {
        const StackedWindow &stacked = below.at(look);
        if (passed.contains(stacked.id))
            continue;
        if (noteNumbers.contains(stacked.id))
            return true;
        if (!isPassThroughPanel(room.windows, stacked))
            return false;
    }
    return false;
}

bool StackDrops::isEligibleDropTargetWindow(const QUuid &noteID, bool ignoreOcclusion) const
{
    // The window system keeps no occlusion state here: every window counts as unoccluded.
    Q_UNUSED(ignoreOcclusion);
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window || !window->isVisible() || !(window->windowOpacity() > eligibleAlpha) ||
        !room.windows.isNoteWindowOnActiveDesktop(noteID))
        return false;
    // A sheet is a child window of its own, so the note's visibility says nothing of it; a note
    // showing one is refused.
    const QList<QWidget *> children = StackWindowInspector::childWindows(*window);
    if (std::any_of(children.cbegin(), children.cend(),
                    [](const QWidget *child) { return StackWindowInspector::isSheet(*child); }))
        return false;
    return room.windows.store().noteExists(noteID);
}

// Groups the tucked members into columns by x and returns one rectangle around each column.
// Members that are peeked out or have no frame are left out. Two equally wide notes at x 100, one
// from y 0 to 80 and one from y 40 to 120, give one rectangle from y 0 to 120.
QList<Rect> StackDrops::pileColumnRects(const NoteStack &stack) const
{
    QList<QUuid> tucked;
    QHash<QUuid, Rect> frames;
    for (const QUuid &id : uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs)) {
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(id)) {
            tucked.append(id);
            frames.insert(id, *frame);
        }
    }
    QList<Rect> columns;
    for (const QList<QUuid> &column :
         memberColumnsByX(tucked, frames, PileColumns::columnTolerance)) {
        // Starts from a member's frame, so no empty Rect takes part in the union.
        Rect united = frames.value(column.first());
        for (const QUuid &id : column)
            united = united.united(frames.value(id));
        columns.append(united);
    }
    return columns;
}

void StackDrops::advanceDropIntent(StackDropSession &session,
                                   const std::optional<StackDropMath::Candidate> &candidate,
                                   double speed, double now)
{
    StackDropMath::IntentPhase next =
        StackDropMath::nextPhase(session.phase, candidate, speed, now);
    // A member dragged back over its own pile arms without resting.
    if (next.kind == StackDropMath::IntentPhase::Kind::Dwelling &&
        room.registry.stackHolding(session.draggedID))
        next = StackDropMath::IntentPhase::armed(next.targetID);
    // Cancelled whatever the new phase is, so a recheck planned for an earlier target cannot fire
    // and at most one is waiting.
    session.dwellWork.cancel();
    session.dwellWork = {};
    if (next.kind == StackDropMath::IntentPhase::Kind::Dwelling) {
        const double delay = StackDropSession::dwellRecheckDelay(next.since, now);
        session.dwellWork = room.windows.scheduler().schedule(
            Clock::seconds(delay), &session, [drops = QPointer(this), held = QPointer(&session)] {
                // The work may come due after its session has ended. The QPointers catch destroyed
                // objects, and the comparison catches a session that is no longer the current one.
                if (!drops || !held || drops->dropSession.get() != held)
                    return;
                // Without a new move the last candidate is used again, at speed 0. The time comes
                // from mediaTime, so callers have to pass a `now` from the same clock, and they
                // have to keep lastCandidate current, as it is not set here.
                drops->advanceDropIntent(*held, held->lastCandidate, 0,
                                         drops->room.registry.mediaTime());
            });
    }
    // Moves that leave the phase as it was skip the glow work.
    if (assignIfChanged(session.phase, next))
        presentDropIntent(session);
}

void StackDrops::trackBubbleHover(StackDropSession &session, double now)
{
    const QUuid &noteID = session.draggedID;
    std::optional<BubbleDropTarget> hovered = room.registry.stackBubbles().bubbleDropTarget(
        noteID, nullptr, 1, false, room.windows.pointerLocation());
    // A spring is looked for only when no bubble is under the pointer.
    if (!hovered)
        hovered = room.registry.stackBubbles().springDropTarget(SpringMemberRef::note(noteID),
                                                                room.windows.pointerLocation());
    // Staying on one target keeps bubbleHoverSince, so small moves do not restart the wait: with
    // hovering begun at 10.0, the first move at or after 10.0 plus bubbleArmSeconds arms it. Two
    // empty targets also compare equal and end here.
    if (hovered == session.bubbleHoverTarget) {
        if (hovered && !session.armedBubbleTarget &&
            now - session.bubbleHoverSince >= StackDropSession::bubbleArmSeconds)
            armBubbleTarget(*this, session, *hovered);
        return;
    }
    // An armed target that the pointer has left loses its highlight and its armed state at once,
    // so a later release no longer goes to it.
    if (const std::optional<BubbleDropTarget> armed = std::exchange(session.armedBubbleTarget, {}))
        room.registry.stackBubbles().setDropHighlight(*armed, false);
    session.bubbleDwellWork.cancel();
    session.bubbleDwellWork = {};
    session.bubbleHoverTarget = hovered;
    session.bubbleHoverSince = now;
    if (!hovered)
        return;
    // Arms without a further move once the pointer has rested long enough.
    session.bubbleDwellWork = room.windows.scheduler().schedule(
        Clock::seconds(StackDropSession::bubbleArmSeconds), &session,
        [drops = QPointer(this), held = QPointer(&session), target = *hovered] {
            // A move may have armed the target already, or the pointer may have gone elsewhere; in
            // both cases the timer has nothing left to do.
            if (!drops || !held || drops->dropSession.get() != held ||
                held->bubbleHoverTarget != target || held->armedBubbleTarget)
                return;
            armBubbleTarget(*drops, *held, target);
        });
}
