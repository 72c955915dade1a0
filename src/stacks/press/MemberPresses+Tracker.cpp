/*
 * Starts the tracker that follows a single member press and puts the window order right
 * afterwards. scheduleSuppressOrderFrontRelease ends a front-order hold by timer, and
 * restoreMemberZOrder posts a new order pass. Both run after the caller has returned, so they
 * capture guarded pointers and note IDs rather than references.
 */
#include "stacks/press/MemberPresses.h"

#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/StackMemberPressTracker.h"
#include "stacks/press/StackTitleTaps.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// How long a front-order hold outlasts the gesture: past a second click and the animations a
// tap starts.
constexpr double suppressOrderFrontReleaseMargin = 0.26 + 0.03 + 0.08;

} // namespace

void MemberPresses::trackMemberPress(const QUuid &noteID, NoteStack &stack, const Point &pressPoint,
                                     MemberPressSettings settings,
                                     std::function<bool(NoteStack &)> longPressAction,
                                     std::function<void()> tapAction)
{
    // No field keeps the tracker, and nothing here deletes it once it has started.
    auto *tracker = new StackMemberPressTracker(*this, stack, noteID, settings,
                                                std::move(longPressAction), std::move(tapAction));
    tracker->start(pressPoint);
}

void MemberPresses::scheduleSuppressOrderFrontRelease(const QUuid &noteID, quint64 generation)
{
    // Zero means no hold was given, so there is none to release.
    if (generation == 0)
        return;
    // A double-click time of 0.5 seconds gives 0.5 + 0.37 = 0.87 seconds; a negative one counts as
    // zero and leaves 0.37.
    const double delay = std::max(room.registry.stackTitleTaps().doubleClickSeconds(), 0.0) +
                         suppressOrderFrontReleaseMargin;
    const QPointer<MemberPresses> presses(this);
    room.windows.scheduler().schedule(Clock::seconds(delay), this, [presses, noteID, generation] {
        if (presses)
            presses->room.windows.releaseNoteWindowOrderFront(noteID, generation);
    });
}

void MemberPresses::restoreMemberZOrder(const QUuid &noteID, NoteStack &stack)
{
    const QPointer<MemberPresses> presses(this);
    const QPointer<NoteStack> captured(&stack);
    room.windows.scheduler().post(this, [presses, captured, noteID] {
        // A turn later the member may have been peeked out, moved to another stack or be part of a
        // drag, and ordering it back into the pile would then fight that change.
        if (!presses || !captured || presses->room.registry.stackHolding(noteID) != captured ||
            captured->peekedOutIDs.contains(noteID) ||
            !presses->room.registry.layout().contains(noteID) || captured->drag.dragSession)
            return;
        // Forgotten first, so the last pass is not taken for the order the windows have now.
        captured->ordering.lastZOrderPassSignature.reset();
        presses->room.registry.stackZOrder().applyStackZOrder(*captured, false, true);
    });
}
