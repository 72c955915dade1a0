/*
 * Gives stack code the manager's way of opening notes, its sets of hidden stacks and notes, and
 * its audio stop. Both sets are returned by reference, so a caller's insert or remove changes the
 * shared state.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/launch/LaunchVisibility.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    openNoteRestoringStack(noteID, activate, fadeIn, {});
}

QSet<QUuid> &NoteWindowManager::userHiddenStacks()
{
    return room<LaunchVisibility>().userHiddenStackIDs;
}

QSet<QUuid> &NoteWindowManager::userHiddenNotes()
{
    return userHiddenNoteIDs;
}

void NoteWindowManager::stopAttachmentAudioPlayback()
{
    // The hook may be unset, and then there is nothing to stop.
    if (shellFamilies().features.stopAttachmentAudio)
        shellFamilies().features.stopAttachmentAudio();
}
