#include "windows/manager/NoteWindowManager.h"

#include "model/values/Logging.h"
#include "windows/services/FullPictureKeyMonitor.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"

void NoteWindowManager::toggleFullPictureFromShortcut()
{
    if (m_shell.tourTakesFullPictureShortcut && m_shell.tourTakesFullPictureShortcut())
        return;
    if (m_shell.toggleFullPicture)
        m_shell.toggleFullPicture();
    else
        qCInfo(lcShortcuts) << "Full Picture shortcut used; not available";
}

void NoteWindowManager::stackVisibleNotesFromShortcut()
{
    // Only with a target screen showing enough notes to make a stack.
    if (canStackVisibleNotes())
        stackVisibleNotes();
}

void NoteWindowManager::installAppLocalFullPictureMonitor(
    const CapturedShortcut &fullPictureShortcut)
{
    delete m_appLocalFullPictureMonitor.data();
    if (!isAppLocalFullPictureShortcut(fullPictureShortcut))
        return;
    const QPointer<NoteWindowManager> self(this);
    m_appLocalFullPictureMonitor = new FullPictureKeyMonitor(
        [self] {
            return !self || (self->m_shell.globalShortcuts &&
                             self->m_shell.globalShortcuts->isPausedForCapture());
        },
        [self] {
            if (self)
                self->toggleFullPictureFromShortcut();
        },
        this);
}

bool NoteWindowManager::hasAppLocalFullPictureMonitor() const
{
    return !m_appLocalFullPictureMonitor.isNull();
}
