/*
 * Starts and ends the tour, presents the current step and places and animates its panels.
 * presentCurrentStep() is the hub: it clears what the last step left, sends the step to its own
 * presenter, then brings the Fan demonstration in line and announces the step. Placement works in
 * frames whose y grows upwards, and a panel gets its final frame before presentTourPanel()
 * animates it there. Event filters on the watched windows repeat the placement when they move.
 * Raising m_tourGeneration at the start and end makes earlier scheduled work void.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/NoteCalloutPlacement.h"
#include "model/onboarding/TourPanelPlacement.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingDoneView.h"
#include "settings/onboarding/OnboardingHintView.h"
#include "settings/onboarding/OnboardingSpringTourDemoController.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "settings/onboarding/TourTextButton.h"
#include "widgets/ScheduledTween.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtCore/QEvent>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <algorithm>

namespace {

// The hint strip's height without its arrow.
constexpr double hintHeight = 54;
// Tells an entrance from a fade out among a panel's tweens, so finishEntrance() can end the one
// without touching the other.
constexpr auto entranceTweenName = "tour-panel-entrance";

std::optional<Rect> visibleFrameFor(const Rect &frame)
{
    // Empty when there is no screen at all; callers then use the fixed screenless frame or pass
    // the absence on to the placement.
    if (QGuiApplication::screens().isEmpty())
        return std::nullopt;
    if (QScreen *screen = OnboardingTourPanel::screenFor(frame))
        return ScreenSpace::visibleFrameOf(*screen);
    return std::nullopt;
}

} // namespace

void OnboardingManager::start()
{
    tearDownTourUI();
    // Delayed work and fades from an earlier run compare against this number and give up, so a
    // restart does not receive their callouts.
    ++m_tourGeneration;
    const std::optional<QUuid> target = chooseTargetNote();
    if (!target)
        return;
    setTargetNoteID(*target);
    // The setter is entered from an index no step has, so a restart does not begin with the index
    // of the earlier run.
    m_stepIndex = -1;
    setStepIndex(0);
    m_fanLessonPhase = OnboardingFanLessonPhase::Overview;
    m_peekTourSawNoteHidden = false;
    m_isRestoringPeekForTour = false;
    m_isTransitioning = false;
    m_lastAnnouncedStepIndex = -1;
    m_springCollapseControlFrame.reset();
    m_fanTourIsHidden = false;
    m_fanTourVisibilityTransition = false;
    m_insertGridMidYFromPopoverTop.reset();
    // The tour must be active before its first step is presented: the presenters and
    // syncFullPictureDemo() check the flag and would otherwise do nothing or close the
    // demonstration.
    setActive(true);
    presentCurrentStep();
}

void OnboardingManager::stop()
{
    // Raised before the teardown, so a continuation set off by closing panels or popovers finds
    // its generation out of date. Unlike finishTour(), stopping does not mark the onboarding as
    // seen.
    ++m_tourGeneration;
    m_isTransitioning = false;
    setActive(false);
    tearDownTourUI();
}

void OnboardingManager::finishTour()
{
    ++m_tourGeneration;
    m_isTransitioning = false;
    // Inactive before the teardown, so events from the windows being put away no longer place a
    // callout.
    setActive(false);
    tearDownTourUI();
    OnboardingTourServices *windows = services();
    if (!windows)
        return;
    // A target left as a bubble comes back as its window.
    if (!m_targetNoteID.isNull() && windows->noteIsBubble(m_targetNoteID))
        windows->expandTourNoteBubble(m_targetNoteID);
    windows->markOnboardingSeen();
}

void OnboardingManager::tearDownTourUI()
{
    // Panels are hidden, not deleted, and later steps use them again; start() also comes through
    // here, so this has to work when nothing has been shown yet.
    orderOut(m_hintPanel);
    orderOut(m_donePanel);
    stopPulse();
    tearDownNoteCallout();
    resetSpringTourState();
    hideSpringDemonstration(false);
    m_springTourDemo.reset();
    closeFullPictureDemo();
    m_fanLessonPhase = OnboardingFanLessonPhase::Overview;
    // Whatever way the tour ends, the desktop the Spring lessons borrowed is given back.
    if (OnboardingTourServices *windows = services())
        windows->takeSpringBackFromTour();
}

void OnboardingManager::tearDownNoteCallout()
{
    // The filter goes before the panel is hidden. m_watchedWindow may hold the note or the jot
    // bar, and both are released here.
    stopWatchingNoteWindow();
    orderOut(m_noteCalloutPanel);
    OnboardingTourServices *windows = services();
    if (windows && !m_targetNoteID.isNull() && windows->hasContextPopover(m_targetNoteID))
        windows->closeTourContextPopover(m_targetNoteID, {});
}

void OnboardingManager::orderOut(OnboardingTourPanel *panel)
{
    if (panel)
        panel->hide();
}

void OnboardingManager::startPulse()
{
    // The tray's callbacks are optional; without one the hint simply comes without a pulse.
    if (m_tray.startPulse)
        m_tray.startPulse();
}

void OnboardingManager::stopPulse()
{
    if (m_tray.stopPulse)
        m_tray.stopPulse();
}

void OnboardingManager::presentCurrentStep()
{
    // Read again for each step, so a keyboard layout changed during the tour shows from the next
    // step on.
    m_keyboard = m_probe ? m_probe() : KeyboardDemoLayout();
    const OnboardingStep step = currentStep();
    // The Spring lessons work on the user's own desktop, which they only borrow.
    if (OnboardingTourServices *windows = services();
        windows && OnboardingSteps::isSpringStep(step) && !m_targetNoteID.isNull())
        windows->lendSpringToTour(m_targetNoteID);
    if (!OnboardingSteps::isSpringStep(step))
        hideSpringDemonstration(false);
    // An arrow belongs to one placement: it is cleared here, and presenters that need one set it
    // again along with the frame.
    setCalloutArrow(std::nullopt);
    orderOut(m_hintPanel);
    stopPulse();
    // The steps in this first group share one presenter, as their callouts stand by the target
    // note or its popover.
    switch (step) {
    case OnboardingStep::MoveNote:
    case OnboardingStep::ResizeNote:
    case OnboardingStep::Peek:
    case OnboardingStep::RightClickNote:
    case OnboardingStep::NoteToolbar:
    case OnboardingStep::InsertObjects:
    case OnboardingStep::SpringBubbles:
        presentNoteCallout();
        break;
    case OnboardingStep::YourNotes:
        presentMenuStep();
        break;
    case OnboardingStep::FanMode:
        presentFanStep();
        break;
    case OnboardingStep::SpringMouseover:
        presentSpringMouseoverStep();
        break;
    case OnboardingStep::Done:
        tearDownNoteCallout();
        presentDonePanel();
        break;
    case OnboardingStep::Preferences:
    case OnboardingStep::Icons:
    case OnboardingStep::Shortcuts:
    case OnboardingStep::DefaultStyle: presentPreferencesStep(); break;
    case OnboardingStep::Jot:
        presentJotStep();
        break;
    }
    // On the Fan step this opens the Full Picture at once while the callout waits for its delay;
    // on other steps it closes one left over.
    syncFullPictureDemo();
    announceCurrentStep();
}

// Qt has no announcement to post: a running screen reader finds the step in the log.
void OnboardingManager::announceCurrentStep()
{
    // Presenting the same step again is not announced twice. The Fan lesson resets the remembered
    // index to -1 to have its second half announced under the same index.
    if (!QAccessible::isActive() || m_stepIndex == m_lastAnnouncedStepIndex)
        return;
    m_lastAnnouncedStepIndex = m_stepIndex;
    const QString text = calloutTitle() + QStringLiteral(". ") + calloutBody();
    qCInfo(lcWindows).noquote() << "Tour:" << text;
    Q_EMIT stepAnnounced(text);
}

void OnboardingManager::ensureCalloutPanel()
{
    // Panel and view are made once and reused; callers refresh the view afterwards to bring its
    // text to the current step.
    if (m_noteCalloutPanel)
        return;
    m_noteCalloutPanel = new OnboardingTourPanel(QStringLiteral("onboarding-callout-panel"));
    m_calloutView = new OnboardingCalloutView(*this);
    m_noteCalloutPanel->setContent(m_calloutView);
}

void OnboardingManager::presentNoteCallout()
{
    OnboardingTourServices *windows = services();
    QWidget *window =
        windows && !m_targetNoteID.isNull() ? windows->tourNoteWindow(m_targetNoteID) : nullptr;
    if (!window) {
        // A target that lost its window gives way to the next note; with none the tour ends
        // rather than show a callout beside nothing.
        const std::optional<QUuid> next = otherOpenNote(m_targetNoteID);
        if (!next) {
            skipToTourEnd();
            return;
        }
        // The new target is tried from the top, so if its window is gone too, the search goes on
        // to another note or ends the tour.
        setTargetNoteID(*next);
        presentNoteCallout();
        return;
    }
    ensureCalloutPanel();
    m_calloutView->refresh();
    const OnboardingStep step = currentStep();
    // The step starts with the popover closed, even if one was left open from a step before.
    if (step == OnboardingStep::RightClickNote && windows->hasContextPopover(m_targetNoteID))
        windows->closeTourContextPopover(m_targetNoteID, {});
    // The position comes first because presentTourPanel() takes the panel's current frame as the
    // end of its rise; the window is watched only afterwards.
    positionNoteCallout(m_targetNoteID);
    watchNoteWindow(window);
    presentTourPanel(*m_noteCalloutPanel, true);
    logCallout();
}

void OnboardingManager::positionNoteCallout(const QUuid &noteID)
{
    OnboardingTourServices *windows = services();
    QWidget *window = windows ? windows->tourNoteWindow(noteID) : nullptr;
    // Also called from the event filter, so the window or the panel may be missing; the callout
    // then stays as it is.
    if (!m_noteCalloutPanel || !window)
        return;
    const OnboardingStep step = currentStep();
    const bool besidePopover =
        step == OnboardingStep::NoteToolbar || step == OnboardingStep::InsertObjects;
    // The popover's frame is asked for only on the two steps that stand beside it. On other steps,
    // or when no popover is open, the placement by the note follows.
    if (const std::optional<Rect> popover =
            besidePopover ? windows->tourContextPopoverFrame(noteID) : std::nullopt) {
        const Rect visible =
            visibleFrameFor(*popover).value_or(NoteCalloutPlacement::screenlessFrame);
        const OnboardingAnchoredCalloutLayout placed =
            TourPanelPlacement::besidePopover(calloutPanelSize(), *popover, visible, step,
                                              m_insertGridMidYFromPopoverTop);
        setCalloutArrow(placed.arrow);
        finishEntrance(*m_noteCalloutPanel);
        m_noteCalloutPanel->applyFrame(placed.panelSize, placed.origin);
        return;
    }
    NoteCalloutPlacement::Inputs inputs;
    // Without its popover the callout stands by the title bar, as for the settings step.
    inputs.step = besidePopover ? OnboardingStep::RightClickNote : step;
    inputs.fanPhase = m_fanLessonPhase;
    inputs.note = ScreenSpace::fromQt(QRectF(window->frameGeometry()));
    // Left empty when no screen is known, so the placement can handle that case itself.
    inputs.visibleFrame = visibleFrameFor(inputs.note);
    inputs.callout = calloutPanelSize();
    inputs.chromeBadgesOnLeft = windows->chromeBadgesOnLeft();
    inputs.collapseControlFrame = m_springCollapseControlFrame;
    const std::optional<NoteCalloutPlacement::Placement> placed =
        NoteCalloutPlacement::place(inputs);
    // No placement leaves the callout and its arrow where they were.
    if (!placed)
        return;
    setCalloutArrow(placed->arrow);
    // The note moved or grew while the callout rose into place: it follows from here.
    finishEntrance(*m_noteCalloutPanel);
    m_noteCalloutPanel->applyFrame(placed->panelSize, placed->origin);
}

void OnboardingManager::presentDonePanel()
{
    if (!m_donePanel) {
        m_donePanel = new OnboardingTourPanel(QStringLiteral("onboarding-done-panel"));
        m_doneView = new OnboardingDoneView(*this);
        m_donePanel->setContent(m_doneView);
    }
    // The view is kept between runs, so its content is brought up to date at each showing.
    m_doneView->refresh();
    const Size size(OnboardingDoneView::width, OnboardingDoneView::height);
    // The user last looked at the Full Picture: the panel comes up on its screen.
    const OnboardingTourServices *windows = services();
    const std::optional<Rect> fullPicture =
        windows ? windows->tourFullPicturePanelFrame() : std::nullopt;
    // Without a Full Picture frame the pointer's screen is used, and tourScreen() helps out when
    // neither gives one.
    QScreen *screen = fullPicture ? OnboardingTourPanel::screenFor(*fullPicture)
                                  : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = tourScreen();
    const Rect v =
        screen ? ScreenSpace::visibleFrameOf(*screen) : NoteCalloutPlacement::screenlessFrame;
    const double margin = 20;
    // Centres the panel but keeps 20 points from the edges. If it were 400 wide on a frame from 0
    // to 1440, the limit would be 1020 and the centre 520, so x is 520. On a frame only 300 wide
    // both candidates come to 20, so the left margin wins and the panel runs over on the right.
    // The same holds for y.
    const double x = std::min(std::max(v.minX() + margin, v.maxX() - size.width - margin),
                              std::max(v.midX() - size.width / 2, v.minX() + margin));
    const double y = std::min(std::max(v.minY() + margin, v.maxY() - size.height - margin),
                              std::max(v.midY() - size.height / 2, v.minY() + margin));
    m_donePanel->applyFrame(size, {x, y});
    presentTourPanel(*m_donePanel, true);
    const QRect done = m_doneView->doneButton()->geometry();
    qCInfo(lcWindows).noquote() << "tour step" << m_stepIndex << "done panel:" << calloutBody();
    qCInfo(lcWindows).noquote() << QStringLiteral("tour done row \"Done\" at %1 %2 %3 %4")
                                       .arg(done.x())
                                       .arg(done.y())
                                       .arg(done.width())
                                       .arg(done.height());
    // With a screen reader the user ends the tour from the panel.
    if (QAccessible::isActive())
        return;
    const int generation = m_tourGeneration;
    // Otherwise the tour ends by itself after a while. If the user has finished it, restarted it
    // or gone back by then, the checks drop this call.
    m_scheduler.schedule(Clock::seconds(doneFinishSeconds), this, [this, generation] {
        if (m_isActive && m_tourGeneration == generation && currentStep() == OnboardingStep::Done)
            finishTour();
    });
}

// Where the callout's buttons are, in the panel, for the end-to-end scripts.
void OnboardingManager::logCallout()
{
    qCInfo(lcWindows).noquote() << "tour step" << m_stepIndex << "callout:" << calloutBody();
    for (const QWidget *button : {static_cast<QWidget *>(m_calloutView->backButton()),
                                  static_cast<QWidget *>(m_calloutView->skipButton()),
                                  static_cast<QWidget *>(m_calloutView->nextButton())}) {
        // Asks whether the button is hidden within the view, whether or not the panel itself is on
        // screen, so buttons the step leaves out are not logged.
        if (!button->isVisibleTo(m_calloutView))
            continue;
        const QRect r = button->geometry();
        // The text is read as a property because the loop sees the buttons as plain widgets; it
        // serves when there is no accessible name.
        qCInfo(lcWindows).noquote()
            << QStringLiteral("tour callout row \"%1\" at %2 %3 %4 %5")
                   .arg(button->accessibleName().isEmpty() ? button->property("text").toString()
                                                           : button->accessibleName())
                   .arg(r.x())
                   .arg(r.y())
                   .arg(r.width())
                   .arg(r.height());
    }
}

// Fades in from alpha 0, rising 9 points into place when sliding. The callout takes the
// keyboard except where the popover or another panel needs it.
void OnboardingManager::presentTourPanel(OnboardingTourPanel &panel, bool sliding)
{
    // The frame the caller applied is the destination. It is read before the panel is lowered, and
    // both the tween and the reduced-motion path return to it.
    const Rect frame = panel.frame();
    // Transparent before show(), so the panel does not flash at full opacity before the fade
    // begins.
    panel.setWindowOpacity(0);
    if (sliding)
        panel.applyFrame(frame.size, {frame.x(), frame.y() - entranceRise});
    panel.show();
    panel.raise();
    const OnboardingStep step = currentStep();
    // On the steps listed here the keyboard stays where it is; on others the callout takes it as
    // soon as it is shown.
    if (&panel == m_noteCalloutPanel && step != OnboardingStep::Jot &&
        step != OnboardingStep::FanMode && step != OnboardingStep::YourNotes &&
        step != OnboardingStep::NoteToolbar && step != OnboardingStep::InsertObjects)
        focusNoteCallout();
    if (AccessibilitySettings::reduceMotion()) {
        // Without animation the panel goes straight to its end: opaque, with the lowering undone.
        panel.setWindowOpacity(1);
        panel.applyFrame(frame.size, frame.origin);
        return;
    }
    // Older tweens on this panel would go on writing opacity and frame against the new one, so
    // they are removed first.
    qDeleteAll(panel.findChildren<ScheduledTween *>(Qt::FindDirectChildrenOnly));
    auto *tween = new ScheduledTween(
        m_scheduler,
        [&panel, frame, sliding](double progress) {
            panel.setWindowOpacity(progress);
            if (sliding)
                panel.applyFrame(frame.size,
                                 {frame.x(), frame.y() - entranceRise * (1 - progress)});
        },
        &panel);
    tween->setObjectName(entranceTweenName);
    // The progress drives opacity and height together: with a rise of 9 the panel starts 9 points
    // low, is 4.5 low at progress 0.5 and in place at 1. The tween deletes itself later, as it is
    // still running when it reports its end.
    tween->start(0, 1, fadeInSeconds, QEasingCurve::OutQuad, [tween] { tween->deleteLater(); });
}

// An entrance still under way would move the panel back to where it began: it ends at once. A
// fade out on its way keeps going, as what follows it waits for its end.
void OnboardingManager::finishEntrance(OnboardingTourPanel &panel)
{
    const QList<ScheduledTween *> running = panel.findChildren<ScheduledTween *>(
        QString::fromLatin1(entranceTweenName), Qt::FindDirectChildrenOnly);
    if (running.isEmpty())
        return;
    // Only the opacity is completed here; the callers apply the new frame right afterwards, so the
    // end of the rise need not be set.
    panel.setWindowOpacity(1);
    qDeleteAll(running);
}

// Return, Right and Left then go to the callout's Next and Back.
void OnboardingManager::focusNoteCallout()
{
    if (!m_noteCalloutPanel || !m_calloutView)
        return;
    // The window has to be active for the view's focus to receive keys.
    m_noteCalloutPanel->activateWindow();
    m_calloutView->setFocus(Qt::OtherFocusReason);
}

QScreen *OnboardingManager::hintFallbackScreen() const
{
    QScreen *screen = tourScreen();
    // tourScreen() is null when the tour is inactive or the pointer is on no screen.
    return screen ? screen : QGuiApplication::primaryScreen();
}

// Under the tray item, its arrow pointing up at it (above it and pointing down for a tray at
// the bottom), when the tray says where it is; else at the top right of the screen.
void OnboardingManager::showHintPanel(const QString &message)
{
    double x = 0;
    double y = 0;
    double height = hintHeight;
    std::optional<HintBubbleShape> arrow;
    const std::optional<Rect> item = m_tray.itemFrame ? m_tray.itemFrame() : std::nullopt;
    if (item) {
        const Rect v = visibleFrameFor(*item).value_or(NoteCalloutPlacement::screenlessFrame);
        const double half = OnboardingHintView::width / 2.0;
        // Centres the strip under the item and keeps it 8 points inside the frame. For an item
        // centred at 1400 on a frame from 0 to 1440, x would be 1230 but is held at 1440 - 340 - 8
        // = 1092.
        x = std::round(item->midX() - half);
        x = std::min(v.maxX() - OnboardingHintView::width - 8, std::max(x, v.minX() + 8));
        // The arrow adds to the panel's height: 54 + 10 = 64 points.
        height = hintHeight + OnboardingHintView::arrowHeight;
        HintBubbleShape shape;
        shape.arrowHeight = OnboardingHintView::arrowHeight;
        // The arrow's offset from the strip's middle makes up for that shift: in the example 1400
        // - (1092 + 170) = 138. The limit of 156 keeps the tip 14 points from the strip's ends, so
        // an item centred at 1430 gets 156 instead of 168.
        shape.arrowXOffset = std::clamp(item->midX() - (x + half), -156.0, 156.0);
        shape.pointsDown = item->midY() < v.midY();
        arrow = shape;
        // y is the panel's lower edge: above a tray at the bottom it starts 4 points over the
        // item, and below one at the top it is lowered by the whole height plus 4.
        y = shape.pointsDown ? item->maxY() + 4 : item->minY() - height - 4;
    } else if (QScreen *screen = hintFallbackScreen()) {
        const Rect v = ScreenSpace::visibleFrameOf(*screen);
        x = v.maxX() - OnboardingHintView::width - 12;
        y = v.maxY() - hintHeight - 8;
    }
    // The panel is reused, but the view is built anew, as its message and arrow are fixed when it
    // is constructed.
    if (!m_hintPanel)
        m_hintPanel = new OnboardingTourPanel(QStringLiteral("onboarding-hint-panel"));
    // Acted on after the click: what it starts may replace this view.
    auto *view = new OnboardingHintView(
        message, arrow, [this] { m_scheduler.post(this, [this] { performHintAction(); }); },
        [this] { m_scheduler.post(this, [this] { skipToTourEnd(); }); });
    m_hintPanel->setContent(view);
    m_hintPanel->applyFrame({double(OnboardingHintView::width), height}, {x, y});
    presentTourPanel(*m_hintPanel, true);
}

// The callout follows the note: Qt has no child windows that move with their parent.
void OnboardingManager::watchNoteWindow(QWidget *window)
{
    // The window must not be null. The one watched before is released first, so at most one window
    // is followed through m_watchedWindow.
    stopWatchingNoteWindow();
    m_watchedWindow = window;
    window->installEventFilter(this);
    // Taken when the step begins to watch the window, this is the size before the user resizes it;
    // stopWatchingNoteWindow() clears it.
    if (currentStep() == OnboardingStep::ResizeNote)
        m_resizeStartSize = Size{double(window->width()), double(window->height())};
}

void OnboardingManager::stopWatchingNoteWindow()
{
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = nullptr;
    m_resizeStartSize.reset();
}

QScreen *OnboardingManager::tourScreen() const
{
    if (!m_isActive)
        return nullptr;
    const OnboardingTourServices *windows = services();
    // The note's screen comes first, then that of a visible callout, and last the pointer's, which
    // may be null.
    if (const QWidget *window =
            windows && !m_targetNoteID.isNull() ? windows->tourNoteWindow(m_targetNoteID) : nullptr;
        window && window->screen())
        return window->screen();
    if (m_noteCalloutPanel && m_noteCalloutPanel->isVisible() && m_noteCalloutPanel->screen())
        return m_noteCalloutPanel->screen();
    return QGuiApplication::screenAt(QCursor::pos());
}

void OnboardingManager::performHintAction()
{
    if (!m_isActive)
        return;
    // A click carries out what the hint asks for on the menu and Settings steps; on other steps it
    // does nothing.
    if (m_stepIndex == int(OnboardingStep::YourNotes)) {
        stopPulse();
        if (OnboardingTourServices *windows = services())
            windows->openTrayMenu();
    } else if (OnboardingSteps::isPreferencesStep(currentStep())) {
        stopPulse();
        // Presenting the step again is what asks for the window; its callout follows from
        // preferencesDidOpen().
        presentPreferencesStep();
    }
}

bool OnboardingManager::eventFilter(QObject *watched, QEvent *event)
{
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched == m_watchedWindow && m_isActive && m_noteCalloutPanel &&
        m_noteCalloutPanel->isVisible()) {
        // The jot bar also counts when it comes up or goes away.
        const bool jot = watched == jotBarWindow();
        // The bar's visibility matters because placeJotCallout() uses its frame only while it is
        // visible. For a note, showing and hiding are ignored.
        if (jot && (moved || event->type() == QEvent::Show || event->type() == QEvent::Hide))
            placeJotCallout();
        else if (moved && !jot)
            positionNoteCallout(m_targetNoteID);
    }
    // The preferences window is held in its own pointer, so it is checked apart from the note or
    // jot bar.
    if (moved && watched == m_watchedPrefsWindow && m_isActive && m_isPrefsOpen &&
        OnboardingSteps::isPreferencesStep(currentStep()) && m_noteCalloutPanel &&
        m_noteCalloutPanel->isVisible())
        placePrefsCallout();
    // Events are only observed: the base implementation returns false, so the watched window still
    // handles them.
    return QObject::eventFilter(watched, event);
}
