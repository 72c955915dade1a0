/*
 * Passes on whether the onboarding tour is running, as the tour itself reports it.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/services/OnboardingTour.h"

bool NoteWindowManager::isOnboardingTourActive() const
{
    return onboardingTour().isActive();
}
