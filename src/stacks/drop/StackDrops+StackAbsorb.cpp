#include "stacks/drop/StackDrops.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackDropMath.h"
#include "model/stacks/StackLimits.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/ordering/StackZOrder.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// The full scan walks every window; between scans the last outcome stands.
constexpr double absorbScanInterval = 0.066;
// A candidate is kept down to the lower overlap; a new one needs the higher.
constexpr double keptCandidateOverlap = 0.16;
constexpr double newCandidateOverlap = 0.22;
// Armed stays armed down to the lower overlap; arming needs the higher.
constexpr double keptArmedOverlap = 0.34;
constexpr double armingOverlap = 0.4;

// A note or stack the dragged pile covers enough; a stack is named by its front member and
// stands for its whole pile.
struct AbsorbEntry
{
    QUuid id;
    Rect frame;
    double overlap = 0;
    bool centerInside = false;
    NoteStack *targetStack = nullptr;
};

// Largest overlap first; ties keep the registry's order.
void sortAbsorbCandidates(QList<AbsorbEntry> &entries)
{
    std::stable_sort(
        entries.begin(), entries.end(),
        [](const AbsorbEntry &a, const AbsorbEntry &b) { return a.overlap > b.overlap; });
}

// Every loose note and other stack the dragged frame covers enough, largest overlap first.
QList<AbsorbEntry> absorbEntries(const StackDrops &drops, const NoteStack &stack,
                                 const Rect &dragged, bool waiveOcclusion)
{
    const StackWindowServices &windows = drops.room.windows;
    const std::optional<QUuid> &candidate = stack.absorb.absorbCandidateID;
    QList<AbsorbEntry> entries;
    for (const QUuid &id : windows.noteWindowIDs()) {
        if (stack.orderedNoteIDs.contains(id))
            continue;
        NoteStack *targetStack = drops.room.registry.stackHolding(id);
        // Another stack is reached through its front member's window only.
        if (targetStack && targetStack->frontMemberID() != id)
            continue;
        if (!drops.isEligibleDropTargetWindow(id, waiveOcclusion))
            continue;
        std::optional<Rect> targetFrame =
            targetStack ? drops.room.registry.pileGeometry().pileFrame(*targetStack) : std::nullopt;
        if (!targetFrame)
            targetFrame = windows.noteWindowFrame(id);
        if (!targetFrame)
            continue;
        const double overlap = StackDropMath::overlapRatio(dragged, *targetFrame);
        if (overlap < (candidate == id ? keptCandidateOverlap : newCandidateOverlap))
            continue;
        entries.append({id, *targetFrame, overlap,
                        StackDropMath::centerInside(dragged, *targetFrame), targetStack});
    }
    sortAbsorbCandidates(entries);
    return entries;
}

void fadeOutAbsorbGlow(NoteStackAbsorbState &absorb)
{
    if (StackGlowPanel *panel = absorb.absorbGlowPanel.data()) {
        absorb.absorbGlowPanel.clear();
        panel->fadeOut(StackGlowPanel::dropGlowFadeSeconds);
    }
}

void forgetCandidate(NoteStackAbsorbState &absorb)
{
    absorb.absorbCandidateID.reset();
    absorb.absorbArmed = false;
}

// The glow around the entry's note or pile, directly above it among both stacks' windows, at
// the strength for armed or not; false when it cannot be ordered there.
bool placeAbsorbGlow(StackDrops &drops, NoteStack &stack, const AbsorbEntry &entry,
                     const NoteRecord &colourNote)
{
    StackWindowServices &windows = drops.room.windows;
    StackGlowPanel *panel =
        &StackGlowPlacement::coloredPanel(stack.absorb.absorbGlowPanel, drops, colourNote);
    stack.absorb.absorbGlowPanel = panel;
    const bool wasVisible = panel->isVisible();

    NoteStack *target = entry.targetStack;
    QList<QWidget *> involved = drops.room.registry.stackZOrder().memberWindows(stack);
    if (target)
        involved.append(drops.room.registry.stackZOrder().memberWindows(*target));
    else if (QWidget *targetWindow = windows.noteWindowWidget(entry.id))
        involved.append(targetWindow);
    const QList<Rect> columns = target ? drops.pileColumnRects(*target) : QList<Rect>();
    if (StackGlowPlacement::placeAbove(*panel, entry.frame, columns, entry.id, involved, windows) !=
        StackGlowPlacement::Outcome::placed) {
        stack.absorb.absorbGlowPanel.clear();
        panel->orderOut();
        return false;
    }
    StackGlowPlacement::showStrength(*panel, wasVisible, stack.absorb.absorbArmed,
                                     !drops.room.flights.reduceMotion());
    return true;
}

} // namespace

