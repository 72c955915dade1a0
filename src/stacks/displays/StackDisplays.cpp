/*
 * Keeps stacks reachable when displays move, vanish or return. Each pass takes every live stack in
 * turn: it remembers the home of a stack on a lost display, shifts the stack with its moved
 * display, tries to send it back to a remembered home, and otherwise pulls it onto a visible
 * screen. Stacks that are dragged, animating or resizing are put off to a scheduled retry, up to a
 * limit. The homes are keyed by stack ID, and each stack carries the display frames of its last
 * pass, which the next pass compares with the current ones.
 */
#include "stacks/displays/StackDisplays.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackDisplayRescueMath.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/displays/StackPlacementFrames.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "store/NoteStore.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

using Displays = QHash<quint32, Rect>;
using Frames = QHash<QUuid, Rect>;

constexpr double retryDelaySeconds = 0.35;
// A pile counts as on a display while this much of a frame (or all of a smaller side) shows.
constexpr double shownWidth = 44;
constexpr double shownHeight = 40;
// How far above a display's bottom a pile pulled back keeps its lowest top edge.
constexpr double recoveryMargin = 44;

// An empty map gives no value rather than an empty rectangle, which lets callers tell a pile
// without frames from one at the origin.
std::optional<Rect> unionOf(const Frames &frames)
{
    std::optional<Rect> united;
    for (const Rect &frame : frames)
        united = united ? united->united(frame) : frame.standardized();
    return united;
}

Rect moved(const Rect &frame, const std::optional<Point> &offset)
{
    return offset ? frame.offsetBy(offset->x, offset->y) : frame;
}

// Whether a frame of the stack lies on a display that was there at the last pass and is not
// any more.
bool standsOnLostDisplay(const StackDisplays &displays, const NoteStack &stack,
                         const Displays &current)
{
    // The numbers and the rectangles share one sorted order, so an index into `stored` also names
    // the display. With displays 1 and 3 stored, index 1 means display 3, and the frame counts as
    // lost when `current` has no 3.
    QList<quint32> numbers = stack.displayGeometryScreens.keys();
    std::sort(numbers.begin(), numbers.end());
    QList<Rect> stored;
    for (const quint32 number : std::as_const(numbers))
        stored.append(stack.displayGeometryScreens.value(number));
    const QList<Rect> frames =
        displays.room.registry.memberFrames(stack).values() + stack.peekedOutFrames.values();
    return std::ranges::any_of(frames, [&](const Rect &frame) {
        const std::optional<qsizetype> index =
            displays.room.windows.screenIndexForFrame(stored, std::nullopt, frame);
        return index && *index >= 0 && *index < numbers.size() &&
               !current.contains(numbers.at(*index));
    });
}

// The pile moves with its display; a member dragged away from it moves with its own.
void followMovedDisplay(StackDisplays &displays, NoteStack &stack, const Displays &old,
                        const Displays &current)
{
    const Frames columns = displays.room.registry.memberFrames(stack);
    const std::optional<Rect> pile = unionOf(columns);
    if (!pile)
        return;
    StackWindowServices &windows = displays.room.windows;
    // One shift is taken from the union of the columns, so a pile lying across two displays is not
    // torn apart.
    const std::optional<Point> delta = windows.displayShiftForFrame(old, current, *pile);
    Frames newColumns = columns;
    for (Rect &frame : newColumns)
        frame = moved(frame, delta);
    Frames newPeeks = stack.peekedOutFrames;
    for (auto it = newPeeks.begin(); it != newPeeks.end(); ++it) {
        *it = moved(*it, stack.dragPoppedIDs.contains(it.key())
                             ? windows.displayShiftForFrame(old, current, *it)
                             : delta);
    }
    // Without a change the placement is skipped, and with it the cancelling of pending moves and
    // the rebuilding of strips.
    if (newColumns != columns || newPeeks != stack.peekedOutFrames)
        displays.applyStackPlacement(newColumns, newPeeks, stack);
}

// Tells the caller whether to go on: `none` leaves the stack to the on-screen check, the other two
// end its pass.
enum class HomeReturn { none, returned, forgotten };

