/*
 * Switches the full picture on or off: an existing controller means it is up and gets hidden,
 * otherwise previews are gathered and presented, unless there are none.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/note/FolderFilter.h"
#include "model/note/NoteRecord.h"
#include "model/previews/NotePreview.h"
#include "platform/time/Scheduler.h"
#include "windows/services/FullPictureOverview.h"

void NoteWindowManager::toggleFullPicture()
{
    // Stamped before the branch, so hiding counts as a command as well.
    lastFullPictureCommandAt = m_scheduler.clock().monotonicNow();
    if (m_fullPictureController) {
        hideFullPicture(fullPictureHideSeconds, {});
        return;
    }
    openFullPicture();
}

void NoteWindowManager::openFullPicture()
{
    const QList<NotePreview> previews =
        notePreviews(fanOrderedNotes(FolderFilter::all()), true, true);
    if (previews.isEmpty())
        return;
    ++fullPicturePresentGeneration;
    presentFullPicture(previews, 0, true, true);
}
