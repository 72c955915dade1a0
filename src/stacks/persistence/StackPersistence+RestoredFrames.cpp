/*
 * Puts the members of a rebuilt stack back on their stored frames, or later lays the pile out
 * again around its first note. The frame restore makes all its checks before it moves a window, so
 * a pile that fails one is left as it stands. The repair runs from the scheduler and, while its
 * geometry transition is refused, queues itself again with one retry fewer.
 */
#include "stacks/persistence/StackPersistence.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/RestoredPileGeometry.h"
#include "model/stacks/StackDropMath.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/PileLayout.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// A repair that has to wait tries again this much later.
constexpr double restoreRepairRetryDelay = 0.15;
// A frame shows on a screen when this much of it, or all of a smaller side, lies there.
constexpr double visibleWidth = 44;
constexpr double visibleHeight = 40;
// How far a pile carried back onto a screen keeps from its edges.
constexpr double screenMargin = 44;

} // namespace

void StackPersistence::restoreMemberFrames(NoteStack &stack, const QList<QUuid> &memberIDs)
{
    QList<Rect> stored;
    for (const QUuid &noteID : memberIDs) {
        const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
        // One missing or collapsed note gives up the whole pile. Skipping it instead would break
        // the match by index between the stored frames and the member ids, which the loops below
        // rely on.
        if (!record || record->isCollapsed)
            return;
        stored.append(record->frame);
    }
    if (!RestoredPileGeometry::isRegularPile(stored))
        return;
    const QList<Rect> screens = room.windows.screenVisibleFrames();
    if (screens.isEmpty())
        return;
    // One member in sight is enough: the pile then keeps its stored place, even if its other notes
    // lie off the screens.
    if (std::any_of(stored.cbegin(), stored.cend(), [this](const Rect &frame) {
            return room.windows.frameIsOnScreens(frame, visibleWidth, visibleHeight);
        })) {
        for (qsizetype i = 0; i < memberIDs.size(); ++i) {
            const std::optional<Rect> current = room.windows.noteWindowFrame(memberIDs.at(i));
            if (current && *current != stored.at(i))
                room.windows.placeNoteWindow(memberIDs.at(i), stored.at(i));
        }
        return;
    }
    // The pile's display is gone: it moves over as one, and its home is kept for when the
    // display returns.
    const std::optional<Point> offset =
        StackDropMath::offsetOntoScreens(stored, stored.first(), screens, screenMargin);
    if (!offset)
        return;
    StackDisplayHomeSnapshot home;
    home.orderedNoteIDs = stack.orderedNoteIDs;
    for (qsizetype i = 0; i < memberIDs.size(); ++i)
        home.columnFrames.insert(memberIDs.at(i), stored.at(i));
    room.registry.stackDisplays().displacedStackDisplayHomes.insert(stack.id, std::move(home));
    // Every note moves by the same offset, so the pile keeps its shape: with an offset of -200
    // across, frames at x 1000 and 1030 land at 800 and 830.
    for (qsizetype i = 0; i < memberIDs.size(); ++i) {
        if (room.windows.hasNoteWindow(memberIDs.at(i)))
            room.windows.placeNoteWindow(memberIDs.at(i),
                                         stored.at(i).offsetBy(offset->x, offset->y));
    }
}

void StackPersistence::scheduleRestoreRepair(NoteStack &stack, int retries, double delaySeconds)
{
    // The stack may be destroyed during the delay; the guarded pointer then reads null and the
    // repair does nothing.
    const QPointer<NoteStack> target(&stack);
    const QPointer<StackPersistence> self(this);
    room.windows.scheduler().schedule(Clock::seconds(delaySeconds), this, [self, target, retries] {
        if (self)
            self->runRestoreRepair(target, retries);
    });
}

void StackPersistence::runRestoreRepair(const QPointer<NoteStack> &stack, int retriesLeft)
{
    if (!stack || !room.registry.isLive(stack) || stack->isCollapsed)
        return;
    if (!room.registry.geometryGuard().runGeometryTransition(
            *stack, QStringLiteral("restore-repair"), {})) {
        // Starting with 2 retries, there are at most three attempts. Liveness is asked again
        // because the stack may have changed during the transition call.
        if (retriesLeft > 0 && room.registry.isLive(stack))
            scheduleRestoreRepair(*stack, retriesLeft - 1, restoreRepairRetryDelay);
        return;
    }
    if (stack->orderedNoteIDs.isEmpty())
        return;
    // The layout starts from where the first note's window is now, not from its stored frame.
    const std::optional<Rect> anchor = room.windows.noteWindowFrame(stack->orderedNoteIDs.first());
    const QList<Rect> screens = room.windows.screenVisibleFrames();
    if (!anchor || screens.isEmpty())
        return;
    const auto onScreen = std::find_if(screens.cbegin(), screens.cend(), [&](const Rect &screen) {
        return screen.contains(Point{anchor->midX(), anchor->midY()});
    });
    // An anchor whose centre lies on no screen is laid out against the first one.
    const Rect visible = onScreen != screens.cend() ? *onScreen : screens.first();
    room.registry.pileLayout().relayoutAfterMembershipChange(
        *stack, ScreenInfo{visible, visible, {}}, {}, false, {}, *anchor, true);
}
