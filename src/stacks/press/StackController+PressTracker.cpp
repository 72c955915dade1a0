/*
 * Starts the tracker for a press on a stack member and supplies the two clean-up steps it calls
 * afterwards: one lets the window's front-order hold expire, the other repeats the z-order pass
 * after a tap. Both run later through the scheduler, so they check again what still exists when
 * their turn comes.
 */
#include "stacks/StackController.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/press/StackMemberPressTracker.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// How long a front-order hold outlasts the gesture: past a second click and the animations a
// tap starts.
constexpr double suppressOrderFrontReleaseMargin = 0.26 + 0.03 + 0.08;

} // namespace

void StackController::trackMemberPress(const QUuid &noteID, NoteStack &stack,
                                       const Point &pressPoint, MemberPressSettings settings,
                                       std::function<bool(NoteStack &)> longPressAction,
                                       std::function<void()> tapAction)
{
    // Not kept here: the tracker is a child of this object and deletes itself when the gesture
    // ends.
    auto *tracker = new StackMemberPressTracker(*this, stack, noteID, settings,
                                                std::move(longPressAction), std::move(tapAction));
    tracker->start(pressPoint);
}

void StackController::scheduleSuppressOrderFrontRelease(const QUuid &noteID, quint64 generation)
{
    if (generation == 0)
        return;
    // With a double-click interval of 0.5 s the hold ends after 0.5 + 0.37 = 0.87 s.
    const double delay = std::max(doubleClickInterval(), 0.0) + suppressOrderFrontReleaseMargin;
    const QPointer<StackController> controller(this);
    windows.scheduler().schedule(Clock::seconds(delay), this, [controller, noteID, generation] {
        if (controller)
            controller->windows.releaseNoteWindowOrderFront(noteID, generation);
    });
}

void StackController::restoreMemberZOrder(const QUuid &noteID, NoteStack &stack)
{
    const QPointer<StackController> controller(this);
    const QPointer<NoteStack> captured(&stack);
    // By the next turn the note may have left the stack or been peeked out, or a drag may have
    // begun; each of these calls the pass off.
    windows.scheduler().post(this, [controller, captured, noteID] {
        if (!controller || !captured || controller->stackHolding(noteID) != captured ||
            captured->peekedOutIDs.contains(noteID) || !controller->layout().contains(noteID) ||
            captured->drag.dragSession)
            return;
        captured->ordering.lastZOrderPassSignature.reset();
        controller->applyStackZOrder(*captured, false, true);
    });
}
