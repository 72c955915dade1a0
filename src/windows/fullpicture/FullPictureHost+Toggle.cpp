/*
 * Opens or closes the overview on one command and brings its cards up to date after opening.
 * toggleFullPicture drops commands that come too soon, then hides the overview that is up or calls
 * openFullPicture. That builds the cards, presents them at once even if some are stale, and
 * schedules warmPreviewsForOverview to replace them. fullPicturePresentGeneration ties the delayed
 * work to the presentation that asked for it.
 */
#include "windows/fullpicture/FullPictureHost.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "model/values/Logging.h"
#include "model/values/RecordIDs.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/FullPictureOverview.h"

#include <algorithm>

void FullPictureHost::toggleFullPicture()
{
    // A key held down or a double press must not open and close at once.
    const Clock::Instant now = m_scheduler.clock().monotonicNow();
    // Only an accepted command sets the time, so ignored ones do not lengthen the wait. After one
    // accepted at 0 s, presses at 0.3 s and 0.6 s are dropped, and one at 0.7 s passes unless the
    // overview is busy.
    if ((lastFullPictureCommandAt &&
         now - *lastFullPictureCommandAt < Clock::seconds(fullPictureRepeatGuardSeconds)) ||
        fullPictureIsBusy()) {
        qCInfo(lcWindows) << "Full Picture toggle ignored";
        return;
    }
    lastFullPictureCommandAt = now;
    qCInfo(lcWindows) << "Full Picture toggled";
    if (m_fullPictureController) {
        m_windows.stopAttachmentAudioPlayback();
        hideFullPicture(fullPictureHideSeconds, {});
        return;
    }
    openFullPicture();
}

void FullPictureHost::openFullPicture()
{
    const AppPreferences &preferences = m_store.preferences();
    // The remembered filter is checked against the folders that exist now, as its folder may have
    // been deleted since.
    const FolderFilter filter =
        preferences.lastFullPictureFolderFilter.validated(recordIDSet(preferences.folders));
    m_notePreviews.warmPreviewsAroundSelection(filter, 0);
    // The overview filters the cards itself: it is handed every note.
    const QList<NotePreview> previews = m_notePreviews.notePreviews(
        m_notePreviews.fanOrderedNotes(FolderFilter::all()), true, true);
    if (previews.isEmpty())
        return;
    // If the overview is closed and opened again before the delay ends, the first callback still
    // carries, say, 1 while the counter stands at 2, and it does nothing.
    const qint64 generation = ++fullPicturePresentGeneration;
    presentFullPicture(previews, 0, true, true);

    // A card whose stored preview was out of date came without its body.
    if (std::ranges::none_of(
            previews, [](const NotePreview &preview) { return preview.contentVersion == 0; }))
        return;
    const QPointer<FullPictureHost> self(this);
    m_scheduler.schedule(Clock::seconds(fullPictureStaleRefreshSeconds), this, [self, generation] {
        if (self)
            self->warmPreviewsForOverview(generation);
    });
}

void FullPictureHost::warmPreviewsForOverview(qint64 generation)
{
    // A later presentation, or the overview's close, ends this one's work.
    const QPointer<FullPictureHost> self(this);
    // Used twice: handed to the warm-up, and asked again in its completion, since the overview may
    // have closed or been replaced in between.
    const auto stillCurrent = [self, generation] {
        return self && self->fullPicturePresentGeneration == generation &&
               self->m_fullPictureController;
    };
    NotePreviews &previews = m_notePreviews;
    previews.warmPreviews(previews.stalePreviewNoteIDs(), 0, stillCurrent, [self, stillCurrent] {
        if (!stillCurrent())
            return;
        NotePreviews &cards = self->m_notePreviews;
        // The whole list is built again with the arguments openFullPicture used, so it also takes
        // in notes added or removed since the opening.
        self->m_fullPictureController->setNotes(
            cards.notePreviews(cards.fanOrderedNotes(FolderFilter::all()), true, true),
            std::nullopt);
    });
}
