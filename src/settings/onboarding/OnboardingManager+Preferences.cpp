#include "settings/onboarding/OnboardingManager.h"

#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QPointer>

// The Settings steps: the tour opens the preferences window on the step's tab, keeps the user
// there, and stands its callout by the window once it has switched; a closed window brings the
// hint instead.

namespace {

// The tab a Settings step shows; the first of them shows none of its own.
std::optional<PrefsTab> tabOfStep(OnboardingStep step)
{
    switch (step) {
    case OnboardingStep::Icons: return PrefsTab(PrefsTab::Appearance);
    case OnboardingStep::Shortcuts: return PrefsTab(PrefsTab::Shortcuts);
    case OnboardingStep::DefaultStyle: return PrefsTab(PrefsTab::DefaultNote);
    default: return std::nullopt;
    }
}

} // namespace

bool OnboardingManager::allowsPreferencesTab(PrefsTab tab) const
{
    if (!m_isActive || !OnboardingSteps::isPreferencesStep(currentStep()))
        return true;
    return tabOfStep(currentStep()) == std::optional<PrefsTab>(tab);
}

void OnboardingManager::preferencesDidOpen()
{
    m_isPrefsOpen = true;
    if (!m_isActive || !OnboardingSteps::isPreferencesStep(currentStep()))
        return;
    orderOut(m_hintPanel);
    stopPulse();
    presentPrefsCallout();
}

void OnboardingManager::preferencesDidClose()
{
    m_isPrefsOpen = false;
    ++m_prefsCalloutGeneration;
    if (!m_isActive || !OnboardingSteps::isPreferencesStep(currentStep()))
        return;
    orderOut(m_noteCalloutPanel);
    showHintPanel(tr("Open Settings to continue"));
}

void OnboardingManager::presentPreferencesStep()
{
    tearDownNoteCallout();
    OnboardingTourServices *windows = services();
    // An open window takes the new tab request too; its callout follows the switch.
    if (windows)
        windows->openTourPreferences(tabOfStep(currentStep()));
    if (m_isPrefsOpen)
        presentPrefsCallout();
}

void OnboardingManager::presentPrefsCallout()
{
    const int prefsGeneration = ++m_prefsCalloutGeneration;
    const int generation = m_tourGeneration;
    orderOut(m_noteCalloutPanel);
    const double delay = tabOfStep(currentStep()) ? prefsCalloutTabDelaySeconds
                                                  : prefsCalloutDelaySeconds;
    const QPointer<OnboardingManager> self(this);
    m_scheduler.schedule(Clock::seconds(delay), this, [self, prefsGeneration, generation] {
        if (!self || !self->m_isActive || !self->m_isPrefsOpen ||
            self->m_prefsCalloutGeneration != prefsGeneration ||
            self->m_tourGeneration != generation ||
            !OnboardingSteps::isPreferencesStep(self->currentStep()))
            return;
        self->presentCentredCallout();
    });
}
