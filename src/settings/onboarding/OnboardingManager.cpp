/*
 * Holds the tour's state and turns events from notes, the menu and the Fan into steps forward. The
 * setters emit and inform the services only when a value differs. The event handlers first check
 * that the tour is active and on their own step, so an event meant for another step does not
 * advance it. The callout's title, text, demo and size are worked out on request from the current
 * step, the Fan phase and the stored keyboard layout. The window services arrive through attach()
 * and are reached through services(), which gives null before that and once their lifetime has
 * ended.
 */
#include "settings/onboarding/OnboardingManager.h"

#include "model/onboarding/CalloutSizeRule.h"
#include "model/onboarding/TourStepOrder.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/KeyboardDemoProbe.h"
#include "platform/time/Scheduler.h"
#include "settings/onboarding/AnimatedGIFView.h"
#include "settings/onboarding/OnboardingCalloutSizing.h"
#include "settings/onboarding/OnboardingCalloutView.h"
#include "settings/onboarding/OnboardingSpringTourDemoController.h"
#include "settings/onboarding/OnboardingTourPanel.h"
#include "windows/services/OnboardingTourServices.h"

#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

namespace {

constexpr double panelOverlapMargin = 8;
constexpr double nextButtonSlop = 4;

// The constructor stores this function's address in m_probe, so making the manager does not yet
// read the keyboard.
KeyboardDemoLayout serverKeyboard()
{
    const KeyboardDemoProbe probe = KeyboardDemoProbe::current();
    KeyboardDemoLayout layout;
    layout.keyLabel = OnboardingSteps::keyLabelFrom(probe.graveKeyText);
    layout.isISO = probe.isISO;
    layout.layoutName = probe.layoutName;
    return layout;
}

} // namespace

OnboardingManager::OnboardingManager(Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler), m_probe(&serverKeyboard)
{}

// The three panels are deleted by hand here. Deleting a null pointer does nothing, so a panel that
// was not made needs no check.
OnboardingManager::~OnboardingManager()
{
    delete m_noteCalloutPanel;
    delete m_hintPanel;
    delete m_donePanel;
}

void OnboardingManager::attach(OnboardingTourServices &services)
{
    m_services = &services;
    m_servicesLifetime = services.tourServicesLifetime();
}

// m_services is not cleared when the services go away; the lifetime guard tells whether it may
// still be used. Reading m_services directly would risk a dangling pointer.
OnboardingTourServices *OnboardingManager::services() const
{
    return m_servicesLifetime ? m_services : nullptr;
}

// Without the window manager the Spring steps count as shown.
bool OnboardingManager::springEnabled() const
{
    const OnboardingTourServices *windows = services();
    return !windows || windows->springEnabled();
}

bool OnboardingManager::isHidden(OnboardingStep step) const
{
    return TourStepOrder::isHidden(step, springEnabled());
}

// An index that matches no step gives no value from fromRaw() and so answers false, where a plain
// cast would produce a step that does not exist.
bool OnboardingManager::isOnNoteCentredStep() const
{
    const std::optional<OnboardingStep> step = OnboardingSteps::fromRaw(m_stepIndex);
    return m_isActive && step && OnboardingSteps::isNoteCentred(*step);
}

// Returns the stored layout without probing again, so the callout's text and the size measured for
// it rest on the same keyboard.
KeyboardDemoLayout OnboardingManager::keyboard() const
{
    return m_keyboard;
}

// The member changes before the signal goes out, so a slot that reads the tour back sees the new
// step. Setting the same index again emits nothing. The target and active setters follow the same
// order.
void OnboardingManager::setStepIndex(int index)
{
    if (!assignIfChanged(m_stepIndex, index))
        return;
    Q_EMIT stepIndexChanged(index);
    tourChanged();
}

void OnboardingManager::setTargetNoteID(const QUuid &noteID)
{
    if (!assignIfChanged(m_targetNoteID, noteID))
        return;
    Q_EMIT targetNoteIDChanged(noteID);
    tourChanged();
}

void OnboardingManager::setActive(bool active)
{
    if (!assignIfChanged(m_isActive, active))
        return;
    Q_EMIT activeChanged(active);
    tourChanged();
}

// Unchanged arrows are not published again: the callout does not redraw during a drag.
void OnboardingManager::setCalloutArrow(const std::optional<OnboardingCalloutArrow> &arrow)
{
    if (!assignIfChanged(m_calloutArrow, arrow))
        return;
    Q_EMIT calloutArrowChanged();
    if (m_calloutView)
        m_calloutView->refresh();
}

