/*
 * Keeps the per-note chrome state that the stacks impose on note windows and answers the windows'
 * questions about it. The setters record a change here and pass it on to the window services,
 * while the queries work from the registry's present layout, the stack's own state and the hover
 * state. A caller changing the layout keeps the old one and passes it to the signature refresh
 * afterwards, which compares it with the registry's.
 */
#include "stacks/MemberChrome.h"

#include "model/stacks/StackMemberLists.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// The pile's member columns share a left edge within this.
constexpr double memberColumnTolerance = 0.5;

// The lift of a member first in its column, or whose title already stands out enough.
constexpr double restingMemberLift = 6;
constexpr double compressedMemberLift = 7;
// The title band of a window that reports none, and the margin over a reported band.
constexpr double fallbackTitleBand = 44.5;
constexpr double titleBandMargin = 2;

} // namespace

MemberChrome::MemberChrome(const StackRoom &room) : room(room) {}

// Compares the old and new layouts over the union of their notes and corrects the cached
// signatures. Only notes whose membership changed against the cache get a new state revision; a
// note that merely moved within the layout keeps its signature and is not redrawn.
void MemberChrome::refreshMemberChromeSignatures(const QHash<QUuid, Rect> &previousLayout)
{
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    if (previousLayout.isEmpty() && layout.isEmpty())
        return;
    QSet<QUuid> notes;
    for (auto it = previousLayout.cbegin(); it != previousLayout.cend(); ++it)
        notes.insert(it.key());
    for (auto it = layout.cbegin(); it != layout.cend(); ++it)
        notes.insert(it.key());

    QList<QUuid> changed;
    for (const QUuid &note : std::as_const(notes)) {
        const auto before = previousLayout.constFind(note);
        const auto now = layout.constFind(note);
        const bool inLayout = now != layout.cend();
        // The same frame before and after means the note neither joined nor left, so the cache is
        // not consulted.
        if (before != previousLayout.cend() && inLayout && *before == *now)
            continue;
        const auto cached = chromeSigCache.find(note);
        // The cache decides, not the old layout: a note already recorded as stacked stops here
        // even though its frame changed. One that left loses its entry, so coming back later
        // counts as entering again.
        if (cached != chromeSigCache.end()) {
            if (!inLayout)
                chromeSigCache.erase(cached);
            else if (cached->inStack)
                continue;
            else
                *cached = ChromeSig{true};
        } else {
            // A note that is gone and has no entry was never recorded as stacked, so there is
            // nothing to take back.
            if (!inLayout)
                continue;
            chromeSigCache.insert(note, ChromeSig{true});
        }
        // A drag raises its own notes when it ends.
        if (!deferredStackChromeBumpIDs.contains(note))
            changed.append(note);
    }
    // One call carries the whole batch, and none is made when every change was skipped or deferred
    // to a drag.
    if (!changed.isEmpty())
        room.windows.bumpStateRevision(changed);
}

void MemberChrome::setNoteChromeFlag(bool isSliding, const QUuid &noteID)
{
    if (isSliding)
        slidingPeekIDs.insert(noteID);
    else
        slidingPeekIDs.remove(noteID);
    room.windows.setNoteSlidingPeek(noteID, isSliding);
}

// Keeps at most one note's chip hidden: the previous note gets its chip back before the new one
// loses its own. Passing none only restores the previous one.
void MemberChrome::setChipSuppressedNoteID(const std::optional<QUuid> &noteID)
{
    if (noteID == chipSuppressedNoteID)
        return;
    // The field takes the new value before either window is told, so code reached from those calls
    // already reads the new note.
    const std::optional<QUuid> previous = std::exchange(chipSuppressedNoteID, noteID);
    if (previous)
        room.windows.setNoteChipSuppressed(*previous, false);
    if (noteID)
        room.windows.setNoteChipSuppressed(*noteID, true);
}

qint64 MemberChrome::nextContentCoverGeneration(const QUuid &stackID)
{
    // A stack without an entry starts from 0, so its first generation is 1. The const reader gives
    // 0 for such a stack and adds no entry.
    return ++contentCoverGen[stackID];
}

