/*
 * Ties the Settings steps of the tour to the preferences window. Presenting a step asks for the
 * window and its tab, and the callout follows after a delay, either at once from the step if the
 * window is open or from preferencesDidOpen() when it opens. Closing the window swaps the callout
 * for the hint. m_prefsCalloutGeneration goes up with each request and each close, so of several
 * overlapping delays only the latest can show a callout.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/NoteCalloutPlacement.h"
#include "model/onboarding/TourPanelPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "settings/window/PreferencesWindow.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>

// The Settings steps: the tour opens the preferences window on the step's tab, keeps the user
// there, and stands its callout by the window once it has switched; a closed window brings the
// hint instead.

namespace {

// The tab a Settings step shows; the first of them shows none of its own.
std::optional<PrefsTab> tabOfStep(OnboardingStep step)
{
    // An empty result has two uses: no particular tab is requested, and the callout waits for
    // prefsCalloutDelaySeconds instead of the tab delay.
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
    // Outside the Settings steps the tour does not restrict the tabs. On Icons only Appearance
    // passes; on the first Settings step the empty tab equals none, so every tab is refused.
    if (!m_isActive || !OnboardingSteps::isPreferencesStep(currentStep()))
        return true;
    return tabOfStep(currentStep()) == std::optional<PrefsTab>(tab);
}

void OnboardingManager::preferencesDidOpen()
{
    m_isPrefsOpen = true;
    // The window must be watched before the callout is placed, as placePrefsCallout() reads its
    // frame from m_watchedPrefsWindow.
    watchPreferencesWindow();
    // Runs before the step check because the Fan demonstration depends on the step, not on these
    // windows.
    syncFullPictureDemo();
    if (!m_isActive || !OnboardingSteps::isPreferencesStep(currentStep()))
        return;
    orderOut(m_hintPanel);
    stopPulse();
    presentPrefsCallout();
}

void OnboardingManager::preferencesDidClose()
{
    m_isPrefsOpen = false;
    // Cancels a callout still waiting for its delay; without this, closing and quickly reopening
    // the window could let the old request show its callout early.
    ++m_prefsCalloutGeneration;
    if (m_watchedPrefsWindow)
        m_watchedPrefsWindow->removeEventFilter(this);
    m_watchedPrefsWindow = nullptr;
    syncFullPictureDemo();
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
    // If the window is still closed, preferencesDidOpen() brings the callout once it opens.
    if (m_isPrefsOpen)
        presentPrefsCallout();
}

void OnboardingManager::presentPrefsCallout()
{
    const int prefsGeneration = ++m_prefsCalloutGeneration;
    const int generation = m_tourGeneration;
    // The callout goes away while the window switches tabs and returns at its new place after the
    // delay.
    orderOut(m_noteCalloutPanel);
    const double delay = tabOfStep(currentStep()) ? prefsCalloutTabDelaySeconds
                                                  : prefsCalloutDelaySeconds;
    const QPointer<OnboardingManager> self(this);
    // Two counters are compared: one catches a newer request or a closed window, the other a tour
    // that has ended or begun again.
    m_scheduler.schedule(Clock::seconds(delay), this, [self, prefsGeneration, generation] {
        if (!self || !self->m_isActive || !self->m_isPrefsOpen ||
            self->m_prefsCalloutGeneration != prefsGeneration ||
            self->m_tourGeneration != generation ||
            !OnboardingSteps::isPreferencesStep(self->currentStep()))
            return;
        self->ensureCalloutPanel();
        self->m_calloutView->refresh();
        self->setCalloutArrow(std::nullopt);
        self->placePrefsCallout();
        self->presentTourPanel(*self->m_noteCalloutPanel, true);
        self->logCallout();
    });
}

QWidget *OnboardingManager::preferencesWindow() const
{
    // Found by object name among the visible top-level windows; a hidden preferences window gives
    // null.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() &&
            window->objectName() == QLatin1String(PreferencesWindow::objectNameText))
            return window;
    }
    return nullptr;
}

// The callout moves with the window; the filter goes when the window closes.
void OnboardingManager::watchPreferencesWindow()
{
    QWidget *window = preferencesWindow();
    // Also covers null against null, so a call with no window and none watched changes nothing.
    if (window == m_watchedPrefsWindow)
        return;
    if (m_watchedPrefsWindow)
        m_watchedPrefsWindow->removeEventFilter(this);
    m_watchedPrefsWindow = window;
    if (window)
        window->installEventFilter(this);
}

void OnboardingManager::placePrefsCallout()
{
    if (!m_noteCalloutPanel)
        return;
    const std::optional<Rect> window = m_watchedPrefsWindow
                                           ? std::optional<Rect>(ScreenSpace::fromQt(
                                                 QRectF(m_watchedPrefsWindow->frameGeometry())))
                                           : std::nullopt;
    // Without a watched window, an empty rectangle at the pointer serves to choose the screen; the
    // placement itself is still told that there is no window.
    const Rect around =
        window.value_or(ScreenSpace::fromQt(QRectF(QPointF(QCursor::pos()), QSizeF())));
    QScreen *screen = OnboardingTourPanel::screenFor(around);
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    const Size size = calloutPanelSize();
    m_noteCalloutPanel->applyFrame(
        size, TourPanelPlacement::prefsCallout(size, window, visible, currentStep()));
}