HomeReturn returnToDisplayHome(StackDisplays &displays, NoteStack &stack, const Displays &current)
{
    const auto found = displays.displacedStackDisplayHomes.constFind(stack.id);
    if (found == displays.displacedStackDisplayHomes.cend())
        return HomeReturn::none;
    const StackDisplayHomeSnapshot home = *found;
    // Peeked members are compared as sets, so their order does not matter. The order of
    // orderedNoteIDs does: a reordered stack loses its home too.
    const QSet<QUuid> peeked(stack.peekedOutIDs.cbegin(), stack.peekedOutIDs.cend());
    // The membership changed since: the home no longer describes this stack.
    if (home.orderedNoteIDs != stack.orderedNoteIDs ||
        QSet<QUuid>(home.peekedOutIDs.cbegin(), home.peekedOutIDs.cend()) != peeked ||
        home.dragPoppedIDs != stack.dragPoppedIDs) {
        displays.displacedStackDisplayHomes.remove(stack.id);
        return HomeReturn::forgotten;
    }
    StackWindowServices &windows = displays.room.windows;
    // With the preference off the home is kept, so turning it on later still allows a return.
    if (!windows.store().preferences().returnNotesToDisplayOnReconnect)
        return HomeReturn::none;
    StackDisplayHomeSnapshot::DisplayRules rules;
    rules.screenIndexForFrame = [&windows](const QList<Rect> &screens, const Rect &frame) {
        return windows.screenIndexForFrame(screens, std::nullopt, frame);
    };
    rules.displayOffset = [&windows](const Rect &frame, const Displays &stored,
                                     const Displays &now) {
        return windows.displayShiftForFrame(stored, now, frame);
    };
    const std::optional<StackDisplayHomeSnapshot::Relocated> restored =
        home.relocatedFrames(current, rules);
    // At least one column frame must show on a present screen. Otherwise the home stays recorded
    // for a later display change.
    if (!restored || std::ranges::none_of(restored->columnFrames, [&](const Rect &frame) {
            return windows.frameIsOnScreens(frame, shownWidth, shownHeight);
        }))
        return HomeReturn::none;
    displays.applyStackPlacement(restored->columnFrames, restored->peekFrames, stack);
    displays.displacedStackDisplayHomes.remove(stack.id);
    return HomeReturn::returned;
}

// The pile, its travelling peeks that strayed, and each dragged-away peek are brought back
// onto a display where they are off every one.
void keepOnScreen(StackDisplays &displays, NoteStack &stack, const QList<Rect> &visible)
{
    StackPlacementFrames frames(stack, displays.room.registry.memberFrames(stack));
    if (frames.columns.isEmpty())
        return;
    bool changed = false;
    // An offset is returned only where a move is wanted. The home is recorded at that moment,
    // while the registry and the stack still hold the old frames; those change in
    // applyStackPlacement at the end.
    const auto rescue = [&](const QList<Rect> &group, const Rect &anchor) {
        const std::optional<Point> offset =
            StackDisplayRescueMath::rescueOffset(group, anchor, visible, recoveryMargin);
        if (offset) {
            displays.recordStackDisplayHome(stack);
            changed = true;
        }
        return offset;
    };
    if (const std::optional<Point> offset = rescue(frames.pileGroup(), *frames.anchor))
        frames.movePile(*offset);

    QList<QUuid> strayIDs;
    QList<Rect> strays;
    // Checked after the pile has had its move, so only members still out of sight are collected.
    for (const QUuid &noteID : std::as_const(frames.travellingPeekIDs)) {
        const auto frame = frames.peeks.constFind(noteID);
        if (frame != frames.peeks.cend() &&
            !displays.room.windows.frameIsOnScreens(*frame, shownWidth, shownHeight)) {
            strayIDs.append(noteID);
            strays.append(*frame);
        }
    }
    if (!strays.isEmpty()) {
        // The strays move together by one offset, with the first as anchor, and so keep their
        // places relative to each other.
        if (const std::optional<Point> offset = rescue(strays, strays.constFirst())) {
            for (const QUuid &noteID : std::as_const(strayIDs))
                frames.peeks[noteID] = frames.peeks.value(noteID).offsetBy(offset->x, offset->y);
        }
    }
    // Each of these is its own group and anchor, since it was placed apart from the pile.
    for (const QUuid &noteID : std::as_const(frames.draggedAwayPeekIDs)) {
        const Rect frame = frames.peeks.value(noteID);
        if (const std::optional<Point> offset = rescue({frame}, frame))
            frames.peeks[noteID] = frame.offsetBy(offset->x, offset->y);
    }
    if (changed)
        displays.applyStackPlacement(frames.columns, frames.peeks, stack);
}

// The order matters. The home must be recorded before the exchange, because it saves
// displayGeometryScreens as the displays its frames belong to. The shift then needs both the old
// and the new displays.
void relocateStack(StackDisplays &displays, NoteStack &stack, const Displays &current,
                   const QList<Rect> &visible)
{
    if (standsOnLostDisplay(displays, stack, current))
        displays.recordStackDisplayHome(stack);
    const Displays old = std::exchange(stack.displayGeometryScreens, current);
    followMovedDisplay(displays, stack, old, current);
    switch (returnToDisplayHome(displays, stack, current)) {
    case HomeReturn::returned:
    case HomeReturn::forgotten:
        return;
    case HomeReturn::none:
        keepOnScreen(displays, stack, visible);
    }
}

} // namespace

StackDisplays::StackDisplays(const StackRoom &room) : room(room) {}

void StackDisplays::followDisplayChange()
{
    // A new display change gets the full number of retries, whatever an earlier one used up.
    displayRelocationRetries = 0;
    relocateStacksForDisplayChange();
    room.registry.stackBubbles().displaceOffscreenBubbles();
    room.registry.stackBubbles().returnDisplacedBubbles();
}

