#include "stacks/drop/StackDrops.h"

#include "model/stacks/StackLimits.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <algorithm>
#include <utility>

namespace {

// The merged pile lands, then its chrome settles, before it compresses again.
constexpr double recompressDelay = 0.45 + 0.12;

// Peeked-out members count as tucked again; the relayout that follows flies them home, and
// nothing is announced.
void takeBackPeekedMembers(NoteStack &stack)
{
    for (const QUuid &noteID : std::exchange(stack.peekedOutIDs, {})) {
        stack.peekedOutFrames.remove(noteID);
        stack.dragPoppedIDs.remove(noteID);
    }
}

// A source member as the target takes it: where it goes back to when it leaves, and the size
// it has outside the pile.
struct MovedMember
{
    QUuid id;
    Rect preStackFrame;
    Size peekSize;
};

QList<MovedMember> movedMembers(const StackWindowServices &windows, const NoteStack &source)
{
    QList<MovedMember> moved;
    for (const QUuid &noteID : source.orderedNoteIDs) {
        const std::optional<Rect> frame = windows.noteWindowFrame(noteID);
        if (!frame)
            continue;
        const auto before = source.preStackFrames.constFind(noteID);
        const bool hasBefore = before != source.preStackFrames.cend();
        const Size size = source.memberRememberedSize(noteID).value_or(frame->size);
        moved.append({noteID, hasBefore ? *before : Rect(frame->origin, size), size});
    }
    return moved;
}

} // namespace

void StackDrops::mergeStacks(NoteStack &source, NoteStack &target, StackGlowPanel *glow)
{
    if (&source == &target) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    const std::optional<QUuid> sourceShown = representativeMember(source);
    const std::optional<QUuid> targetShown = representativeMember(target);
    if (!sourceShown || !targetShown || !room.windows.hasNoteWindow(*sourceShown) ||
        !room.windows.hasNoteWindow(*targetShown) || !canCommitDrop(*sourceShown, *targetShown)) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    if (joinedCapacityCount(source, stackCapacityMembers(target)) > stackMemberLimit) {
        StackGlowPlacement::takeDown(glow);
        showStackCapacityNotice(target, stackCapacityCount(source));
        return;
    }
    if (!room.registry.isLive(&source) || !room.registry.isLive(&target)) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    const bool recompress = source.isCompressed && target.isCompressed;
    // Everything that can refuse runs before either stack changes.
    const QList<MovedMember> moved = movedMembers(room.windows, source);
    if (moved.isEmpty() || !room.registry.savedStackCatalogue().mergeSavedEntries(source, target)) {
        StackGlowPlacement::takeDown(glow);
        return;
    }
    takeBackPeekedMembers(source);
    takeBackPeekedMembers(target);

    // The windows stay where they are; the target's relayout gives them its level and titles.
    const QList<QUuid> ownMembers = target.orderedNoteIDs;
    room.registry.stackLifecycle().dissolveStack(&source, true, true, false);
    for (auto member = moved.crbegin(); member != moved.crend(); ++member) {
        admitDroppedNote(member->id, target, member->preStackFrame);
        target.peekSizes.insert(member->id, member->peekSize);
    }

    // The pile keeps the top of the target's back-most member, flush with the leftmost of
    // its own members.
    const QUuid back = target.orderedNoteIDs.constLast();
    const std::optional<ScreenInfo> screen = peers.screenOfNotes({back});
    std::optional<Rect> anchor = room.registry.restingFrame(back);
    if (!room.windows.hasNoteWindow(back) || !screen || !anchor) {
        StackGlowPlacement::takeDown(glow);
        room.registry.scheduleStackPersistence();
        return;
    }
    std::optional<double> left;
    for (const QUuid &noteID : ownMembers) {
        if (const auto frame = room.registry.layout().constFind(noteID);
            frame != room.registry.layout().cend())
            left = std::min(left.value_or(frame->minX()), frame->minX());
    }
    anchor->origin.x = left.value_or(anchor->x());
    room.registry.pileLayout().relayoutAfterMembershipChange(target, *screen, {}, true, Size(),
                                                             *anchor, true);

    if (recompress) {
        target.compress.pendingCompressWork.cancel();
        target.compress.pendingCompressWork = room.windows.scheduler().schedule(
            Clock::seconds(recompressDelay), this,
            [self = QPointer<StackDrops>(this), merged = QPointer<NoteStack>(&target)] {
                recompressMergedStack(self, merged);
            });
    }
    showDropConfirmBridge(glow, target);
    endDropConfirmBridge(target);
    room.registry.scheduleStackPersistence();
}

void StackDrops::recompressMergedStack(const QPointer<StackDrops> &drops,
                                       const QPointer<NoteStack> &stack)
{
    if (!drops || !stack || !drops->room.registry.isLive(stack))
        return;
    // Something since has peeked a member out, compressed or collapsed the stack.
    if (stack->isCollapsed || stack->isCompressed || !stack->peekedOutIDs.isEmpty())
        return;
    stack->compress.pendingCompressWork = {};
    drops->room.registry.stackCompression().compressStack(*stack, true);
}
