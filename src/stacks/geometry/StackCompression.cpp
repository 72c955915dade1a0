/*
 * Switches a pile between its expanded form and a column in which each deeper member's top stands
 * one step above the one before it. Compressing saves the expanded frames, the column's frames and
 * the notes' content revisions in the stack; expanding takes them out again, shifts the saved
 * frames by the distance the column has moved since, and redraws the notes whose text changed.
 * Resizing the front has to update both sets of frames, or that distance comes out wrong. The
 * delayed steps hold guarded pointers, as the stack may be gone by then.
 */
#include "stacks/geometry/StackCompression.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackDropMath.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/chrome/StackTitleEditing.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/GeometryGuard.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <cmath>

namespace {

constexpr double compressSeconds = 0.42;
constexpr double compressRecoil = 5;
constexpr double decompressRecoil = 4;
// Member hover stays off while the members travel, and a little after they land.
constexpr double compressHoverPause = 0.6;
constexpr double instantCompressHoverPause = 0.18;
constexpr double decompressHoverPause = 0.17;
constexpr double landedHoverPause = 0.08;
constexpr double instantCompressSettleDelay = 0.02;
// Counted from the landing: an animated expansion settles at 0.42 + 0.15 = 0.57 s, just before its
// hover pause of 0.17 + 0.42 = 0.59 s runs out.
constexpr double decompressSettleDelay = 0.15;
// An expanded pile keeps this far inside its screen's visible frame.
constexpr double expandedScreenInset = 28;
// The front member of a compressed stack is never resized below this content height.
constexpr double minimumFrontContentHeight = 130;
constexpr double recallSeconds = 0.26;

} // namespace

StackCompression::StackCompression(const StackRoom &room) : room(room) {}

// Stack order is kept, so callers can take the first entry as the front and the last as the
// deepest member.
QList<QUuid> StackCompression::liveCompressionMembers(const NoteStack &stack) const
{
    QList<QUuid> members;
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (!stack.peekedOutIDs.contains(noteID) && room.windows.hasNoteWindow(noteID))
            members.append(noteID);
    }
    return members;
}

void StackCompression::compressStack(NoteStack &stack, bool animated)
{
    const QPointer<StackCompression> self(this);
    const QPointer<NoteStack> target(&stack);
    // A refusal ends this run with the stack unchanged here. The closure given to the guard starts
    // the whole method over, so each check below is made anew against the stack's state at that
    // time.
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("compress"), [self, target, animated] {
                if (self && target)
                    self->compressStack(*target, animated);
            }))
        return;
    // Sorting and an open title editor are ended before the state test, so this happens even when
    // the stack is already compressed or collapsed.
    room.registry.customSortSession().finishCustomSort(stack, false, false);
    if (!stack.chrome.titleEditorPanel.isNull())
        room.registry.stackTitleEditing().finishTitleEditing(stack);
    if (stack.isCompressed || stack.isCollapsed)
        return;
    const QList<QUuid> members = liveCompressionMembers(stack);
    if (members.size() < 2)
        return;
    room.registry.pileHover().hideBuriedCloseButtons(stack);
    room.registry.pileHover().suppressMemberHover(stack, animated ? compressHoverPause
                                                                  : instantCompressHoverPause);
    // The deepest member keeps its top edge; every member in front of it stands lower.
    const auto anchor = room.registry.layout().constFind(members.last());
    // Left before any frame or flag is touched: without the deepest member's stored frame the
    // column has no top to hang from.
    if (anchor == room.registry.layout().cend())
        return;
    const double top = anchor->maxY();
    const double left = anchor->minX();

    // A member missing from the layout is left out here; if it is still in the pile on expansion,
    // the pile is laid out anew instead of restored.
    QHash<QUuid, Rect> restore;
    for (const QUuid &noteID : members) {
        if (const auto frame = room.registry.layout().constFind(noteID);
            frame != room.registry.layout().cend())
            restore.insert(noteID, *frame);
    }
    stack.compress.compressedRestore = restore;
    stack.compress.compressedContentRevisions.clear();
    for (const QUuid &noteID : members)
        stack.compress.compressedContentRevisions.insert(
            noteID, room.windows.store().contentRevision(noteID));
    room.registry.stackStrips().cancelDecompressionCatcherHandoff(stack);
    stack.isCompressed = true;

    QHash<QUuid, Rect> layout = room.registry.layout();
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> flights;
    const qsizetype count = members.size();
    for (qsizetype j = 0; j < count; ++j) {
        const QUuid &noteID = members.at(j);
        // Each member keeps its own size; the window's frame serves only when the layout has none,
        // and an empty one when there is no window frame either.
        const Size size = room.registry.layout()
                              .value(noteID, room.windows.noteWindowFrame(noteID).value_or(Rect()))
                              .size;
        // For three members and a top of 800, the front (j = 0) gets 800 less two steps, the next
        // 800 less one, and the deepest exactly 800.
        const double memberTop = top - PileLayoutMath::compressedStep * double(count - 1 - j);
        const Rect frame(left, memberTop - size.height, size.width, size.height);
        layout.insert(noteID, frame);
        compressed.insert(noteID, frame);
        if (animated)
            flights.append({room.windows.noteWindowWidget(noteID), frame});
        else
            room.windows.placeNoteWindow(noteID, frame);
    }
    room.registry.setLayout(std::move(layout));
    stack.compress.compressedFrames = compressed;
    // The strips are made anew for the compressed form by the chrome refresh.
    room.registry.stackStrips().removeMemberStrips(stack);
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
    if (animated)
        room.registry.frameFlights().flyFrames(flights, compressSeconds, std::nullopt, {},
                                               compressRecoil);
    room.registry.stackChrome().refreshStackChrome(stack, animated ? compressSeconds : 0, false);

    room.windows.scheduler().schedule(
        Clock::seconds(animated ? compressHoverPause : instantCompressSettleDelay), this,
        [self, target] {
            if (self && target)
                self->room.registry.pileHover().suppressMemberHover(*target, landedHoverPause);
        });
}

