/*
 * Turns a list of notes into a timed sweep of new colours. The ordering methods decide which note
 * comes first, the recolour methods have NoteRecolourPlan work out one colour per note in that
 * order, and applyStaggered hands each pair to the scheduler. Colours are settled when the sweep
 * starts, so later changes to the stack or the preferences do not alter a running one. Stack
 * sweeps may end in a final action that brings the chrome and bubble up to date.
 */
#include "stacks/arrange/StackRecolour.h"

#include "model/arrange/NoteRecolourPlan.h"
#include "model/note/record/NoteRecord.h"
#include "platform/time/Scheduler.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QRandomGenerator>
#include <memory>

using NoteRecolourPlan::NoteRecolour;

namespace {

// Joins by position and stops at the shorter list: three notes and two recolours give two changes,
// and the third note keeps its colour.
QList<StackRecolour::StaggeredRecolour> paired(const QList<QUuid> &noteIDs,
                                               const QList<NoteRecolour> &recolours)
{
    QList<StackRecolour::StaggeredRecolour> changes;
    changes.reserve(noteIDs.size());
    for (qsizetype i = 0; i < noteIDs.size() && i < recolours.size(); ++i)
        changes.append({noteIDs.at(i), recolours.at(i)});
    return changes;
}

QRandomGenerator &randomOr(QRandomGenerator *given)
{
    return given ? *given : *QRandomGenerator::global();
}

} // namespace

StackRecolour::StackRecolour(const StackRoom &room) : room(room) {}

// Members without an entry in the registry's layout are left out, so the result can be shorter
// than the stack, or empty.
QList<QUuid> StackRecolour::membersTopToBottom(const NoteStack &stack) const
{
    QList<NoteRecolourPlan::Placed> placed;
    for (const QUuid &member : stack.orderedNoteIDs) {
        if (room.registry.layout().contains(member))
            placed.append({member, room.registry.layout().value(member).maxY()});
    }
    return NoteRecolourPlan::topToBottom(placed);
}

QList<QUuid> StackRecolour::notesTopToBottom(const QSet<QUuid> &noteIDs) const
{
    QList<NoteRecolourPlan::Placed> placed;
    // Walking the store rather than the set gives notes without a window a steady order, and drops
    // IDs the store does not know.
    for (const NoteRecord &note : room.windows.store().notes()) {
        if (!noteIDs.contains(note.id))
            continue;
        // Left empty for a note without a window frame, which still takes part in the sweep.
        std::optional<double> top;
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(note.id))
            top = frame->maxY();
        placed.append({note.id, top});
    }
    return NoteRecolourPlan::topToBottom(placed);
}

QList<QUuid> StackRecolour::folderNoteIDs(const QUuid &folderID) const
{
    QSet<QUuid> filed;
    for (const NoteRecord &note : room.windows.store().notesInFolder(folderID))
        filed.insert(note.id);
    return notesTopToBottom(filed);
}

QList<QUuid> StackRecolour::membersByColumnTopToBottom(const NoteStack &stack) const
{
    // The pile's columns in the order they were started, not left to right.
    return NoteRecolourPlan::columnsTopToBottom(
        room.registry.stackStrips().pileColumns(stack, false));
}

void StackRecolour::applyStaggered(const QList<StaggeredRecolour> &changes,
                                   std::function<void()> finalAction)
{
    // With nothing to change the final action does not run either, so callers must not count on it
    // for an empty list.
    if (changes.isEmpty())
        return;
    const QPointer<StackRecolour> self(this);
    // The scheduled turns share one copy of the action, though only the last calls it.
    const auto finish = std::make_shared<std::function<void()>>(std::move(finalAction));
    for (qsizetype i = 0; i < changes.size(); ++i) {
        // With three changes this holds for i = 2 alone, so the action runs once, straight after
        // the third recolouring.
        const bool last = i == changes.size() - 1;
        const StaggeredRecolour change = changes.at(i);
        room.windows.scheduler().schedule(
            Clock::seconds(NoteRecolourPlan::staggerDelay(i)), this, [self, change, last, finish] {
                if (!self)
                    return;
                self->room.windows.recolourNote(change.first, change.second);
                // The library's recolourings pass an empty function, and calling that would throw.
                if (last && *finish)
                    (*finish)();
            });
    }
}

