#include "windows/manager/NoteWindowManager.h"

#include "windows/services/FullPictureOverview.h"

bool NoteWindowManager::openNoteWindowActivating(const QUuid &noteID, bool activate)
{
    return openNoteWindow(noteID, activate, false, false);
}

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    openNoteRestoringStack(noteID, activate, fadeIn, {});
}

void NoteWindowManager::closeWindowKeepingNote(const QUuid &noteID)
{
    // Not the user's own close: a blank note stays, and it does not count as viewed.
    closeNote(noteID, false, false);
}

QSet<QUuid> &NoteWindowManager::userHiddenStacks()
{
    return userHiddenStackIDs;
}

QSet<QUuid> &NoteWindowManager::userHiddenNotes()
{
    return userHiddenNoteIDs;
}

bool NoteWindowManager::hideFullPicture(double seconds, std::function<void()> completion)
{
    if (!m_fullPictureController)
        return false;
    // The overview runs the completion after its hide, or drops it when it stays up.
    m_fullPictureController->hide(seconds, std::move(completion));
    return true;
}

void NoteWindowManager::stopAttachmentAudioPlayback()
{
    if (m_shell.stopAttachmentAudio)
        m_shell.stopAttachmentAudio();
}
