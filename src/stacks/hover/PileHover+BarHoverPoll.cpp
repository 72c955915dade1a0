#include "stacks/hover/PileHover.h"

#include "model/stacks/hover/BarHoverPollPace.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>

namespace {

// The pointer is engaged with the stack's rail, or the rail waits to hide or fades out: it
// follows every tick, not only those where the pointer moved.
bool barHoverPollRailIsBusy(const NoteStack &stack)
{
    const NoteStackChromeState &chrome = stack.chrome;
    return chrome.stackActionRailHoverIntent.enteredAt.has_value() ||
           chrome.stackActionRailHideWork.isPending() || chrome.stackActionRailIsHiding;
}

// The stack bar never shows while the poll runs; each is set only when it changed.
void keepStackBarAway(StackBarPanel &bar)
{
    if (bar.windowOpacity() != 0)
        bar.setWindowOpacity(0);
    if (!bar.ignoresMouseEvents())
        bar.setIgnoresMouseEvents(true);
}

bool anyStackDragged(const QList<NoteStack *> &stacks)
{
    return std::any_of(stacks.cbegin(), stacks.cend(),
                       [](const NoteStack *stack) { return stack->drag.dragSession.has_value(); });
}

// The poll comes back after a system event only while the program is present and a stack may
// show hover chrome; the next tick counts as a pointer move.
void reviveBarHoverPoll(PileHover &pileHover)
{
    pileHover.barHoverPollRevivalWork = {};
    const bool anyEligible = std::any_of(
        pileHover.room.stacks.cbegin(), pileHover.room.stacks.cend(),
        [&](const NoteStack *stack) { return pileHover.isHoverChromeEligible(*stack); });
    if (!pileHover.isApplicationPresent() || !anyEligible)
        return;
    pileHover.room.hover.lastMemberHoverCursor = {};
    pileHover.startBarHoverPoll();
}

} // namespace

void PileHover::startBarHoverPoll()
{
    if (barHoverPoll.isPending() && !barHoverPollIdle)
        return;
    // A new poll waits one fast interval; an idle one is woken to tick at once.
    const bool wasIdle = barHoverPoll.isPending();
    barHoverPollIdle = false;
    scheduleBarHoverPollTick(wasIdle ? 0 : BarHoverPollPace::fastInterval);
}

void PileHover::scheduleBarHoverPollRevival(double delay)
{
    barHoverPollRevivalWork.cancel();
    barHoverPollRevivalWork = room.windows.scheduler().schedule(Clock::seconds(delay), this,
                                                                [self = QPointer<PileHover>(this)] {
                                                                    if (self)
                                                                        reviveBarHoverPoll(*self);
                                                                });
}

bool PileHover::isHoverChromeEligible(const NoteStack &stack) const
{
    return !stack.isCollapsed && stack.orderedNoteIDs.size() >= 2 && hasTuckedMemberInView(stack);
}

bool PileHover::hasTuckedMemberInView(const NoteStack &stack) const
{
    return std::ranges::any_of(stack.orderedNoteIDs, [&](const QUuid &member) {
        return !stack.peekedOutIDs.contains(member) && room.windows.isNoteWindowVisible(member) &&
               room.windows.isNoteWindowOnActiveDesktop(member);
    });
}

void PileHover::notePointerMoved(const QUuid &noteID, Point point)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    startBarHoverPoll();
    room.registry.stackActionRails().updateActionRailForPointer(*stack, noteID, point);
}

void PileHover::barHoverPollTick()
{
    // Copies: a rail or a lift may change the stacks while the tick walks them.
    const QList<NoteStack *> all = room.stacks;
    QList<NoteStack *> eligible;
    for (NoteStack *stack : all) {
        if (isHoverChromeEligible(*stack))
            eligible.append(stack);
    }
    for (NoteStack *stack : all) {
        if (room.registry.isLive(stack) && !eligible.contains(stack))
            room.registry.stackActionRails().hideActionRail(*stack, ActionRailHide::atOnce());
    }

    if (eligible.isEmpty()) {
        // Nothing may show hover chrome: every member goes back to rest and the poll stops.
        clearMemberHoverLift(true, true, false);
        endMemberHoverFlights();
        barHoverPoll.cancel();
        barHoverPoll = {};
        barHoverPollIdle = false;
        barAlphaLastRun = 0;
        return;
    }
    // The drag code drives the chrome meanwhile; the poll keeps its pace.
    if (room.registry.stackDrag().manualStackDragProbeCount != 0 || anyStackDragged(room.stacks)) {
        scheduleBarHoverPollTick(barHoverPollIdle ? BarHoverPollPace::idleInterval
                                                  : BarHoverPollPace::fastInterval);
        return;
    }

    // One question to the desktop serves every stack this tick.
    const StackHoverEnvironment::Pointer pointer = hoverEnvironment().pointer();
    const double now = room.registry.mediaTime();
    stepMemberHoverFlights(now);
    const BarHoverPollPace::Tick tick = BarHoverPollPace::tickAt(
        barAlphaLastRun, now, pointer.location, room.hover.lastMemberHoverCursor);
    if (tick.newSlot)
        barAlphaLastRun = now;

    for (NoteStack *stack : std::as_const(eligible)) {
        if (!room.registry.isLive(stack))
            continue;
        if (StackBarPanel *bar = stack->chrome.stackBarPanel)
            keepStackBarAway(*bar);
        if (tick.refreshes() || barHoverPollRailIsBusy(*stack))
            room.registry.stackActionRails().updateActionRailForPointer(*stack, std::nullopt,
                                                                        pointer.location);
    }
    if (tick.refreshes()) {
        room.hover.lastMemberHoverCursor = pointer.location;
        evaluateMemberHover(pointer.location, pointer.anyButtonPressed);
    }
    if (tick.newSlot && !pointer.anyButtonPressed)
        sweepMemberHoverExit(eligible, pointer.location);

    const bool railBusy = std::any_of(eligible.cbegin(), eligible.cend(), [this](NoteStack *stack) {
        return room.registry.isLive(stack) && barHoverPollRailIsBusy(*stack);
    });
    const double interval = BarHoverPollPace::nextInterval(
        {.pointerMoved = tick.pointerMoved,
         .hoverFlightsRun = !room.hover.memberHoverFrameFlights.isEmpty(),
         .railBusy = railBusy,
         .titleTapPending =
             room.registry.stackTitleTaps().pendingStackTitleTapMember().has_value()});
    barHoverPollIdle = interval == BarHoverPollPace::idleInterval;
    scheduleBarHoverPollTick(interval);
}

void PileHover::scheduleBarHoverPollTick(double delay)
{
    // One tick is ever pending: a start from inside a tick is replaced by the tick's own pace.
    barHoverPoll.cancel();
    barHoverPoll = room.windows.scheduler().schedule(Clock::seconds(delay), this,
                                                     [self = QPointer<PileHover>(this)] {
                                                         if (self)
                                                             self->barHoverPollTick();
                                                     });
}
