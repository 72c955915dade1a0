#include "windows/manager/NoteWindowManager.h"

#include "objects/preview/GridQuickLookController.h"
#include "platform/desktop/LinkOpener.h"
#include "windows/reminders/NoteReminders.h"

void NoteWindowManager::revealObjectInNote(const QUuid &noteID, const QUuid &objectID)
{
    // The card route's way: the overview out of the way and the note's stack back first.
    openNoteAndRevealObjectFromPopover(noteID, objectID);
}

void NoteWindowManager::revealAttachmentFile(const QUuid &, const QString &path)
{
    // Shown selected in its folder, so an attachment that would run as a program never runs.
    if (m_shell.linkOpener)
        m_shell.linkOpener->revealFile(path);
}

void NoteWindowManager::previewAttachmentFiles(const QUuid &, const QStringList &files,
                                               int startIndex)
{
    GridQuickLookController::shared().present(files, startIndex);
}

void NoteWindowManager::openReminderPanel(const QUuid &noteID)
{
    closePopover(noteID, [this, noteID] { noteReminders().requestReminderPanel(noteID); });
}

void NoteWindowManager::openLinkedNote(const QUuid &noteID, const QUuid &targetNoteID)
{
    closePopover(noteID,
                 [this, targetNoteID] { openNoteRestoringStack(targetNoteID, true, false); });
}