void OnboardingManager::tourChanged()
{
    if (OnboardingTourServices *windows = services())
        windows->onboardingTourDidChange();
}

// Questions.

bool OnboardingManager::isTourTargetNote(const QUuid &noteID) const
{
    return isOnNoteCentredStep() && !noteID.isNull() && noteID == m_targetNoteID;
}

bool OnboardingManager::isMoveNoteTarget(const QUuid &noteID) const
{
    return m_isActive && m_stepIndex == int(OnboardingStep::MoveNote) && !noteID.isNull() &&
           noteID == m_targetNoteID;
}

bool OnboardingManager::isSpringBubblesTarget(const QUuid &noteID) const
{
    return m_isActive && m_stepIndex == int(OnboardingStep::SpringBubbles) && !noteID.isNull() &&
           noteID == m_targetNoteID;
}

// Steps outside this list answer false, so a new step that needs the target's title controls has
// to be added here.
bool OnboardingManager::pinsTitleControls(const QUuid &noteID) const
{
    if (!m_isActive || noteID.isNull() || noteID != m_targetNoteID)
        return false;
    switch (OnboardingStep(m_stepIndex)) {
    case OnboardingStep::MoveNote:
    case OnboardingStep::Peek:
    case OnboardingStep::RightClickNote:
    case OnboardingStep::NoteToolbar:
    case OnboardingStep::InsertObjects: return true;
    default: return false;
    }
}

// Tests the callout and the hint, not the done panel. The negative inset grows each panel by the
// margin: one spanning x from 100 to 400 is tested as 92 to 408, so a frame that only comes close
// counts too.
bool OnboardingManager::tourPanelsIntersect(const Rect &frame) const
{
    if (!m_isActive)
        return false;
    for (const OnboardingTourPanel *panel : {m_noteCalloutPanel, m_hintPanel}) {
        if (panel && panel->isShownAndOpaque() &&
            panel->frame().insetBy(-panelOverlapMargin, -panelOverlapMargin).intersects(frame))
            return true;
    }
    return false;
}

// The last comparison relies on the order of the enum: moving a step before or after YourNotes
// changes the answer.
bool OnboardingManager::isCurrentStandaloneStep(OnboardingStep step) const
{
    if (!m_isActive || currentStep() != step)
        return false;
    return step == OnboardingStep::Jot || step == OnboardingStep::SpringMouseover ||
           step == OnboardingStep::FanMode || int(step) > int(OnboardingStep::YourNotes);
}

// Events.

void OnboardingManager::noteDidMove(const QUuid &)
{
    if (m_isActive && m_stepIndex == int(OnboardingStep::MoveNote))
        advanceTour();
}

void OnboardingManager::noteDidResize()
{
    if (m_isActive && m_stepIndex == int(OnboardingStep::ResizeNote))
        advanceTour();
}

// The end of a live resize of the target completes the step once it changed the size by more
// than 4 points.
void OnboardingManager::noteLiveResizeDidEnd(const QUuid &noteID)
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::ResizeNote) ||
        noteID != m_targetNoteID || !m_resizeStartSize || !m_watchedWindow)
        return;
    // One direction is enough, and shrinking counts like growing. With the limit at 4, going from
    // 300 by 200 to 295 by 200 differs by 5 and completes the step; 297 by 203 differs by 3 both
    // ways and does not.
    const QSize now = m_watchedWindow->size();
    if (std::abs(now.width() - m_resizeStartSize->width) > resizeCompletesBeyond ||
        std::abs(now.height() - m_resizeStartSize->height) > resizeCompletesBeyond)
        noteDidResize();
}

// True tells the caller that the tour has taken the action and moved on; false means it was no
// part of the lesson.
bool OnboardingManager::handleInsertAction(const QUuid &noteID)
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::InsertObjects) ||
        noteID != m_targetNoteID)
        return false;
    advanceTour();
    return true;
}

// The value is kept even while no callout shows, so a later placement has it. Only a visible
// callout on the InsertObjects step is moved at once.
void OnboardingManager::reportInsertGridMidYFromPopoverTop(const QUuid &noteID, double midY)
{
    if (noteID != m_targetNoteID || m_insertGridMidYFromPopoverTop == midY)
        return;
    m_insertGridMidYFromPopoverTop = midY;
    if (m_isActive && currentStep() == OnboardingStep::InsertObjects && m_noteCalloutPanel &&
        m_noteCalloutPanel->isVisible())
        positionNoteCallout(noteID);
}

void OnboardingManager::contextPopoverDidOpen()
{
    if (m_isActive && m_stepIndex == int(OnboardingStep::RightClickNote))
        advanceTour();
}

