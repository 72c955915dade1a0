#include "windows/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/NoteWindow.h"
#include "windows/StackController.h"

void NoteWindowManager::openWelcomeNoteVeiled(const QUuid &noteID)
{
    openNoteWindow(noteID, false, false, false);
    // Built but unseen and click-through until the welcome picker is confirmed.
    if (NoteWindow *noteWindow = window(noteID)) {
        noteWindow->setAlphaValue(0);
        noteWindow->setIgnoresMouseEvents(true);
    }
}

void NoteWindowManager::openWelcomeNote(const QUuid &noteID)
{
    openNoteWindow(noteID, true, false, false);
    // Once the window is built and shown, it comes to the front with the keyboard.
    m_scheduler.post(this, [this, noteID] {
        if (NoteWindow *noteWindow = window(noteID)) {
            activateApplication();
            noteWindow->orderFrontRegardless();
            noteWindow->makeKeyWindow();
        }
    });
}

void NoteWindowManager::restoreStacksAndLaunchVisibility()
{
    // Stacks first, so a stack hidden at quit is hidden again before anyone sees its members.
    stack().restoreStacks();
    repairHardCappedFrames();
    applyLaunchVisibility();
}
