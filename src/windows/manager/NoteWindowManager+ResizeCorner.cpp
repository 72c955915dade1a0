#include "windows/manager/NoteWindowManager.h"

#include "windows/window/NoteWindow.h"
#include "windows/launch/OnboardingTour.h"

int NoteWindowManager::visibleNoteWindowCount() const
{
    int count = 0;
    for (const QUuid &id : m_windowOrder) {
        const NoteWindow *noteWindow = window(id);
        if (noteWindow && noteWindow->isVisible() && noteWindow->alphaValue() > 0 &&
            noteWindow->isOnActiveSpace())
            ++count;
    }
    return count;
}

void NoteWindowManager::noteDidResizeFromCorner()
{
    onboardingTour().noteDidResize();
}
