/*
 * Asks for a new folder on behalf of a note, through one prompt object built on first use and
 * reused afterwards.
 */
#include "windows/manager/NoteWindowManager.h"

#include "widgets/popovers/NewFolderPrompt.h"
#include "windows/window/NoteWindow.h"

NewFolderPrompt &NoteWindowManager::newFolderPrompt()
{
    // The prompt gets a lookup instead of a window, so each call finds the note's current one.
    if (!m_newFolderPrompt)
        m_newFolderPrompt = new NewFolderPrompt(
            m_store, [this](const QUuid &id) -> QWidget * { return window(id); }, this);
    return *m_newFolderPrompt;
}

void NoteWindowManager::promptForNewFolder(const QUuid &noteID)
{
    newFolderPrompt().prompt(noteID);
}
