/*
 * Lists the notes that have a window and opens the library through a callback of the shell. Null
 * window entries are skipped, and without a callback nothing opens.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/window/NoteWindow.h"

QList<QUuid> NoteWindowManager::noteWindowIDs() const
{
    QList<QUuid> ids;
    for (auto it = m_windows.cbegin(); it != m_windows.cend(); ++it) {
        if (it.value())
            ids.append(it.key());
    }
    return ids;
}

void NoteWindowManager::openLibrary()
{
    if (shellFamilies().application.openLibrary)
        shellFamilies().application.openLibrary();
}
