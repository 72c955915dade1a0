#include "windows/manager/NoteWindowManager.h"

#include "windows/services/FullPictureOverview.h"

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    openNoteRestoringStack(noteID, activate, fadeIn, {});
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