void OnboardingManager::hideNoteCallout()
{
    stopWatchingNoteWindow();
    orderOut(m_noteCalloutPanel);
}

// True only when the tour used the key, so outside the Fan step the caller still has the Escape to
// deal with.
bool OnboardingManager::handleFanEscape()
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::FanMode))
        return false;
    skipFanQuickJot();
    return true;
}

bool OnboardingManager::consumeFanBubbleTap()
{
    if (!m_isActive || m_stepIndex != int(OnboardingStep::SpringMouseover))
        return false;
    advanceTour();
    return true;
}

void OnboardingManager::noteFanQuickJotSubmitted()
{
    if (m_isActive && m_stepIndex == int(OnboardingStep::FanMode) &&
        m_fanLessonPhase == OnboardingFanLessonPhase::QuickJot)
        advanceTour();
}

void OnboardingManager::handleTargetNoteRemoved(const QUuid &noteID)
{
    if (!isOnNoteCentredStep() || noteID != m_targetNoteID)
        return;
    // The note going away is still listed as open: the next most recent one takes over.
    if (const std::optional<QUuid> candidate = otherOpenNote(noteID)) {
        // The new target is set before advancing, so the next step starts out with a note that is
        // staying.
        setTargetNoteID(*candidate);
        advanceTour();
        return;
    }
    // With no other note to turn to, a tour in the middle of a transition is finished outright,
    // while a settled one skips to its end.
    if (m_isTransitioning)
        finishTour();
    else
        skipToTourEnd();
}

// The leaving note is passed over by its id, and so are listed notes without a window, as the tour
// would have nothing to stand beside.
std::optional<QUuid> OnboardingManager::otherOpenNote(const QUuid &leaving)
{
    OnboardingTourServices *windows = services();
    if (!windows)
        return std::nullopt;
    for (const QUuid &id : windows->openNotesByLastViewed()) {
        if (id != leaving && windows->tourNoteWindow(id))
            return id;
    }
    return std::nullopt;
}

void OnboardingManager::menuBarMenuWillOpen()
{
    m_isMenuOpen = true;
    Q_EMIT menuOpenChanged(true);
    if (!m_isActive || m_stepIndex != int(OnboardingStep::YourNotes))
        return;
    orderOut(m_hintPanel);
    stopPulse();
    // The menu has its place once it shows.
    const int generation = m_tourGeneration;
    // The menu may close again before the posted call runs, so the open flag is checked once more
    // along with the generation.
    m_scheduler.post(this, [this, generation] {
        if (m_isMenuOpen && m_tourGeneration == generation)
            presentMenuCallout();
    });
}

void OnboardingManager::menuBarMenuDidClose()
{
    m_isMenuOpen = false;
    Q_EMIT menuOpenChanged(false);
    if (!m_isActive || m_stepIndex != int(OnboardingStep::YourNotes))
        return;
    const bool calloutShown = m_noteCalloutPanel && m_noteCalloutPanel->isVisible();
    // The open menu takes every click: one on the callout's Next only closed it.
    const Rect next = menuStepNextButtonScreenRect();
    if (calloutShown && !next.isEmpty()) {
        // The negative inset lets a click just off the edge count: a button spanning x from 200 to
        // 280 accepts 196 to 284.
        const Rect grown = next.insetBy(-nextButtonSlop, -nextButtonSlop);
        if (grown.contains(ScreenSpace::fromQt(QPointF(QCursor::pos())))) {
            advanceTour();
            return;
        }
    }
    // Closed from the keyboard, the menu leaves the keyboard to the callout.
    if (calloutShown) {
        focusNoteCallout();
        return;
    }
    // No callout was up when the menu closed, so the hint and the pulse that menuBarMenuWillOpen()
    // stopped are started again.
    showHintPanel(tr("Click the Mirvo icon in your tray to continue"));
    startPulse();
}

// Host answers.

QString OnboardingManager::calloutTitle() const
{
    if (currentStep() == OnboardingStep::FanMode)
        return OnboardingSteps::title(m_fanLessonPhase);
    return OnboardingSteps::title(currentStep());
}

QString OnboardingManager::calloutBody() const
{
    if (currentStep() == OnboardingStep::FanMode)
        return OnboardingSteps::bodyText(m_fanLessonPhase);
    // The openers callback may not be set; the text is then built with default JotOpeners, not by
    // calling an empty function.
    return OnboardingSteps::bodyText(currentStep(), keyboard(),
                                     m_jotBar.openers ? m_jotBar.openers() : JotOpeners{});
}

