#include "windows/manager/NoteWindowManager.h"

#include "platform/time/Scheduler.h"
#include "windows/services/StackServices.h"

void NoteWindowManager::openNoteRestoringStack(const QUuid &noteID, bool activate, bool fadeIn,
                                               std::function<void()> completion)
{
    // A note of a saved stack comes back with its stack around it.
    if (!stack().openSavedStackContainingNote(noteID))
        openNoteWindow(noteID, activate, false, fadeIn);
    if (completion)
        m_scheduler.post(this, std::move(completion));
}
