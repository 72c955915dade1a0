#include "windows/manager/NoteWindowManager.h"

#include "platform/desktop/windows/WindowStack.h"
#include "platform/desktop/windows/WindowStackProbe.h"
#include "platform/input/PointerButtons.h"
#include "windows/services/OnboardingTour.h"
#include "windows/window/NoteWindow.h"

bool NoteWindowManager::isPrimaryButtonHeld(const QUuid &noteID) const
{
    if (const NoteWindow *noteWindow = window(noteID))
        return noteWindow->isPrimaryButtonHeld();
    return PointerButtons::system().primaryButtonPressed();
}

std::optional<WindowStack> NoteWindowManager::desktopWindowStack() const
{
    const WindowStackProbe &probe =
        m_shell.windowStackProbe ? *m_shell.windowStackProbe : WindowStackProbe::system();
    return probe.read();
}

bool NoteWindowManager::isOnboardingTourActive() const
{
    return onboardingTour().isActive();
}