// The keyboard demo name is worked out whatever the step is, and demoAnimation() decides from the
// step what to show. hasAnimation() is passed along so that the choice of name can depend on which
// animations exist. The QuickJot phase has no demo, although it shares its step with one that may.
std::optional<QString> OnboardingManager::calloutDemoImageName() const
{
    const OnboardingStep step = currentStep();
    if (step == OnboardingStep::FanMode && m_fanLessonPhase == OnboardingFanLessonPhase::QuickJot)
        return std::nullopt;
    const KeyboardDemoLayout layout = keyboard();
    const std::optional<OnboardingSteps::DemoAnimation> demo = OnboardingSteps::demoAnimation(
        step, OnboardingSteps::peekKeyboardDemoName(layout.isISO, layout.layoutName,
                                                    &AnimatedGIFView::hasAnimation));
    if (!demo)
        return std::nullopt;
    return demo->name;
}

std::optional<Size> OnboardingManager::calloutDemoSize() const
{
    const std::optional<QString> name = calloutDemoImageName();
    if (!name)
        return std::nullopt;
    // Looked up a second time, now with the chosen name, because calloutDemoImageName() passes on
    // only the name and the height limit is needed too.
    const std::optional<OnboardingSteps::DemoAnimation> demo =
        OnboardingSteps::demoAnimation(currentStep(), *name);
    if (!demo)
        return std::nullopt;
    return OnboardingSteps::demoDisplaySize(AnimatedGIFView::pixelSize(*name), demo->heightLimit);
}

bool OnboardingManager::canGoBack() const
{
    return m_isActive && TourStepOrder::previousVisibleIndex(m_stepIndex, springEnabled());
}

// Count and number are both worked out with springEnabled() at the time of the call, so they
// follow the same set of visible steps.
int OnboardingManager::tourStepCount() const
{
    return TourStepOrder::stepCount(springEnabled());
}

int OnboardingManager::tourStepNumber() const
{
    return TourStepOrder::stepNumber(m_stepIndex, springEnabled());
}

void OnboardingManager::skipFanQuickJot()
{
    if (currentStep() != OnboardingStep::FanMode)
        return;
    // Puts the tour in the phase from which a submitted jot advances, so skipping and submitting
    // leave the Fan step from the same state.
    m_fanLessonPhase = OnboardingFanLessonPhase::QuickJot;
    advanceTour();
}

void OnboardingManager::revealTourSubject()
{
    if (!m_isActive)
        return;
    const OnboardingStep step = currentStep();
    // A note hidden on the Peek step stays as it is, since bringing it forward would undo the very
    // hide the step waits for. YourNotes is taught at the menu, not at a note.
    if (step == OnboardingStep::YourNotes ||
        (step == OnboardingStep::Peek && isTargetHiddenForPeek()))
        return;
    OnboardingTourServices *windows = services();
    if (windows && !m_targetNoteID.isNull() && OnboardingSteps::isNoteCentred(step))
        windows->bringTourNoteForward(m_targetNoteID);
}

void OnboardingManager::reportNextButtonFrame(const QRectF &frame)
{
    m_nextButtonFrame = frame;
}

// An empty rectangle means there is no button to hit: no visible callout, or no frame reported
// yet. menuBarMenuDidClose() tests for it before growing the rectangle, since growing would give
// an empty one a size.
Rect OnboardingManager::menuStepNextButtonScreenRect() const
{
    if (!m_noteCalloutPanel || !m_noteCalloutPanel->isVisible() || m_nextButtonFrame.isEmpty())
        return Rect();
    const Rect panel = m_noteCalloutPanel->frame();
    // The button's frame is measured down from the panel's top, while the screen's y grows upward,
    // so the distance is turned round. With a panel at y = 500 and 200 high, a button whose bottom
    // is at 190 starts at 500 + (200 - 190) = 510.
    return Rect(panel.minX() + m_nextButtonFrame.left(),
                panel.minY() + (panel.height() - m_nextButtonFrame.bottom()),
                m_nextButtonFrame.width(), m_nextButtonFrame.height());
}

// With a demo, the picture sets the width the body text is wrapped to, and the text's height at
// that width completes the size. Without one, title, body and the presence of a back button
// decide, so a change in any of them means measuring again.
Size OnboardingManager::calloutPanelSize() const
{
    if (const std::optional<Size> demo = calloutDemoSize())
        return CalloutSizeRule::withDemo(
            *demo, OnboardingCalloutView::bodyTextHeight(calloutBody(),
                                                         CalloutSizeRule::mediaTextWidth(*demo)));
    return OnboardingCalloutSizing::size(calloutTitle(), calloutBody(), canGoBack());
}