void StackDisplays::relocateStacksForDisplayChange()
{
    // A pass started directly replaces the waiting retry, so two chains of retries never run side
    // by side.
    stackDisplayRelocationRetryWork.cancel();
    stackDisplayRelocationRetryWork = {};
    // With no screens there is nowhere to place anything. The stacks keep their old display frames
    // for comparison in the next pass.
    const QList<Rect> visible = room.windows.screenVisibleFrames();
    if (visible.isEmpty())
        return;
    const Displays current = room.windows.displayFramesByNumber();
    // The counter is 0 on the first pass, so a maximum of N allows N retries after it.
    const bool lastTry = displayRelocationRetries >= maximumDisplayRelocationRetries;
    bool deferred = false;
    const QList<QPointer<NoteStack>> snapshot(room.stacks.cbegin(), room.stacks.cend());
    for (const QPointer<NoteStack> &stack : snapshot) {
        if (!stack || !room.registry.isLive(stack))
            continue;
        bool busy = isStackBusyForPlacement(*stack);
        // Only the last try corrects the counts; until then a busy stack is given time to finish
        // by itself. The stack is asked again afterwards, since a drag or a real flight can still
        // hold it.
        if (busy && lastTry && releaseLeakedFlightCounts(*stack)) {
            qCInfo(lcWindows).noquote()
                << QStringLiteral("Stack %1 had flight counts no flight held: released")
                       .arg(stack->id.toString(QUuid::WithoutBraces));
            busy = isStackBusyForPlacement(*stack);
        }
        // On the last try a busy stack does not set `deferred`, which is what ends the chain of
        // retries.
        if (busy) {
            if (lastTry)
                qCInfo(lcWindows).noquote()
                    << QStringLiteral("Stack %1 still busy after %2 display retries: left as it is")
                           .arg(stack->id.toString(QUuid::WithoutBraces))
                           .arg(displayRelocationRetries);
            else
                deferred = true;
            continue;
        }
        relocateStack(*this, *stack, current, visible);
    }
    if (!deferred) {
        displayRelocationRetries = 0;
        return;
    }
    // The retry goes over all stacks again, not just the busy ones. Those handled now have taken
    // over the current displays as their stored ones.
    ++displayRelocationRetries;
    stackDisplayRelocationRetryWork = room.windows.scheduler().schedule(
        Clock::seconds(retryDelaySeconds), this, [displays = QPointer<StackDisplays>(this)] {
            if (displays)
                displays->relocateStacksForDisplayChange();
        });
}

void StackDisplays::recordStackDisplayHome(NoteStack &stack)
{
    // The first home wins. If a second display goes before the first returns, the stack still
    // remembers where it stood originally, not where it was rescued to.
    if (displacedStackDisplayHomes.contains(stack.id))
        return;
    StackDisplayHomeSnapshot home;
    home.orderedNoteIDs = stack.orderedNoteIDs;
    home.peekedOutIDs = stack.peekedOutIDs;
    home.dragPoppedIDs = stack.dragPoppedIDs;
    home.columnFrames = room.registry.memberFrames(stack);
    home.peekFrames = stack.peekedOutFrames;
    home.screenFrames = stack.displayGeometryScreens;
    displacedStackDisplayHomes.insert(stack.id, std::move(home));
}

// Member hover lifts alone do not make a stack busy: 2 animations of which 2 are lifts let it be
// placed, 3 animations with 2 lifts do not. An open drag, a pending drag settle or a resizing
// member window also holds it back.
bool StackDisplays::isStackBusyForPlacement(const NoteStack &stack) const
{
    return room.registry.stackDrag().hasOpenStackDrag(stack) ||
           stack.drag.dragSettleWork.isPending() ||
           stack.hover.memberLiftInFlight < stack.inFlightAnimations ||
           std::ranges::any_of(stack.orderedNoteIDs, [this](const QUuid &noteID) {
               return room.windows.isNoteWindowResizing(noteID);
           });
}

// Compares the stack's counters with the flights that can be found: hover flights, a pending
// resize drain and the flight depth of each member window. With 2 animations counted, no lifts and
// nothing found, the count drops to 0 and the stack is no longer held back by it. Returns whether
// a counter was lowered.
bool StackDisplays::releaseLeakedFlightCounts(NoteStack &stack)
{
    // Overdue hover flights are settled first, so that they do not count as held below.
    room.registry.pileHover().settleOverdueMemberHoverFlights(stack, room.registry.mediaTime());
    const qint64 lifts = room.registry.pileHover().hoverFlightsOf(stack).size();
    qint64 held = lifts + (stack.resizeMutationDrainWork.isPending() ? 1 : 0);
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (const NoteFlightWindow *window =
                FlightWindowFrames::noteWindow(room.windows.noteWindowWidget(noteID)))
            held += window->flightDepth();
    }
    // Counters at or below what is found stay untouched; this function only ever lowers them.
    if (stack.inFlightAnimations <= held && stack.hover.memberLiftInFlight <= lifts)
        return false;
    stack.inFlightAnimations = std::min(stack.inFlightAnimations, held);
    stack.hover.memberLiftInFlight = std::min(stack.hover.memberLiftInFlight, lifts);
    return true;
}
