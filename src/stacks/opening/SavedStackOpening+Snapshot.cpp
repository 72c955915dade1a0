#include "stacks/opening/SavedStackOpening.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/OpeningPileLayout.h"
#include "model/stacks/StackDropMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "model/values/UsableRect.h"
#include "stacks/StackRoom.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// The band of a member whose window has not told its own.
constexpr double defaultTitleBand = 34;
constexpr double minimumTitleBand = 20;
// A fresh pile sized from a loose note is no wider than this.
constexpr double freshPileMaximumWidth = 360;
// How far the group must reach onto a screen to count as reachable.
constexpr double reachableMargin = 44;

using Frames = QHash<QUuid, Rect>;

Rect fittedIfUnusable(const StackWindowServices &windows, const Rect &frame)
{
    return isUsableWindowFrame(frame) ? frame : windows.frameOnVisibleScreen(frame);
}

Frames restricted(const Frames &frames, const QSet<QUuid> &members)
{
    Frames kept;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        if (members.contains(it.key()))
            kept.insert(it.key(), it.value());
    }
    return kept;
}

// The focus note goes into the pile; a member peeked out when saved, or showing as a loose
// window, stays out of it.
bool shouldStayOutOfPile(const QUuid &noteID, const std::optional<QUuid> &focus,
                         const std::optional<ClosedStackSnapshot> &savedPresentation,
                         const Frames &liveFrames)
{
    if (focus == noteID)
        return false;
    if (savedPresentation && savedPresentation->peekedOutIDs.contains(noteID))
        return true;
    return liveFrames.contains(noteID);
}

// The saved frames stand only for the same members in the same order with the same ones out.
bool needsFreshPile(const std::optional<ClosedStackSnapshot> &saved, const QList<QUuid> &members,
                    const QList<QUuid> &stayingOut)
{
    if (!saved || saved->memberIDs != members)
        return true;
    return QSet<QUuid>(stayingOut.cbegin(), stayingOut.cend()) !=
           QSet<QUuid>(saved->peekedOutIDs.cbegin(), saved->peekedOutIDs.cend());
}

// The size the saved pile had, else the anchor's narrowed to a pile's width.
Size freshPileBase(const StackWindowServices &windows,
                   const std::optional<ClosedStackSnapshot> &saved, const Rect &anchor)
{
    if (saved) {
        for (const QUuid &id : saved->memberIDs) {
            const auto frame = saved->frames.constFind(id);
            if (!saved->peekedOutIDs.contains(id) && frame != saved->frames.cend())
                return fittedIfUnusable(windows, *frame).size;
        }
    }
    return {std::min(anchor.width(), freshPileMaximumWidth), anchor.height()};
}

struct OpeningFrames
{
    Frames frames;
    std::optional<Frames> compressedRestore;
    std::optional<Frames> compressedFrames;
};

// The pile anchored at its last member's frame on the target screen; nothing without a screen,
// a pile or an anchor. A stack saved compressed opens compressed over it.
void layOutFreshPile(const StackWindowServices &windows, const QList<QUuid> &pile,
                     const std::optional<ClosedStackSnapshot> &saved, OpeningFrames &opening)
{
    const std::optional<ScreenInfo> screen = windows.arrangeTargetScreen();
    if (!screen || pile.isEmpty() || !opening.frames.contains(pile.constLast()))
        return;
    const Rect anchor = opening.frames.value(pile.constLast());
    const double band = std::max(
        windows.titleBandHeight(pile.constLast()).value_or(defaultTitleBand), minimumTitleBand);
    const OpeningPileLayout::Pile fresh = OpeningPileLayout::freshPile(
        pile, anchor, freshPileBase(windows, saved, anchor), screen->visibleFrame, band);
    opening.frames.insert(fresh.frames);
    if (!saved || !saved->isCompressed)
        return;
    const Frames compressed = OpeningPileLayout::compressedPile(
        pile, fresh.frames.value(pile.constLast()), fresh.memberSize);
    opening.frames.insert(compressed);
    opening.compressedRestore = fresh.frames;
    opening.compressedFrames = compressed;
}

// A group left on a screen that has gone comes back onto one.
void keepReachable(const StackWindowServices &windows, const QList<QUuid> &members,
                   OpeningFrames &opening)
{
    QList<Rect> group;
    for (const QUuid &id : members) {
        if (const auto frame = opening.frames.constFind(id); frame != opening.frames.cend())
            group.append(*frame);
    }
    std::optional<Rect> first;
    if (!members.isEmpty() && opening.frames.contains(members.constFirst()))
        first = opening.frames.value(members.constFirst());
    const std::optional<Point> offset = StackDropMath::offsetOntoScreens(
        group, first, windows.screenVisibleFrames(), reachableMargin);
    if (!offset)
        return;
    const auto moved = [&](const Frames &frames) {
        return StackDropMath::offsetFrames(frames, offset->x, offset->y);
    };
    opening.frames = moved(opening.frames);
    if (opening.compressedRestore)
        opening.compressedRestore = moved(*opening.compressedRestore);
    if (opening.compressedFrames)
        opening.compressedFrames = moved(*opening.compressedFrames);
}

} // namespace

