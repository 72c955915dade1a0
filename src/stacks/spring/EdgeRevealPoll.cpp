/*
 * Drives the pointer poll of an edge reveal and keeps its pills in step with their spots. A tick
 * started by scheduleTick first plans its successor, and slowDown swaps that successor for a later
 * tick or a wait for movement. Both work on the caller's one ScheduledWork, so cancelling it ends
 * the chain whichever is pending.
 */
#include "stacks/spring/EdgeRevealPoll.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "model/stacks/StackValues.h"
#include "model/values/ScreenLayout.h"
#include "platform/desktop/ScreenChangeWatch.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/input/PointerMoveWait.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRoom.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace EdgeRevealPoll {

void scheduleTick(SpringReveal &controller, ScheduledWork &poll, double seconds, Tick tick)
{
    poll.cancel();
    poll = controller.room.windows.scheduler().schedule(
        Clock::seconds(seconds), &controller, [&controller, &poll, tick] {
            // Planned before the tick runs, so that a slowDown or cancel inside the tick acts on
            // this successor. Planned afterwards, it would overwrite what the tick had decided.
            scheduleTick(controller, poll, EdgeRevealPointer::pollInterval, tick);
            (controller.*tick)();
        });
}

void slowDown(SpringReveal &controller, ScheduledWork &poll, Tick tick)
{
    GlobalPressMonitor &pointerMoves = controller.room.windows.pointerMoves();
    if (!pointerMoves.hasPointerActivity()) {
        scheduleTick(controller, poll, EdgeRevealPointer::slowPollInterval, tick);
        return;
    }
    // The wait takes the place of the planned tick in the same `poll`. Its callback does not run
    // the tick itself but puts the poll back on its usual interval.
    poll.cancel();
    poll = waitForPointerMove(pointerMoves, controller.room.windows.scheduler(),
                              Clock::seconds(EdgeRevealPointer::stillPointerPollInterval),
                              &controller, [&controller, &poll, tick] {
                                  scheduleTick(controller, poll, EdgeRevealPointer::pollInterval,
                                               tick);
                              });
}

ScreenChangeWatch &screenWatch(SpringReveal &controller)
{
    // Found by type alone among the direct children, so the watch made by the first call serves
    // the later ones without a field.
    if (auto *watch =
            controller.findChild<ScreenChangeWatch *>(QString(), Qt::FindDirectChildrenOnly))
        return *watch;
    return *new ScreenChangeWatch(controller.room.windows.scheduler(), &controller);
}

QList<Rect> screenFrames(const SpringReveal &controller)
{
    QList<Rect> frames;
    for (const ScreenInfo &screen : controller.room.windows.connectedScreens())
        frames.append(screen.frame);
    return frames;
}

void placePills(const QList<QPointer<SpringRevealHintPanel>> &pills,
                const QList<SpringRevealSpot> &spots)
{
    const qsizetype pairs = std::min(pills.size(), spots.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        if (SpringRevealHintPanel *pill = pills.at(i))
            pill->placePill(spots.at(i).zone);
    }
}

bool glowPills(const QList<QPointer<SpringRevealHintPanel>> &pills,
               const QList<SpringRevealSpot> &spots, Point pointer)
{
    const qsizetype pairs = std::min(pills.size(), spots.size());
    for (qsizetype i = 0; i < pairs; ++i) {
        if (SpringRevealHintPanel *pill = pills.at(i))
            pill->hintView().setGlow(SpringPillGeometry::proximityGlow(
                EdgeRevealPointer::distance(pointer, spots.at(i).zone)));
    }
    // A spot without a pill does not count: with one pill and two spots only the first spot is
    // tested.
    return !EdgeRevealPointer::isFarFromEveryPill(pointer, spots.first(pairs));
}

std::optional<SpringRevealSpot> spotOfPill(const QList<QPointer<SpringRevealHintPanel>> &pills,
                                           const QList<SpringRevealSpot> &spots,
                                           const SpringRevealHintPanel &pill)
{
    const auto listed = std::ranges::find(pills, &pill);
    // An unlisted pill gets the index pills.size(), which can still be a valid spot index: with
    // two pills and three spots it would be 2. Hence the separate test for the end.
    const qsizetype index = listed - pills.cbegin();
    if (listed == pills.cend() || index >= spots.size())
        return std::nullopt;
    return spots.at(index);
}

} // namespace EdgeRevealPoll
