#include "stacks/geometry/MemberResizes.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/monitoring/StackMonitorRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <utility>

namespace {

// A resize counts as running until this long after its last step.
constexpr double resizeDrainSeconds = 0.1;

// The tucked members that have a pile frame, front first.
QList<QUuid> framedTuckedMembers(const NoteStack &stack, const QHash<QUuid, Rect> &frames)
{
    QList<QUuid> members;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (!stack.peekedOutIDs.contains(noteID) && frames.contains(noteID))
            members.append(noteID);
    }
    return members;
}

// Marks a resize step as being applied, so that the windows it sizes start no step of their
// own; an outer step keeps the mark.
class ResizeStepMark
{
public:
    explicit ResizeStepMark(bool &flag) : m_flag(flag), m_wasSet(std::exchange(flag, true)) {}
    ~ResizeStepMark()
    {
        if (!m_wasSet)
            m_flag = false;
    }
    ResizeStepMark(const ResizeStepMark &) = delete;
    ResizeStepMark &operator=(const ResizeStepMark &) = delete;

private:
    bool &m_flag;
    bool m_wasSet;
};

} // namespace

MemberResizes::MemberResizes(const StackRoom &room) : room(room) {}

bool MemberResizes::isPileFrontMember(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return false;
    const QList<QUuid> members = framedTuckedMembers(*stack, room.registry.memberFrames(*stack));
    return !members.isEmpty() && members.constFirst() == noteID;
}

void MemberResizes::memberWindowDidResize(const QUuid &noteID)
{
    // The windows a re-layout sizes are not the user's resizes.
    if (room.monitors.isReflowingStackResize)
        return;
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || stack->isCollapsed || stack->drag.dragSession)
        return;
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!frame)
        return;
    if (stack->peekedOutIDs.contains(noteID)) {
        keepPeekedMemberSize(*stack, noteID, *frame);
        return;
    }
    // A buried member's size is its own; only the front carries the pile.
    if (!isPileFrontMember(noteID))
        return;
    const ResizeStepMark mark(room.monitors.isReflowingStackResize);
    reflowPileAfterResize(*stack, noteID, *frame);
}

void MemberResizes::keepPeekedMemberSize(NoteStack &stack, const QUuid &noteID, const Rect &frame)
{
    scheduleResizeMutationDrain(stack);
    // The peek keeps the window where and as large as the user left it; the stacks file keeps
    // the size.
    stack.peekedOutFrames.insert(noteID, frame);
    stack.dragPoppedIDs.insert(noteID);
    stack.peekSizes.insert(noteID, frame.size);
    // The frame remembered from before the note joined keeps its place and takes the new size.
    if (const auto before = stack.preStackFrames.find(noteID); before != stack.preStackFrames.end())
        before->size = frame.size;
    room.registry.scheduleStackPersistence();
}

void MemberResizes::reflowPileAfterResize(NoteStack &stack, const QUuid &noteID, const Rect &frame)
{
    // The user chose this size: a display coming back no longer takes the stack home.
    room.registry.stackDisplays().displacedStackDisplayHomes.remove(stack.id);
    if (!room.windows.screens().noteWindowScreen(noteID) && !room.windows.arrangeTargetScreen())
        return;
    const QHash<QUuid, Rect> frames = room.registry.memberFrames(stack);
    const QList<QUuid> members = framedTuckedMembers(stack, frames);
    if (!members.contains(noteID))
        return;
    if (stack.isCompressed) {
        room.registry.stackCompression().refitCompressedStack(noteID, stack, frame);
        return;
    }
    const QHash<QUuid, Rect> resized = PileLayoutMath::pileFramesFollowingFront(
        members, frames, PileLayoutMath::clampedPileFrontFrame(frame));
    scheduleResizeMutationDrain(stack);

    const QHash<QUuid, Rect> &laidOut = room.registry.layout();
    QList<QUuid> changed;
    for (auto target = resized.cbegin(); target != resized.cend(); ++target) {
        if (laidOut.value(target.key()) != *target ||
            room.windows.noteWindowFrame(target.key()) != *target)
            changed.append(target.key());
    }
    if (changed.isEmpty())
        return;
    QHash<QUuid, Rect> layout = laidOut;
    layout.insert(resized);
    room.registry.setLayout(std::move(layout));
    for (const QUuid &member : std::as_const(changed)) {
        if (const std::optional<Rect> current = room.windows.noteWindowFrame(member);
            current && *current != resized.value(member))
            room.windows.placeNoteWindow(member, resized.value(member));
    }
}

void MemberResizes::finishMemberResize(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    cancelResizeDrain(*stack);
    room.registry.stackZOrder().applyStackZOrder(*stack, false, false);
    refitPileTitleBand(*stack);
    room.registry.geometryGuard().drainPendingGeometryTransition(*stack);
}

void MemberResizes::finishPeekedMemberResize(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack)
        return;
    cancelResizeDrain(*stack);
    room.registry.stackZOrder().applyStackZOrder(*stack, false, false);
    room.registry.geometryGuard().drainPendingGeometryTransition(*stack);
}

void MemberResizes::scheduleResizeMutationDrain(NoteStack &stack)
{
    if (!stack.resizeMutationDrainWork.isPending())
        ++stack.inFlightAnimations;
    stack.resizeMutationDrainWork.cancel();
    stack.resizeMutationDrainWork = room.windows.scheduler().schedule(
        Clock::seconds(resizeDrainSeconds), this,
        [self = QPointer<MemberResizes>(this), target = QPointer<NoteStack>(&stack)] {
            if (!self || !target)
                return;
            target->resizeMutationDrainWork = {};
            target->inFlightAnimations = std::max<qint64>(target->inFlightAnimations - 1, 0);
            // Only hover lifts still run: the transitions that waited may go.
            if (target->inFlightAnimations <= target->hover.memberLiftInFlight)
                self->room.registry.geometryGuard().drainPendingGeometryTransition(*target);
        });
}

void MemberResizes::cancelResizeDrain(NoteStack &stack)
{
    if (!stack.resizeMutationDrainWork.isPending())
        return;
    stack.resizeMutationDrainWork.cancel();
    stack.resizeMutationDrainWork = {};
    stack.inFlightAnimations = std::max<qint64>(stack.inFlightAnimations - 1, 0);
}
