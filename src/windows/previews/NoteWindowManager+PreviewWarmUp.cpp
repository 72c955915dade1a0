/*
 * Refreshes stale note previews in time-limited slices on the main loop, so that a long list does
 * not hold it up. The launch pass collects the ids of the notes whose preview needs work and
 * starts at index 0; when a slice has used its time, it posts itself again with the index it had
 * reached. Only ids travel between slices, and each record is read afresh from the store, so a
 * note deleted or refreshed in the meantime is passed over.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/previews/NotePreviewPair.h"
#include "model/values/Logging.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"

void NoteWindowManager::warmPreviews(QList<QUuid> noteIDs, qsizetype start,
                                     std::function<bool()> shouldContinue,
                                     std::function<void()> completion)
{
    // Asked once a slice, not once a note. A refusal ends the whole run without calling
    // completion, so completion means the list was walked to its end.
    if (shouldContinue && !shouldContinue())
        return;
    const Clock &clock = m_scheduler.clock();
    const Clock::Instant sliceStart = clock.monotonicNow();
    const Clock::Duration budget = Clock::seconds(previewSliceSeconds);
    for (qsizetype i = start; i < noteIDs.size(); ++i) {
        // Checked before each note, so a slice overruns by one preview at most. The budget has to
        // stay above zero: at zero every slice would post the same index again and no note would
        // get done.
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
        const std::optional<NoteRecord> record = m_store.noteByID(noteIDs.at(i));
        if (!record || !previewNeedsRefresh(*record))
            continue;
        previewBody(*record);
        m_store.dropInMemoryRichText({record->id}, /*includingOpenNotes=*/false);
    }
    if (completion)
        completion();
}

void NoteWindowManager::warmPreviewsAtLaunch()
{
    QList<QUuid> stale;
    for (const NoteRecord &record : m_store.notes()) {
        if (previewNeedsRefresh(record))
            stale.append(record.id);
    }
    qCInfo(lcWindows).noquote() << QStringLiteral("launch preview warm-up: %1 of %2 notes stale")
                                       .arg(stale.size())
                                       .arg(m_store.notes().size());
    if (stale.isEmpty())
        return;
    // Once the overview shows, it warms what it needs itself.
    warmPreviews(std::move(stale), 0, [this] { return !isFullPictureShown(); });
}