void StackDrops::scanStackAbsorbTarget(NoteStack &stack, const std::optional<Rect> &frame)
{
    NoteStackAbsorbState &absorb = stack.absorb;
    if (!room.windows.store().preferences().stackNotesByDraggingEnabled ||
        room.windows.isFullPictureOpen()) {
        clearStackAbsorbState(stack);
        return;
    }
    const std::optional<Rect> dragged =
        frame ? frame : room.registry.pileGeometry().pileFrame(stack);
    if (!dragged) {
        clearStackAbsorbState(stack);
        return;
    }
    // A last scan at 0 asks for one now.
    const double now = room.registry.mediaTime();
    if (absorb.lastAbsorbScan != 0 && now - absorb.lastAbsorbScan < absorbScanInterval)
        return;
    absorb.lastAbsorbScan = now;

    const std::optional<QUuid> frontID = stack.frontMemberID();
    const bool hasFrontWindow = frontID && room.windows.noteWindowWidget(*frontID);
    // The dragged members lie below their front window; the stacks' chrome panels are tool
    // windows, which the visibility test passes over anyway.
    QSet<quint64> skipped;
    for (const QUuid &member : stack.orderedNoteIDs)
        skipped.insert(room.windows.noteWindowNumber(member));
    const QList<AbsorbEntry> entries = absorbEntries(*this, stack, *dragged, hasFrontWindow);
    const quint64 frontNumber = hasFrontWindow ? room.windows.noteWindowNumber(*frontID) : 0;
    const auto chosen = std::find_if(entries.cbegin(), entries.cend(), [&](const AbsorbEntry &e) {
        if (!hasFrontWindow)
            return true;
        const std::optional<Rect> entryFrame = room.windows.noteWindowFrame(e.id);
        return entryFrame && overlapShowsNoteWindow(frontNumber, skipped, *dragged, *entryFrame);
    });
    if (chosen == entries.cend()) {
        clearStackAbsorbState(stack);
        return;
    }
    const AbsorbEntry entry = *chosen;
    NoteStack *target = entry.targetStack;

    const QList<QUuid> incoming = target ? stackCapacityMembers(*target) : QList{entry.id};
    if (joinedCapacityCount(stack, incoming) > stackMemberLimit) {
        forgetCandidate(absorb);
        fadeOutAbsorbGlow(absorb);
        absorb.absorbCapacityRefusalTargetID = entry.id;
        return;
    }
    absorb.absorbCapacityRefusalTargetID.reset();

    const QUuid colourID =
        target ? room.registry.pileGeometry().lastTuckedMemberID(*target).value_or(entry.id)
               : entry.id;
    const std::optional<NoteRecord> colourNote = room.windows.store().noteByID(colourID);
    if (!colourNote) {
        clearStackAbsorbState(stack);
        return;
    }
    const double armThreshold = absorb.absorbCandidateID == entry.id && absorb.absorbArmed
                                    ? keptArmedOverlap
                                    : armingOverlap;
    absorb.absorbCandidateID = entry.id;
    absorb.absorbArmed = entry.overlap >= armThreshold && entry.centerInside;
    if (!placeAbsorbGlow(*this, stack, entry, *colourNote))
        forgetCandidate(absorb);
}

void StackDrops::clearStackAbsorbState(NoteStack &stack)
{
    forgetCandidate(stack.absorb);
    stack.absorb.absorbCapacityRefusalTargetID.reset();
    fadeOutAbsorbGlow(stack.absorb);
}