void StackCompression::decompressStack(NoteStack &stack, bool animated)
{
    const QPointer<StackCompression> self(this);
    const QPointer<NoteStack> target(&stack);
    if (!room.registry.geometryGuard().runGeometryTransition(
            stack, QStringLiteral("decompress"), [self, target, animated] {
                if (self && target)
                    self->decompressStack(*target, animated);
            }))
        return;
    if (!stack.chrome.titleEditorPanel.isNull())
        room.registry.stackTitleEditing().finishTitleEditing(stack);
    // Cancelled ahead of the state test, so that pending work is dropped even when the stack is
    // not compressed.
    stack.compress.pendingCompressWork.cancel();
    stack.compress.pendingCompressWork = {};
    if (!stack.isCompressed)
        return;
    room.registry.stackStrips().beginDecompressionCatcherHandoff(stack);
    stack.isCompressed = false;
    room.registry.pileHover().hideBuriedCloseButtons(stack);
    const double seconds = animated ? compressSeconds : 0;
    room.registry.pileHover().suppressMemberHover(stack, decompressHoverPause + seconds);

    // Taken out of the stack in one go, so no saved frame outlives the compressed form whichever
    // branch below is taken.
    const std::optional<QHash<QUuid, Rect>> restore =
        std::exchange(stack.compress.compressedRestore, std::nullopt);
    const QHash<QUuid, Rect> compressed =
        std::exchange(stack.compress.compressedFrames, std::nullopt).value_or(QHash<QUuid, Rect>());
    const QList<QUuid> members = liveCompressionMembers(stack);

    // Members whose text changed while compressed redraw once expanded.
    QList<QUuid> changed;
    const QHash<QUuid, quint64> revisions =
        std::exchange(stack.compress.compressedContentRevisions, {});
    for (const QUuid &noteID : members) {
        const auto saved = revisions.constFind(noteID);
        // A member with no saved revision was not part of the compression and counts as changed.
        if (saved == revisions.cend() || *saved != room.windows.store().contentRevision(noteID))
            changed.append(noteID);
    }
    // An instant expansion redraws now; an animated one leaves it to the settle step, when the
    // flight is over.
    if (!animated && !changed.isEmpty())
        room.windows.bumpStateRevision(changed);

    // One member without a saved frame rules out restoring the whole pile, since the others'
    // frames leave no place for it. Given saved frames, an empty member list passes the test and
    // the loops below move nothing.
    const bool restorable = restore && std::ranges::all_of(members, [&](const QUuid &id) {
                                return restore->contains(id);
                            });
    if (!restorable) {
        // A note that joined while compressed has no frame to go back to.
        room.registry.pileLayout().relayoutPile(stack, std::nullopt, seconds, 0);
    } else {
        // The pile comes back as far as the compressed stack was moved meanwhile.
        Point shift;
        // The member that moved furthest decides. With offsets of (0, 0) and (30, -40) the lengths
        // are 0 and 50, so every saved frame shifts by (30, -40); a stack that stayed put shifts
        // by nothing.
        double longest = 0;
        for (const QUuid &noteID : members) {
            const auto from = compressed.constFind(noteID);
            const auto to = room.registry.layout().constFind(noteID);
            if (from == compressed.cend() || to == room.registry.layout().cend())
                continue;
            const Point offset{to->minX() - from->minX(), to->minY() - from->minY()};
            const double length = std::hypot(offset.x, offset.y);
            if (length > longest) {
                longest = length;
                shift = offset;
            }
        }
        QHash<QUuid, Rect> frames = StackDropMath::offsetFrames(*restore, shift.x, shift.y);
        // The first member window that reports a screen decides, else the first screen listed;
        // with neither, the frames are used unfitted.
        std::optional<Rect> screen;
        for (const QUuid &noteID : members) {
            if (QWidget *window = room.windows.noteWindowWidget(noteID))
                screen = FlightWindowFrames::visibleScreenFrame(*window);
            if (screen)
                break;
        }
        if (const QList<Rect> screens = room.windows.screenVisibleFrames();
            !screen && !screens.isEmpty())
            screen = screens.first();
        if (screen)
            frames = StackDropMath::fittedFrames(frames, *screen, expandedScreenInset);

        QHash<QUuid, Rect> layout = room.registry.layout();
        QList<std::pair<QWidget *, Rect>> flights;
        for (const QUuid &noteID : members) {
            const Rect frame = frames.value(noteID);
            layout.insert(noteID, frame);
            if (animated)
                flights.append({room.windows.noteWindowWidget(noteID), frame});
            else
                room.windows.placeNoteWindow(noteID, frame);
        }
        room.registry.setLayout(std::move(layout));
        room.registry.stackZOrder().applyStackZOrder(stack, false, false);
        if (animated)
            room.registry.frameFlights().flyFrames(flights, compressSeconds, std::nullopt, {},
                                                   decompressRecoil);
        room.registry.stackChrome().refreshStackChrome(stack, animated ? compressSeconds : 0,
                                                       false);
    }

    room.windows.scheduler().schedule(
        Clock::seconds(seconds + decompressSettleDelay), this, [self, target, animated, changed] {
            // A stack compressed again in the meantime is left to that compression, which
            // schedules its own settle step.
            if (!self || !target || target->isCompressed)
                return;
            if (animated && !changed.isEmpty())
                self->room.windows.bumpStateRevision(changed);
            self->room.registry.pileHover().suppressMemberHover(*target, landedHoverPause);
        });
}