QList<QList<std::pair<QUuid, Rect>>> MemberChrome::memberColumnFrames(const NoteStack &stack) const
{
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    // Peeked-out members are taken out before the grouping, so their frames cannot form or join a
    // column.
    const QList<QUuid> pile = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    QList<QList<std::pair<QUuid, Rect>>> columns;
    for (const QList<QUuid> &ids : memberColumnsByX(pile, layout, memberColumnTolerance)) {
        QList<std::pair<QUuid, Rect>> column;
        for (const QUuid &id : ids)
            column.append({id, layout.value(id)});
        columns.append(column);
    }
    return columns;
}

// Lifts the hovered member just far enough for its title band to clear the member in front, and
// never by less than the resting lift. With a reported band of 30 the target is 32: if 20 already
// shows the lift is 12, and if 28 shows the remaining 4 is raised to 6. A compressed pile has one
// fixed lift whichever member is hovered.
double MemberChrome::memberHoverLiftAmount(const NoteStack &stack) const
{
    if (stack.isCompressed)
        return compressedMemberLift;
    if (!room.hover.hoveredMemberID)
        return restingMemberLift;
    const QUuid hovered = *room.hover.hoveredMemberID;
    for (const QList<std::pair<QUuid, Rect>> &column :
         room.registry.stackStrips().pileColumns(stack, false)) {
        const auto at = std::find_if(column.cbegin(), column.cend(),
                                     [&](const auto &member) { return member.first == hovered; });
        if (at == column.cend())
            continue;
        // The column's first member has none in front to measure against, and std::prev below
        // needs a predecessor.
        if (at == column.cbegin())
            return restingMemberLift;
        // How far the member's top stands out above the one in front of it (y grows upwards).
        const double exposed = std::max(at->second.maxY() - std::prev(at)->second.maxY(), 0.0);
        const std::optional<double> band = room.windows.titleBandHeight(hovered);
        const double titleBand = band ? *band + titleBandMargin : fallbackTitleBand;
        return std::max(titleBand - exposed, restingMemberLift);
    }
    // The hovered note is in none of this stack's pile columns.
    return restingMemberLift;
}

// The manager publishes a title flag only when it changes.
void MemberChrome::forceTitlesVisible(const QList<QUuid> &noteIDs)
{
    for (const QUuid &noteID : noteIDs)
        room.windows.setForceTitleVisible(true, noteID);
}

bool MemberChrome::isTitleCloseButtonHeld(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || stack->peekedOutIDs.contains(noteID))
        return false;
    // Tested before the column-head exemption below, so a drag or its settling holds the button of
    // a column head too.
    if (stack->drag.dragSession || stack->drag.dragSettleWork.isPending())
        return true;
    const bool busy = stack->isCompressed ||
                      room.registry.mediaTime() < stack->hover.memberHoverSuppressedUntil ||
                      room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack);
    // A column head's button stays in reach while the rest of its pile keeps still.
    return busy && !room.registry.pileHover().isColumnHeadMember(noteID, *stack);
}

// Goes by the stack's plain count of frame animations, whereas isTitleCloseButtonHeld asks for
// flights other than lifts. A drag on its own does not suppress the hover here.
bool MemberChrome::isTitleCloseHoverSuppressed(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    return stack && (stack->isCompressed || stack->inFlightAnimations > 0) &&
           !room.registry.pileHover().isColumnHeadMember(noteID, *stack);
}

// With members A, B and C in a compressed pile and B peeked out, only C is buried: A is first in
// order and B stands outside the pile.
bool MemberChrome::isBuriedInCompressedStack(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    return stack && stack->isCompressed && !stack->orderedNoteIDs.isEmpty() &&
           stack->orderedNoteIDs.first() != noteID && !stack->peekedOutIDs.contains(noteID);
}

bool MemberChrome::isStackOfNoteAnimating(const QUuid &noteID) const
{
    const NoteStack *stack = room.registry.stackHolding(noteID);
    return stack && stack->inFlightAnimations > 0;
}