void StackRecolour::recolorNotesWithPalette(const QList<QUuid> &noteIDs,
                                            std::function<void()> finalAction)
{
    if (noteIDs.isEmpty())
        return;
    // The palette is drawn before the offset. With a seeded generator, swapping the two draws
    // would give other colours for the same seed.
    QRandomGenerator &random = randomOr(recolourRandom);
    const QList<StickyColor> palette = NoteRecolourPlan::shuffledPalette(random);
    const int offset = NoteRecolourPlan::randomExtraOffset(random);
    const bool dark = room.windows.store().preferences().isDarkMode;
    applyStaggered(
        paired(noteIDs, NoteRecolourPlan::paletteRecolours(noteIDs.size(), palette, offset, dark)),
        std::move(finalAction));
}

void StackRecolour::recolorNotesWithSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue,
                                             std::function<void()> finalAction)
{
    if (noteIDs.isEmpty())
        return;
    QRandomGenerator &random = randomOr(recolourRandom);
    // A given hue leaves the generator untouched; only a missing one costs a draw.
    const double shade = hue ? *hue : NoteRecolourPlan::randomHue(random);
    const bool dark = room.windows.store().preferences().isDarkMode;
    const QList<StaggeredRecolour> changes =
        paired(noteIDs, NoteRecolourPlan::spectrumRecolours(noteIDs.size(), dark, shade));
    applyStaggered(changes, std::move(finalAction));
}

void StackRecolour::recolorNotesWithColor(const QList<QUuid> &noteIDs, StickyColor color,
                                          std::function<void()> finalAction)
{
    QList<StaggeredRecolour> changes;
    // The notes share one colour but still go through the sweep, so they change one after another.
    for (const QUuid &id : noteIDs)
        changes.append({id, {color, std::nullopt}});
    applyStaggered(changes, std::move(finalAction));
}

void StackRecolour::recolorNotesUniquely(const QList<QUuid> &noteIDs)
{
    recolorNotesWithPalette(noteIDs, {});
}

void StackRecolour::recolorNotesAsSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue)
{
    recolorNotesWithSpectrum(noteIDs, hue, {});
}

void StackRecolour::recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    recolorNotesWithColor(noteIDs, color, {});
}

void StackRecolour::spectrumRecolorStack(NoteStack &stack, std::optional<double> hue)
{
    const QList<QUuid> order = membersByColumnTopToBottom(stack);
    if (order.isEmpty())
        return;
    QRandomGenerator &random = randomOr(recolourRandom);
    const double shade = hue ? *hue : NoteRecolourPlan::randomHue(random);
    const bool dark = room.windows.store().preferences().isDarkMode;
    // Shades follow what the eye sees; the front member, whose colour the chrome shows,
    // changes last.
    QHash<QUuid, NoteRecolour> shades;
    // Shades are fixed by visual order and kept by ID, so that the reordering below changes when a
    // note is recoloured and not which shade it gets.
    for (const StaggeredRecolour &change :
         paired(order, NoteRecolourPlan::spectrumRecolours(order.size(), dark, shade)))
        shades.insert(change.first, change.second);
    QList<StaggeredRecolour> changes;
    // For the order A, B, C with A in front, A is recoloured last yet keeps the first shade.
    for (const QUuid &id : NoteRecolourPlan::frontMemberLast(order, stack.frontMemberID()))
        changes.append({id, shades.value(id)});
    applyStaggered(changes, refreshAfterRecolor(stack));
}

// For a stack without laid-out members the sweep never starts, and the final action is dropped
// unrun.
void StackRecolour::uniqueRecolorStack(NoteStack &stack, std::function<void()> finalAction)
{
    recolorNotesWithPalette(membersTopToBottom(stack), std::move(finalAction));
}

std::function<void()> StackRecolour::refreshAfterRecolor(NoteStack &stack)
{
    return [self = QPointer<StackRecolour>(this), target = QPointer<NoteStack>(&stack)] {
        // The sweep can outlast the stack. A stack object may also still exist when the registry
        // no longer counts it as live, so both are checked.
        if (!self || !target || !self->room.registry.isLive(target))
            return;
        self->room.registry.stackChrome().refreshStackChrome(*target, 0, false);
        self->room.registry.stackCollapsing().configureStackBubbleView(*target);
    };
}
