/*
 * Tells notes when they enter or leave the layout, works out how far a hovered member rises, and
 * sorts out taps on stack titles. A redraw is asked for by bumping a note's state revision, which
 * a mere move within the layout does not do once the note is cached as stacked. A title tap waits
 * for the double-click interval, and a generation counter keeps a cancelled or replaced tap from
 * running.
 */
#include "stacks/StackController.h"

#include "model/stacks/StackMemberLists.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/chrome/StackStrips.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>
#include <cmath>

namespace {

// The lift of a member first in its column, or whose title already stands out enough.
constexpr double restingMemberLift = 6;
constexpr double compressedMemberLift = 7;
// The title band of a window that reports none, and the margin over a reported band.
constexpr double fallbackTitleBand = 44.5;
constexpr double titleBandMargin = 2;

} // namespace

// Expects the new layout to be in place already and the old one as argument. It looks at the notes
// of both, since a note that left is found only in the old one and a newcomer only in the new one.
void StackController::refreshMemberChromeSignatures(const QHash<QUuid, Rect> &previousLayout)
{
    if (previousLayout.isEmpty() && m_layout.isEmpty())
        return;
    QSet<QUuid> notes;
    for (auto it = previousLayout.cbegin(); it != previousLayout.cend(); ++it)
        notes.insert(it.key());
    for (auto it = m_layout.cbegin(); it != m_layout.cend(); ++it)
        notes.insert(it.key());

    QList<QUuid> changed;
    for (const QUuid &note : std::as_const(notes)) {
        const auto before = previousLayout.constFind(note);
        const auto now = m_layout.constFind(note);
        const bool inLayout = now != m_layout.cend();
        if (before != previousLayout.cend() && inLayout && *before == *now)
            continue;
        // A cached note that left is forgotten and redrawn, and an uncached one that came in is
        // cached and redrawn. A note already cached as in a stack has only changed its frame, say
        // from x 0 to x 50, and needs no redraw.
        const auto cached = chromeSigCache.find(note);
        if (cached != chromeSigCache.end()) {
            if (!inLayout)
                chromeSigCache.erase(cached);
            else if (cached->inStack)
                continue;
            else
                *cached = ChromeSig{true};
        } else {
            if (!inLayout)
                continue;
            chromeSigCache.insert(note, ChromeSig{true});
        }
        // A drag raises its own notes when it ends.
        if (!deferredStackChromeBumpIDs.contains(note))
            changed.append(note);
    }
    if (!changed.isEmpty())
        windows.bumpStateRevision(changed);
}

void StackController::setNoteChromeFlag(bool isSliding, const QUuid &noteID)
{
    if (isSliding)
        slidingPeekIDs.insert(noteID);
    else
        slidingPeekIDs.remove(noteID);
    windows.setNoteSlidingPeek(noteID, isSliding);
}

// At most one note is suppressed at a time, so the previous one is released before the new one is
// set. Passing no note just releases.
void StackController::setChipSuppressedNoteID(const std::optional<QUuid> &noteID)
{
    if (noteID == chipSuppressedNoteID)
        return;
    const std::optional<QUuid> previous = std::exchange(chipSuppressedNoteID, noteID);
    if (previous)
        windows.setNoteChipSuppressed(*previous, false);
    if (noteID)
        windows.setNoteChipSuppressed(*noteID, true);
}

// A missing hash value starts at 0, so a stack's first generation is 1. Work that remembers an
// older number can tell that it is stale.
qint64 StackController::nextContentCoverGeneration(const QUuid &stackID)
{
    return ++contentCoverGen[stackID];
}

// Peeked-out members are taken out first, so the columns hold only what is still tucked in the
// pile.
QList<QList<std::pair<QUuid, Rect>>>
StackController::memberColumnFrames(const NoteStack &stack) const
{
    const QList<QUuid> pile = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    QList<QList<std::pair<QUuid, Rect>>> columns;
    for (const QList<QUuid> &ids : memberColumnsByX(pile, m_layout, memberColumnTolerance)) {
        QList<std::pair<QUuid, Rect>> column;
        for (const QUuid &id : ids)
            column.append({id, m_layout.value(id)});
        columns.append(column);
    }
    return columns;
}

