#include "windows/context/NoteContextPopovers.h"

#include "objects/preview/GridQuickLookController.h"
#include "platform/desktop/LinkOpener.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/reminders/NoteReminders.h"

void NoteContextPopovers::revealObjectInNote(const QUuid &noteID, const QUuid &objectID)
{
    // The card route's way: the overview out of the way and the note's stack back first.
    m_windows.room<FullPictureHost>().openNoteAndRevealObjectFromPopover(noteID, objectID);
}

void NoteContextPopovers::revealAttachmentFile(const QUuid &, const QString &path)
{
    // Shown selected in its folder, so an attachment that would run as a program never runs.
    if (m_shell.connections.linkOpener)
        m_shell.connections.linkOpener->revealFile(path);
}

void NoteContextPopovers::previewAttachmentFiles(const QUuid &, const QStringList &files,
                                                 int startIndex)
{
    GridQuickLookController::shared().present(files, startIndex);
}

void NoteContextPopovers::openReminderPanel(const QUuid &noteID)
{
    closePopover(noteID,
                 [this, noteID] { m_windows.room<NoteReminders>().requestReminderPanel(noteID); });
}

void NoteContextPopovers::openLinkedNote(const QUuid &noteID, const QUuid &targetNoteID)
{
    closePopover(noteID, [this, targetNoteID] {
        m_windows.openNoteRestoringStack(targetNoteID, true, false);
    });
}
