/*
 * Stands the tour's callout by the jot bar and moves the tour on once a jot is submitted.
 * Presenting the step hides the bar and schedules the callout, which is then placed from the bar's
 * frame if the bar is visible, or from a screen alone if not. The bar then takes the place of the
 * note window in m_watchedWindow, so its events lead back to the placement.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/NoteCalloutPlacement.h"
#include "model/onboarding/TourPanelPlacement.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingTourPanel.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

QWidget *OnboardingManager::jotBarWindow() const
{
    return m_jotBar.window ? m_jotBar.window() : nullptr;
}

// The bar is put away first: the callout says how to bring it up.
void OnboardingManager::presentJotStep()
{
    tearDownNoteCallout();
    if (m_jotBar.hide && services())
        m_jotBar.hide();
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    // A tour stopped, restarted or moved to another step during the delay fails these checks, and
    // no callout appears.
    m_scheduler.schedule(Clock::seconds(jotCalloutDelaySeconds), this, [self, generation] {
        if (self && self->m_isActive && self->m_tourGeneration == generation &&
            self->currentStep() == OnboardingStep::Jot)
            self->presentJotCallout();
    });
}

void OnboardingManager::presentJotCallout()
{
    ensureCalloutPanel();
    m_calloutView->refresh();
    placeJotCallout();
    // Watched as the note window is on the other steps: the callout follows the bar.
    stopWatchingNoteWindow();
    if (QWidget *bar = jotBarWindow()) {
        m_watchedWindow = bar;
        bar->installEventFilter(this);
    }
    presentTourPanel(*m_noteCalloutPanel, true);
    logCallout();
}

void OnboardingManager::placeJotCallout()
{
    if (!m_noteCalloutPanel)
        return;
    QWidget *bar = jotBarWindow();
    std::optional<Rect> barFrame;
    QScreen *screen = nullptr;
    if (bar && bar->isVisible()) {
        barFrame = ScreenSpace::fromQt(QRectF(bar->frameGeometry()));
        screen = OnboardingTourPanel::screenFor(*barFrame);
    } else {
        // A hidden bar leaves barFrame empty; the screen is then the pointer's, else the primary
        // one.
        screen = QGuiApplication::screenAt(QCursor::pos());
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    const OnboardingAnchoredCalloutLayout placed =
        TourPanelPlacement::underJotBar(calloutPanelSize(), barFrame, visible);
    setCalloutArrow(placed.arrow);
    m_noteCalloutPanel->applyFrame(placed.panelSize, placed.origin);
}

void OnboardingManager::noteJotSubmitted()
{
    // Outside this step a jot leaves the tour alone.
    if (m_isActive && currentStep() == OnboardingStep::Jot)
        advanceTour();
}
