/*
 * Opens notes for the stacks and hands them the manager's sets of hidden stacks and notes.
 */
#include "windows/manager/NoteWindowManager.h"

bool NoteWindowManager::openNoteWindowActivating(const QUuid &noteID, bool activate)
{
    return openNoteWindow(noteID, activate, false, false);
}

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn)
{
    // The empty fourth argument picks the longer overload; with three the call would come back
    // here.
    openNoteRestoringStack(noteID, activate, fadeIn, {});
}

void NoteWindowManager::closeWindowKeepingNote(const QUuid &) {}

QSet<QUuid> &NoteWindowManager::userHiddenStacks()
{
    // A reference, so what the caller inserts or removes changes the manager's own set.
    return userHiddenStackIDs;
}

QSet<QUuid> &NoteWindowManager::userHiddenNotes()
{
    return userHiddenNoteIDs;
}

bool NoteWindowManager::hideFullPicture(double, std::function<void()>)
{
    return false;
}

void NoteWindowManager::stopAttachmentAudioPlayback() {}