// Aims to raise the hovered member until its whole title band shows. With a reported band of 28
// and the margin of 2, the goal is 30: a member standing out by 20 rises 10, and one standing out
// by 27 would need 3 but gets the minimum of 6. Without a reported band, 20 exposed gives 24.5. A
// compressed stack has its fixed lift, whatever is hovered.
double StackController::memberHoverLiftAmount(const NoteStack &stack) const
{
    if (stack.isCompressed)
        return compressedMemberLift;
    if (!hover.hoveredMemberID)
        return restingMemberLift;
    const QUuid hovered = *hover.hoveredMemberID;
    for (const QList<std::pair<QUuid, Rect>> &column : m_stackStrips->pileColumns(stack, false)) {
        const auto at = std::find_if(column.cbegin(), column.cend(),
                                     [&](const auto &member) { return member.first == hovered; });
        if (at == column.cend())
            continue;
        // The first in a column has nothing in front of it, and the step to its predecessor below
        // would leave the list.
        if (at == column.cbegin())
            return restingMemberLift;
        // How far the member's top stands out above the one in front of it (y grows upwards).
        const double exposed = std::max(at->second.maxY() - std::prev(at)->second.maxY(), 0.0);
        const std::optional<double> band = windows.titleBandHeight(hovered);
        const double titleBand = band ? *band + titleBandMargin : fallbackTitleBand;
        return std::max(titleBand - exposed, restingMemberLift);
    }
    return restingMemberLift;
}

// Raising the generation stops a callback that is already on its way when cancel comes too late
// for it.
void StackController::cancelPendingStackTitleTap()
{
    ++pendingStackTitleTapGeneration;
    pendingStackTitleTapWork.cancel();
    pendingStackTitleTapWork = {};
    pendingStackTitleTapNoteID.reset();
}

// A tap is not fresh when it follows the last one within the double-click interval and close to
// the same spot. Were the interval 0.5 s, a second tap after 0.2 s in place would be stale, and
// one after 0.6 s fresh. Asking also records the tap, so it may be called only once per tap.
bool StackController::isFreshStackTap()
{
    const double now = mediaTime();
    const Point location = windows.pointerLocation();
    bool fresh = true;
    if (now - lastStackTapTime < doubleClickInterval()) {
        fresh = std::hypot(location.x - lastStackTapLocation.x,
                           location.y - lastStackTapLocation.y) >= freshTapDistance;
    }
    // Stale taps are recorded too, so in a quick run each tap is measured against the one just
    // before it.
    lastStackTapTime = now;
    lastStackTapLocation = location;
    return fresh;
}

void StackController::deferStackTitleTap(const QUuid &noteID, std::function<void()> action)
{
    deferStackTitleTap(noteID, doubleClickInterval(), std::move(action));
}

// Only one title tap can be pending, so a new one replaces the old, even for another note. A
// negative delay counts as zero.
void StackController::deferStackTitleTap(const QUuid &noteID, double delaySeconds,
                                         std::function<void()> action)
{
    cancelPendingStackTitleTap();
    // The cancel above has raised the counter already; from 4 it goes to 5 there and to 6 here,
    // and only a callback carrying 6 will run.
    const quint64 generation = ++pendingStackTitleTapGeneration;
    pendingStackTitleTapNoteID = noteID;
    const QPointer<StackController> controller(this);
    pendingStackTitleTapWork = windows.scheduler().schedule(
        Clock::seconds(std::max(delaySeconds, 0.0)), this,
        [controller, generation, noteID, action = std::move(action)] {
            runPendingStackTitleTap(controller, generation, noteID, action);
        });
}

double StackController::doubleClickSeconds() const
{
    return doubleClickInterval();
}

// Runs the action only if the controller still exists and both generation and note are those of
// the pending tap.
void StackController::runPendingStackTitleTap(const QPointer<StackController> &controller,
                                              quint64 generation, const QUuid &noteID,
                                              const std::function<void()> &action)
{
    if (!controller || generation != controller->pendingStackTitleTapGeneration ||
        controller->pendingStackTitleTapNoteID != noteID)
        return;
    // The pending state is cleared before the action runs, so an action that defers another tap
    // does not have it wiped afterwards.
    controller->pendingStackTitleTapWork = {};
    controller->pendingStackTitleTapNoteID.reset();
    action();
}
