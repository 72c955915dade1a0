#include "windows/manager/NoteWindowManager.h"

#include "windows/launch/OnboardingTour.h"

void NoteWindowManager::noteDidResizeFromCorner()
{
    onboardingTour().noteDidResize();
}
