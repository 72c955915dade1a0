#include "windows/manager/NoteWindowManager.h"

#include "windows/services/FullPictureKeyMonitor.h"
#include "windows/services/FullPictureShortcut.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/OnboardingTour.h"

void NoteWindowManager::toggleFullPictureFromShortcut()
{
    if (onboardingTour().handleFanShortcut())
        return;
    toggleFullPicture();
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
