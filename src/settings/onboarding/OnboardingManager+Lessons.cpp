/*
 * Runs the lessons that depend on something the tour opens itself: the tray menu and the Full
 * Picture with its Fan. Each step clears the old callout, waits, and goes on only if the tour
 * generation and the step are unchanged. On the Fan step three flags work together:
 * m_fullPictureDemoIsShown, m_fanTourIsHidden for a Fan put away by the shortcut, and
 * m_fanTourVisibilityTransition while a show or hide is running. The shortcut changes them,
 * finishFanShow() settles a show, and syncFullPictureDemo() and showFanCallout() hold back
 * according to them.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/NoteCalloutPlacement.h"
#include "model/onboarding/TourPanelPlacement.h"
#include "model/values/Logging.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QCursor>
#include <QtGui/QScreen>

// The tray menu step opens the tray's menu and stands its callout beside it; the Fan step opens
// the Full Picture with its demonstration cards and stands its callout above the Fan's middle
// (the screen's, without a Full Picture).

void OnboardingManager::presentMenuStep()
{
    tearDownNoteCallout();
    // With the menu already up there is nothing to open or check, so the callout comes without a
    // delay.
    if (m_isMenuOpen) {
        presentMenuCallout();
        return;
    }
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    m_scheduler.schedule(Clock::seconds(menuOpenDelaySeconds), this, [self, generation] {
        // The menu may have been opened by hand during the delay, or the tour may have moved on;
        // either way the request is out of date.
        if (!self || !self->m_isActive || self->m_isMenuOpen ||
            self->m_tourGeneration != generation ||
            self->currentStep() != OnboardingStep::YourNotes)
            return;
        if (OnboardingTourServices *windows = self->services())
            windows->openTrayMenu();
        // The request gives no result here, so m_isMenuOpen is looked at after a second delay to
        // learn whether the menu came up.
        self->m_scheduler.schedule(Clock::seconds(menuCheckSeconds), self.data(),
                                   [self, generation] {
                                       if (self)
                                           self->checkMenuOpened(generation);
                                   });
    });
}

// A tray that would not open its menu leaves it to the user, with the hint and the pulse.
void OnboardingManager::checkMenuOpened(int generation)
{
    if (!m_isActive || m_isMenuOpen || m_tourGeneration != generation ||
        currentStep() != OnboardingStep::YourNotes)
        return;
    showHintPanel(tr("Click the Mirvo icon in your tray to continue"));
    startPulse();
}

void OnboardingManager::presentMenuCallout()
{
    if (!m_isActive || currentStep() != OnboardingStep::YourNotes)
        return;
    // The tray may report the item, the menu, both or neither. The item is preferred as the anchor
    // and the menu stands in for it; with neither there is nothing to point at and no callout is
    // shown.
    const std::optional<Rect> item = m_tray.itemFrame ? m_tray.itemFrame() : std::nullopt;
    const std::optional<Rect> menu = m_tray.menuFrame ? m_tray.menuFrame() : std::nullopt;
    if (!item && !menu)
        return;
    ensureCalloutPanel();
    m_calloutView->refresh();
    const Rect anchor = item ? *item : *menu;
    // The log line uses Qt's screen coordinates, while the placement below keeps the converted
    // frames.
    const QRect shown = ScreenSpace::toQt(anchor).toRect();
    qCInfo(lcWindows).noquote() << QStringLiteral("tour tray callout beside the %1 at %2 %3 %4 %5")
                                       .arg(item ? QStringLiteral("item") : QStringLiteral("menu"))
                                       .arg(shown.x())
                                       .arg(shown.y())
                                       .arg(shown.width())
                                       .arg(shown.height());
    QScreen *screen = OnboardingTourPanel::screenFor(anchor);
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    const OnboardingAnchoredCalloutLayout placed =
        item ? TourPanelPlacement::besideTrayItem(calloutPanelSize(), *item, visible, menu)
             : TourPanelPlacement::besideMenu(calloutPanelSize(), *menu, visible);
    setCalloutArrow(placed.arrow);
    m_noteCalloutPanel->applyFrame(placed.panelSize, placed.origin);
    presentTourPanel(*m_noteCalloutPanel, true);
    logCallout();
}

void OnboardingManager::presentFanStep()
{
    tearDownNoteCallout();
    const int generation = m_tourGeneration;
    const QPointer<OnboardingManager> self(this);
    // presentCurrentStep() goes on to syncFullPictureDemo(), which opens the Full Picture while
    // this delay runs, so the callout can be placed by its frame.
    m_scheduler.schedule(Clock::seconds(fanCalloutDelaySeconds), this, [self, generation] {
        if (self && self->m_isActive && self->m_tourGeneration == generation &&
            self->currentStep() == OnboardingStep::FanMode)
            self->showFanCallout(true);
    });
}

void OnboardingManager::showFanCallout(bool sliding)
{
    // A Fan put away with the shortcut keeps its callout away too, also when the step's own
    // delayed call arrives afterwards.
    if (m_fanTourIsHidden)
        return;
    ensureCalloutPanel();
    if (OnboardingTourServices *windows = services()) {
        const QPointer<OnboardingManager> self(this);
        // Keeps the callout with the Full Picture as its frame changes. The callback checks the
        // step and the panel itself, as it stays registered until closeFullPictureDemo() hands
        // over an empty one.
        windows->observeTourFullPictureFrame([self] {
            if (self && self->m_isActive && self->currentStep() == OnboardingStep::FanMode &&
                !self->m_fanTourIsHidden && self->m_noteCalloutPanel &&
                self->m_noteCalloutPanel->isVisible())
                self->placeFanCallout();
        });
    }
    m_calloutView->refresh();
    placeFanCallout();
    presentTourPanel(*m_noteCalloutPanel, sliding);
    logCallout();
}

void OnboardingManager::placeFanCallout()
{
    if (!m_noteCalloutPanel)
        return;
    const OnboardingTourServices *windows = services();
    const std::optional<Rect> fan = windows ? windows->tourFullPictureFrame() : std::nullopt;
    const QPointF pointer = QCursor::pos();
    // Without a Full Picture frame, a rectangle of 1 by 1 at the pointer picks the screen.
    QScreen *screen = OnboardingTourPanel::screenFor(
        fan.value_or(ScreenSpace::fromQt(QRectF(pointer, QSizeF(1, 1)))));
    const Rect visible =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    const Size size = calloutPanelSize();
    m_noteCalloutPanel->applyFrame(
        size, TourPanelPlacement::fanCallout(size, fan, visible, currentStep(), m_fanLessonPhase));
}

void OnboardingManager::syncFullPictureDemo()
{
    // Brings the demonstration in line with the current step, so it can be called after each step
    // change and whenever the preferences open or close: off the Fan step it closes the
    // demonstration, on it the first call opens the Full Picture and later ones ask for the
    // layout.
    if (!m_isActive || currentStep() != OnboardingStep::FanMode) {
        closeFullPictureDemo();
        return;
    }
    // A Fan the user has hidden must not be reopened from here, and a running show or hide sets
    // the flags itself.
    if (m_fanTourIsHidden || m_fanTourVisibilityTransition)
        return;
    OnboardingTourServices *windows = services();
    // Shown again on the step: the open overview is only asked for its Fan layout.
    if (m_fullPictureDemoIsShown) {
        if (windows)
            windows->requestTourFanLayout();
        return;
    }
    if (windows)
        windows->openTourFullPicture();
    m_fullPictureDemoIsShown = true;
}

void OnboardingManager::closeFullPictureDemo()
{
    // Without this check, each step outside the Fan lesson would try to hide a Full Picture the
    // tour had not opened.
    if (!m_fullPictureDemoIsShown)
        return;
    m_fullPictureDemoIsShown = false;
    OnboardingTourServices *windows = services();
    if (!windows)
        return;
    // The observer goes first, so hiding the Full Picture no longer moves the callout.
    windows->observeTourFullPictureFrame({});
    windows->closeTourDemoNotes();
    windows->hideTourFullPicture(fullPictureDemoHideSeconds, {});
}

// On the Fan step the shortcut shows or hides the lesson's Full Picture; a second press while
// that runs is swallowed.
bool OnboardingManager::handleFanShortcut()
{
    // False tells the caller that the tour did not take the shortcut; the returns below are true,
    // even where the press has no effect.
    if (!m_isActive || currentStep() != OnboardingStep::FanMode)
        return false;
    if (m_isTransitioning || m_fanTourVisibilityTransition)
        return true;
    OnboardingTourServices *windows = services();
    // The flag alone is not enough: a Full Picture that is open without it counts as shown, and
    // the press hides it.
    const bool shown = m_fullPictureDemoIsShown || (windows && windows->tourFullPictureIsOpen());
    m_fanTourVisibilityTransition = true;
    const QPointer<OnboardingManager> self(this);
    if (!shown) {
        m_fanTourIsHidden = false;
        // Remembered from before the opening, so finishFanShow() can tell whether the press
        // answered the overview half.
        const bool askedInOverview = m_fanLessonPhase == OnboardingFanLessonPhase::Overview;
        if (windows)
            windows->openTourFullPicture();
        m_fullPictureDemoIsShown = windows && windows->tourFullPictureIsOpen();
        const int generation = m_tourGeneration;
        // The transition flag stays set until finishFanShow() runs, which swallows further presses
        // during the delay.
        m_scheduler.schedule(Clock::seconds(fanCalloutDelaySeconds), this,
                             [self, generation, askedInOverview] {
                                 if (self)
                                     self->finishFanShow(generation, askedInOverview);
                             });
        return true;
    }
    // Set before the hide begins, so neither syncFullPictureDemo() nor a delayed showFanCallout()
    // brings anything back meanwhile.
    m_fanTourIsHidden = true;
    m_fullPictureDemoIsShown = false;
    orderOut(m_noteCalloutPanel);
    const bool hiding = windows && windows->hideTourFullPicture(fanShortcutHideSeconds, [self] {
        if (self)
            self->m_fanTourVisibilityTransition = false;
    });
    // With no hide started, the flag is cleared here instead of being left to the callback;
    // otherwise later presses would be swallowed.
    if (!hiding)
        m_fanTourVisibilityTransition = false;
    return true;
}

void OnboardingManager::finishFanShow(int generation, bool askedInOverview)
{
    if (!m_isActive || m_tourGeneration != generation || currentStep() != OnboardingStep::FanMode)
        return;
    m_fanTourVisibilityTransition = false;
    OnboardingTourServices *windows = services();
    // The Full Picture did not open or has closed again: the state returns to hidden, so the next
    // press tries to open it once more.
    if (!windows || !windows->tourFullPictureIsOpen()) {
        m_fullPictureDemoIsShown = false;
        m_fanTourIsHidden = true;
        return;
    }
    m_fullPictureDemoIsShown = true;
    // Opening the Fan was the overview's lesson: the quick-jot half follows.
    if (askedInOverview && m_fanLessonPhase == OnboardingFanLessonPhase::Overview) {
        // The phase switch shows the callout, announces the new half and makes the Full Picture
        // key itself, so the lines below are not needed.
        switchFanLessonPhase(OnboardingFanLessonPhase::QuickJot);
        return;
    }
    showFanCallout(true);
    announceCurrentStep();
    windows->makeTourFullPictureKey();
}
