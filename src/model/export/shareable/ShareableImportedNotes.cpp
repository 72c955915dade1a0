/*
 * Fits a note read from a shared file into this store, changing it in place. `prepareImportedNote`
 * drives the work and uses the other two functions for countdowns and the window. Its `noteIDs`
 * map must already cover the whole import, because a link whose target is not in it is dropped.
 */
#include "model/export/shareable/ShareableImportedNotes.h"

#include "model/export/shareable/ShareableImportLimits.h"
#include "model/note/record/NoteRecord.h"

#include <algorithm>

namespace ShareableImportedNotes {

namespace Limits = ShareableImportLimits;

Rect importedNoteFrame(qsizetype index, const Rect &frame, const Rect &visible)
{
    // A stored width of 100 becomes 200, and 3000 on a 1440-point screen becomes 1440. On a screen
    // narrower than 200 the minimum wins.
    const double width = std::min(std::max(frame.width(), Limits::minWindowWidth),
                                  std::max(visible.width(), Limits::minWindowWidth));
    const double height = std::min(std::max(frame.height(), Limits::minWindowHeight),
                                   std::max(visible.height(), Limits::minWindowHeight));
    // Index 9 gives 9 % 8 = 1, so 18 points; a negative index counts as 0.
    const double offset = Limits::cascadeStep * double(std::max<qsizetype>(index, 0) %
                                                       Limits::cascadeLength);
    // y grows upwards: each step moves right and down.
    const double x = visible.midX() - width / 2 + offset;
    const double y = visible.midY() - height / 2 - offset;
    // The inner maximum keeps the upper bound from dropping below the lower one when the window is
    // larger than the screen; it then starts at the screen's minimum edge.
    return {std::min(std::max(x, visible.minX()), std::max(visible.minX(), visible.maxX() - width)),
            std::min(std::max(y, visible.minY()),
                     std::max(visible.minY(), visible.maxY() - height)),
            width, height};
}

QList<FloatingCountdown> importedCountdowns(const QList<FloatingCountdown> &countdowns)
{
    // `first` requires a count within the list's size, hence the minimum.
    QList<FloatingCountdown> kept = countdowns.first(
        std::min(countdowns.size(), Limits::maxCountdownsPerNote));
    for (FloatingCountdown &countdown : kept)
        countdown.finishSound = ReminderSound::none;
    return kept;
}

void prepareImportedNote(NoteRecord &note, qsizetype index, const QHash<QUuid, QUuid> &noteIDs,
                         const Rect &visibleFrame)
{
    // Must come first: it clears `isOpen`, which would undo the choice made below.
    note.sanitizeForSharing();
    note.floatingCountdowns = importedCountdowns(note.floatingCountdowns);
    note.isOpen = index == 0;
    QList<FloatingNoteReference> references;
    // Each reference is a copy, so it can be pointed at the new note id before being kept. The
    // order of the surviving links is unchanged.
    for (FloatingNoteReference reference : std::as_const(note.floatingNoteReferences)) {
        const auto target = noteIDs.constFind(reference.targetNoteID);
        if (target == noteIDs.cend())
            continue;
        reference.targetNoteID = *target;
        references.append(reference);
    }
    note.floatingNoteReferences = references;
    note.opacity = std::clamp(note.opacity, Limits::minOpacity, Limits::maxOpacity);
    note.textOpacity = std::clamp(note.textOpacity, Limits::minOpacity, Limits::maxOpacity);
    note.fontSize = std::clamp(note.fontSize, Limits::minFontSize, Limits::maxFontSize);
    note.frame = importedNoteFrame(index, note.frame, visibleFrame);
}

} // namespace ShareableImportedNotes
