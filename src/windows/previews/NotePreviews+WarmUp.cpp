/*
 * Rebuilds stale stored previews ahead of need, so that cards find their bodies ready. Each route
 * ends in warmStalePreview, which leaves the rebuilding to previewBody. The launch pass takes all
 * stale notes in short slices and returns to the main loop between them, while an opening overview
 * warms a few leading notes in one go. Time is read between notes and not during one, so a single
 * slow note can overrun its budget.
 */
#include "windows/previews/NotePreviews.h"

#include "model/note/FolderFilter.h"
#include "model/previews/NotePreview.h"
#include "model/previews/NotePreviewPair.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"

#include <algorithm>

void NotePreviews::warmStalePreview(const NoteRecord &record)
{
    // Asked again for each note, since a card may have refreshed it after the list of stale notes
    // was made.
    if (!previewNeedsRefresh(record))
        return;
    previewBody(record);
    // The rebuild may have loaded the note's rich text into memory. Dropping it after each note
    // keeps a long pass from holding the text of every note it touched.
    m_store.dropInMemoryRichText({record.id}, /*includingOpenNotes=*/false);
}

void NotePreviews::warmPreviews(QList<QUuid> noteIDs, qsizetype start,
                                std::function<bool()> shouldContinue,
                                std::function<void()> completion)
{
    // Asked once at the start of each slice, not before each note. Stopping here returns without
    // calling completion.
    if (shouldContinue && !shouldContinue())
        return;
    const Clock &clock = m_scheduler.clock();
    const Clock::Instant sliceStart = clock.monotonicNow();
    const Clock::Duration budget = Clock::seconds(previewSliceSeconds);
    for (qsizetype i = start; i < noteIDs.size(); ++i) {
        // The note at i is not done yet, so the next slice starts with it. With a budget of 8 ms
        // and notes of 3 ms each, the checks at 0, 3 and 6 ms pass and the one at 9 ms stops,
        // which makes three notes a slice.
        if (clock.monotonicNow() - sliceStart >= budget) {
            // The rest on a later turn of the main loop; it never runs once the manager is gone.
            m_scheduler.post(this, [this, noteIDs = std::move(noteIDs), i,
                                    shouldContinue = std::move(shouldContinue),
                                    completion = std::move(completion)]() mutable {
                warmPreviews(std::move(noteIDs), i, std::move(shouldContinue),
                             std::move(completion));
            });
            return;
        }
        // A note deleted since the list was made is passed over.
        if (const std::optional<NoteRecord> record = m_store.noteByID(noteIDs.at(i)))
            warmStalePreview(*record);
    }
    // An empty list comes straight here, so completion runs for it too.
    if (completion)
        completion();
}

QList<QUuid> NotePreviews::stalePreviewNoteIDs() const
{
    QList<QUuid> stale;
    for (const NoteRecord &record : m_store.notes()) {
        if (previewNeedsRefresh(record))
            stale.append(record.id);
    }
    return stale;
}

void NotePreviews::warmPreviewsAtLaunch()
{
    QList<QUuid> stale = stalePreviewNoteIDs();
    qCInfo(lcWindows).noquote() << QStringLiteral("launch preview warm-up: %1 of %2 notes stale")
                                       .arg(stale.size())
                                       .arg(m_store.notes().size());
    if (stale.isEmpty())
        return;
    // Once the overview shows, it warms what it needs itself.
    warmPreviews(std::move(stale), 0,
                 [this] { return !m_windows.room<FullPicturePresence>().isFullPictureShown(); });
}

void NotePreviews::warmPreviewsAroundSelection(const FolderFilter &filter, int index)
{
    const QList<NoteRecord> notes = fanOrderedNotes(filter);
    if (notes.isEmpty())
        return;
    // An index of -1 takes the first note and one past the end takes the last. The list is not
    // empty at this point, so the upper bound is at least 0.
    const NoteRecord &selected = notes.at(std::clamp<qsizetype>(index, 0, notes.size() - 1));
    // Holds pointers into notes, which must stay unchanged while they are in use. The selected
    // note leads and is left out of the first twelve if it is among them: index 3 gives 12
    // entries, index 20 gives 13.
    QList<const NoteRecord *> leading{&selected};
    for (qsizetype i = 0; i < std::min(notes.size(), overviewLeadingWarmUpCount); ++i) {
        if (notes.at(i).id != selected.id)
            leading.append(&notes.at(i));
    }
    // The overview opens within this; the rest comes with the slower warm-up.
    const Clock &clock = m_scheduler.clock();
    const Clock::Instant start = clock.monotonicNow();
    for (qsizetype i = 0; i < leading.size(); ++i) {
        // The first entry, the selected note, is warmed whatever the time; from the second on the
        // clock can end the pass.
        if (i > 0 && clock.monotonicNow() - start >= Clock::seconds(overviewLeadingWarmUpSeconds))
            return;
        warmStalePreview(*leading.at(i));
    }
}