ClosedStackSnapshot SavedStackOpening::makeOpeningSnapshot(const StackPersistenceFile::Entry &entry,
                                                           const QList<QUuid> &memberIDs,
                                                           const QHash<QUuid, Rect> &liveFrames,
                                                           const std::optional<QUuid> &focus) const
{
    const QList<QUuid> members = uuidsUniquedPreservingOrder(memberIDs);
    const QSet<QUuid> memberSet(members.cbegin(), members.cend());
    const std::optional<ClosedStackSnapshot> &saved = entry.presentation;

    Frames recordFrames;
    for (const QUuid &id : members) {
        if (const std::optional<NoteRecord> note = room.windows.store().noteByID(id))
            recordFrames.insert(id, note->frame);
    }

    // Where each member stood when saved, else its note's frame; a loose window it shows wins.
    OpeningFrames opening;
    for (const QUuid &id : members) {
        if (saved && saved->frames.contains(id))
            opening.frames.insert(id, fittedIfUnusable(room.windows, saved->frames.value(id)));
        else if (recordFrames.contains(id))
            opening.frames.insert(id, fittedIfUnusable(room.windows, recordFrames.value(id)));
    }
    opening.frames.insert(sanitizedFrames(restricted(liveFrames, memberSet)));

    QList<QUuid> stayingOut;
    QList<QUuid> pile;
    for (const QUuid &id : members)
        (shouldStayOutOfPile(id, focus, saved, liveFrames) ? stayingOut : pile).append(id);

    if (saved && saved->compressedRestore)
        opening.compressedRestore =
            sanitizedFrames(restricted(*saved->compressedRestore, memberSet));
    if (saved && saved->compressedFrames)
        opening.compressedFrames = sanitizedFrames(restricted(*saved->compressedFrames, memberSet));
    if (needsFreshPile(saved, members, stayingOut))
        layOutFreshPile(room.windows, pile, saved, opening);
    keepReachable(room.windows, members, opening);

    // The note's own size; the one it peeked out at wins, and the one last edited at over both.
    QHash<QUuid, Size> peekSizes;
    for (auto it = recordFrames.cbegin(); it != recordFrames.cend(); ++it)
        peekSizes.insert(it.key(), it.value().size);
    if (saved) {
        for (auto it = saved->peekSizes.cbegin(); it != saved->peekSizes.cend(); ++it) {
            if (memberSet.contains(it.key()))
                peekSizes.insert(it.key(), it.value());
        }
    }
    for (const StackPersistenceFile::Entry::MemberEditSize &size :
         entry.memberEditSizes.value_or(QList<StackPersistenceFile::Entry::MemberEditSize>{})) {
        if (memberSet.contains(size.noteID) && size.isUsable())
            peekSizes.insert(size.noteID, {size.width, size.height});
    }

    QSet<QUuid> dragPopped = saved ? saved->dragPoppedIDs : QSet<QUuid>{};
    for (auto it = liveFrames.cbegin(); it != liveFrames.cend(); ++it)
        dragPopped.insert(it.key());
    dragPopped.intersect(memberSet);
    if (focus)
        dragPopped.remove(*focus);

    ClosedStackSnapshot snapshot;
    snapshot.stackID = entry.id;
    snapshot.memberIDs = members;
    snapshot.name = entry.name;
    snapshot.ordinal = entry.ordinal.value_or(0);
    snapshot.folderID = entry.folderID;
    snapshot.membersFloatOnTop = entry.membersFloatOnTop.value_or(false);
    snapshot.membersGluedToDesktop = entry.membersGluedToDesktop.value_or(false);
    snapshot.membersShowOnAllSpaces = entry.membersShowOnAllSpaces.value_or(false);
    snapshot.frames = opening.frames;
    snapshot.preStackFrames =
        saved ? sanitizedFrames(restricted(saved->preStackFrames, memberSet)) : opening.frames;
    snapshot.peekedOutIDs = stayingOut;
    snapshot.peekedOutSide = saved ? saved->peekedOutSide : PeekSide::Right;
    snapshot.peekSizes = peekSizes;
    snapshot.dragPoppedIDs = dragPopped;
    snapshot.isCompressed = saved && saved->isCompressed;
    snapshot.compressedRestore = opening.compressedRestore;
    snapshot.compressedFrames = opening.compressedFrames;
    return snapshot;
}

QHash<QUuid, Rect> SavedStackOpening::sanitizedFrames(const QHash<QUuid, Rect> &frames) const
{
    Frames usable;
    for (auto it = frames.cbegin(); it != frames.cend(); ++it)
        usable.insert(it.key(), fittedIfUnusable(room.windows, it.value()));
    return usable;
}
