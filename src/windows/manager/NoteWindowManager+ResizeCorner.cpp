/*
 * Tells the onboarding tour that a note was resized from its corner.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/OnboardingTour.h"

void NoteWindowManager::noteDidResizeFromCorner()
{
    onboardingTour().noteDidResize();
}