void StackCompression::refitCompressedStack(const QUuid &noteID, NoteStack &stack,
                                            const Rect &proposedFrame)
{
    const QList<QUuid> members = liveCompressionMembers(stack);
    // Only the front member drives the column; a proposed frame for any other member changes
    // nothing.
    if (members.isEmpty() || members.first() != noteID)
        return;
    // The front keeps its content at least this tall; its top edge stays where proposed.
    Rect proposed = proposedFrame;
    const double needed =
        minimumFrontContentHeight + room.windows.titleBandHeight(noteID).value_or(0);
    // With a title band of 30 the least height is 160. A proposal 120 high with its top at 800
    // becomes 160 high with its bottom at 640, so the top stays at 800.
    if (proposed.height() < needed)
        proposed = {proposed.minX(), proposed.maxY() - needed, proposed.width(), needed};
    const Rect front = PileLayoutMath::clampedPileFrontFrame(proposed);
    room.registry.memberResizes().scheduleResizeMutationDrain(stack);

    QHash<QUuid, Rect> layout = room.registry.layout();
    QHash<QUuid, Rect> compressed;
    for (qsizetype j = 0; j < members.size(); ++j) {
        const QUuid &member = members.at(j);
        // Each member takes the front's width and height, and its top stands j steps above the
        // front's: the spacing compression gives, counted from the front instead of the deepest.
        const Rect frame(front.minX(),
                         front.maxY() + PileLayoutMath::compressedStep * double(j) - front.height(),
                         front.width(), front.height());
        layout.insert(member, frame);
        compressed.insert(member, frame);
        if (room.windows.noteWindowFrame(member) != frame)
            room.windows.placeNoteWindow(member, frame);
    }
    room.registry.setLayout(std::move(layout));
    // The saved pile moves with the front, so that expansion returns to where the column stands
    // now. Without a saved frame for the front there is nothing to follow from.
    if (stack.compress.compressedRestore && stack.compress.compressedRestore->contains(noteID))
        stack.compress.compressedRestore = PileLayoutMath::pileFramesFollowingFront(
            members, *stack.compress.compressedRestore, front);
    // Reset together with the layout: measured from the older frames, expansion would add this
    // move on top of the one the saved pile has just received.
    stack.compress.compressedFrames = compressed;
}

void StackCompression::recallPeekedNotes(NoteStack &stack)
{
    if (stack.peekedOutIDs.isEmpty())
        return;
    // Loops over a copy, as entries are removed from the stack's own list on the way.
    for (const QUuid &noteID : QList<QUuid>(stack.peekedOutIDs)) {
        // A member whose window is gone has nothing to fly back; it only stops being out.
        if (!room.windows.noteWindowWidget(noteID)) {
            stack.peekedOutIDs.removeAll(noteID);
            stack.peekedOutFrames.remove(noteID);
            stack.dragPoppedIDs.remove(noteID);
            continue;
        }
        room.registry.memberPeeks().returnPeekedNote(noteID, stack, true);
    }
    // A return put off (a popover closing, text input being dismissed) recalls nothing yet.
    if (!room.registry.isLive(&stack) || !stack.peekedOutIDs.isEmpty())
        return;
    // Reached only when no member is left peeked out, so the pile is laid out whole.
    room.registry.pileLayout().relayoutPile(stack, std::nullopt, recallSeconds, 0);
    if (!room.registry.isLive(&stack))
        return;
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);
    room.registry.stackChrome().refreshStackChrome(stack, recallSeconds, false);
}
