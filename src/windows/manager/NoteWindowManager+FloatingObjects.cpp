#include "windows/manager/NoteWindowManager.h"

#include "editor/floating/FloatingSelection.h"
#include "editor/textview/MirvoTextView.h"
#include "windows/notes/NoteListUpdates.h"
#include "windows/window/NoteWindow.h"

namespace {

MirvoTextView *textViewOf(NoteWindow *noteWindow)
{
    return noteWindow ? qobject_cast<MirvoTextView *>(noteWindow->textView()) : nullptr;
}

} // namespace

void NoteWindowManager::deselectFloatingObjectsInOtherNotes(const MirvoTextView *selecting)
{
    for (const QUuid &noteID : m_windowOrder) {
        MirvoTextView *textView = textViewOf(window(noteID));
        if (textView && textView != selecting)
            textView->floatingSelection().deselectAllFloatingObjects();
    }
}

void NoteWindowManager::finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                                  bool endLabelEditors)
{
    if (MirvoTextView *textView = textViewOf(window(noteID)))
        textView->finishFloatingObjectEdits(ending, endLabelEditors);
}

void NoteWindowManager::persistFloatingImages(const QUuid &noteID,
                                              const QList<FloatingImage> &images)
{
    NoteListUpdates::persistFloatingImages(m_store, noteID, images);
}

void NoteWindowManager::persistFloatingVideos(const QUuid &noteID,
                                              const QList<FloatingVideo> &videos)
{
    NoteListUpdates::persistFloatingVideos(m_store, noteID, videos);
}

void NoteWindowManager::persistHeadingRuns(const QUuid &noteID, const QList<HeadingRun> &runs)
{
    NoteListUpdates::persistHeadingRuns(m_store, noteID, runs);
}

void NoteWindowManager::cancelAttachmentPurges(const QSet<QUuid> &attachmentIDs)
{
    NoteListUpdates::cancelAttachmentPurges(m_store, attachmentIDs);
}
