/*
 * Runs the jot bar from appearing to hiding: it places the window, gets it the keyboard, submits
 * the draft and gives the keyboard back. show holds the keyboard and buffers keys until the input
 * has the focus, then endAwaitingInitialFocus replays them. Submitting goes through the model and,
 * on success, starts a timer that hides the bar. All hiding ends in hideNow, which undoes what
 * show started. m_isVisible stays true through the fade, m_fading tells the two apart, and
 * m_fadeGeneration retires steps still scheduled.
 */
#include "capture/jotbar/JotBarPanelController.h"

#include "capture/jotbar/JotBarInput.h"
#include "capture/jotbar/JotBarPanel.h"
#include "capture/jotbar/JotBarRootView.h"
#include "model/jots/JotBarPanelLayout.h"
#include "model/note/RescuedDraftNote.h"
#include "model/placement/NotePlacement.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/suggest/ReminderSuggest.h"
#include "model/values/Logging.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DisplayNumber.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/desktop/windows/ActiveDesktopWindow.h"
#include "platform/input/GlobalPressMonitor.h"
#include "platform/input/KeyboardHold.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtCore/QLocale>
#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

using Surface = JotBarSurface;
using Focus = JotBarViewModel::FocusedControl;

// The pointer can be outside every screen's area; the primary screen then stands in. The result is
// null only when there is no screen at all.
const QScreen *screenUnderPointer()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

std::optional<quint32> displayNumberOf(const QScreen *screen)
{
    return screen ? DisplayNumber::forName(screen->name()) : std::nullopt;
}

const QScreen *screenNumbered(std::optional<quint32> display)
{
    // Without this test an unknown display would match the first screen whose own number is
    // unknown, since two empty optionals compare equal.
    if (!display)
        return nullptr;
    for (const QScreen *screen : QGuiApplication::screens())
        if (displayNumberOf(screen) == display)
            return screen;
    return nullptr;
}

// The display given when it is attached, else the first whose frame holds the anchor, else
// the one under the pointer.
const QScreen *screenForAnchor(std::optional<quint32> display, Point anchor)
{
    if (const QScreen *numbered = screenNumbered(display))
        return numbered;
    for (const QScreen *screen : QGuiApplication::screens())
        if (ScreenSpace::frameOf(*screen).contains(anchor))
            return screen;
    return screenUnderPointer();
}

// Our application-modal window on screen, if any. It blocks the bar, and a window manager that
// is asked to give a blocked window the keyboard gives it to that window instead.
QWidget *applicationModalWindow()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->windowModality() == Qt::ApplicationModal)
            return window;
    }
    return nullptr;
}

// Enough of the frame shows on some display to be grabbed again.
bool frameIsOnScreens(const Rect &frame)
{
    QList<Rect> visibleFrames;
    for (const QScreen *screen : QGuiApplication::screens())
        visibleFrames.append(ScreenSpace::visibleFrameOf(*screen));
    return NotePlacement::frameIsOnScreens(visibleFrames, frame, 80, 40);
}

} // namespace

JotBarPanelController::JotBarPanelController(NoteStore &store, Scheduler &scheduler,
                                             ActiveDesktopWindow &desktop,
                                             GlobalPressMonitor &presses,
                                             KeyboardHold &keyboard, QObject *parent)
    : QObject(parent), m_store(store), m_scheduler(scheduler), m_desktop(desktop),
      m_presses(presses), m_keyboard(keyboard), m_model(store, scheduler.clock())
{
    // Before any window: a key typed while the bar comes up may be on its way to another one.
    m_keyBuffer = ApplicationEventMonitor::shared().addKeyDown(
        [this](const QKeyEvent &event, QObject *) { return bufferKeyEventIfAwaitingFocus(event); });
    // A press in another program closes the bar; while it is hidden the signal is ignored.
    connect(&m_presses, &GlobalPressMonitor::pressedElsewhere, this, [this] {
        if (m_isVisible)
            hide();
    });
    // The view is refreshed on each model change, hidden or not, but the window is resized only
    // while it shows.
    connect(&m_model, &JotBarViewModel::changed, this, [this] {
        if (m_root)
            m_root->refresh();
        if (m_isVisible)
            relayout();
    });
}

// Gives back what is shared with the rest of the program: the key monitor's callback, which
// captures this object, the keyboard hold and the press watch. The panel has no parent widget, so
// it is deleted here, and its content with it.
JotBarPanelController::~JotBarPanelController()
{
    ApplicationEventMonitor::shared().remove(m_keyBuffer);
    if (m_isAwaitingInitialFocus)
        m_keyboard.releaseKeyboard();
    stopTimers();
    if (m_watchingPresses)
        m_presses.stop();
    delete m_panel;
}

JotBarPanel *JotBarPanelController::panel() const
{
    return m_panel;
}

// Kept apart from ensurePanel so that show can hold the keyboard for the window before the content
// is built.
void JotBarPanelController::ensurePanelWindow()
{
    if (m_panel)
        return;
    m_panel = new JotBarPanel([this](const QKeyEvent &event) { return handleKeyDown(event); });
    // Asking for the id creates the native window. Until then windowHandle is null and
    // awaitInitialFocus would have nothing to hold the keyboard for.
    m_panel->winId();
}

// Builds the content once; later calls return early and the same view serves each showing.
void JotBarPanelController::ensurePanel()
{
    ensurePanelWindow();
    if (m_root)
        return;
    JotBarRootView::Actions actions;
    actions.submit = [this] { submit(false); };
    actions.toggleDestinations = [this] {
        if (m_model.openSurface() == Surface::destination)
            m_model.setOpenSurface(Surface::none);
        else
            openDestinationDropdown();
        // A click on the button may have taken the keyboard, so it goes back to the text.
        focusInput();
    };
    actions.toggleReminders = [this] {
        toggleReminders();
        focusInput();
    };
    actions.setCustomReminder = [this](bool submitNow) { confirmCustomReminder(submitNow); };
    actions.addConfirmedReminder = [this] { addConfirmedReminderAndSubmit(); };
    actions.justAdd = [this] { justAdd(); };
    actions.dragStarted = [this] { moveDragStarted(); };
    actions.dragChanged = [this](QPointF offset) { moveDragChanged(offset); };
    actions.dragEnded = [this] { moveDragEnded(); };
    actions.closeConfirmation = [this] { dismiss(); };
    m_root = new JotBarRootView(m_model, m_scheduler, std::move(actions));
    m_panel->setContent(m_root);
    // Catches edits that come without a key press, such as a paste from a menu.
    connect(m_root->input(), &JotBarInput::edited, this, [this] { noteActivity(); });
    // Not inside the focus change: the input finishes taking the keyboard first.
    connect(m_root->input(), &JotBarInput::focusEntered, this,
            [this] { later([](JotBarPanelController &self) { self.endAwaitingInitialFocus(); }); });
}

// In ScreenSpace's coordinates, which applyFrame converts back to Qt's. The panel must exist.
Rect JotBarPanelController::currentFrame() const
{
    return ScreenSpace::fromQt(QRectF(m_panel->geometry()));
}

void JotBarPanelController::applyFrame(const Rect &frame)
{
    // Rounding a NaN or infinite coordinate to an integer has no defined result, so such a frame
    // is dropped and the window stays where it is.
    if (!std::isfinite(frame.x()) || !std::isfinite(frame.y()) || frame.isEmpty())
        return;
    m_panel->setGeometry(ScreenSpace::toQt(frame).toRect());
}

// Works out the height from the model's state and fits the current frame to it within the visible
// part of its screen. Called after changes to the lines, the surface or the phase.
void JotBarPanelController::relayout()
{
    if (!m_panel)
        return;
    const QScreen *screen = m_panel->screen() ? m_panel->screen() : screenUnderPointer();
    if (!screen)
        return;
    const Rect visible = ScreenSpace::visibleFrameOf(*screen);
    const Rect frame = currentFrame();
    const Surface surface = m_model.openSurface();
    // Must come before the content is filled in: the row limit set here is read back below and
    // enters the height.
    if (surface == Surface::destination)
        m_model.setDropdownMaxRows(JotBarPanelLayout::dropdownRowsThatFit(
            frame.maxY(), visible.minY(), m_model.lineCount()));
    JotBarPanelLayout::Content content;
    content.confirmed = !m_model.isIdle();
    content.lines = m_model.lineCount();
    content.surface = surface;
    content.destinationRows = surface == Surface::destination
                                  ? int(m_model.destinationRows().size())
                                  : 1;
    content.dropdownMaxRows = m_model.dropdownMaxRows();
    content.reminderOptions = int(m_model.reminderOptions().size());
    content.detectedRecurrence = m_model.detectedRecurrence().has_value();
    applyFrame(JotBarPanelLayout::resizedFrame(frame, JotBarPanelLayout::panelHeight(content),
                                               visible));
}

// Handles three cases in turn: the display the bar was dropped on is attached again, the bar can
// still be reached where it is, or it has to be brought back onto a screen.
void JotBarPanelController::repositionForDisplayChange()
{
    if (!m_isVisible || !m_panel || QGuiApplication::screens().isEmpty())
        return;
    const Rect frame = currentFrame();
    // Back to where the user dropped it when that display is attached again.
    const QScreen *remembered = screenNumbered(m_lastDisplayID);
    if (m_lastAnchor && remembered && remembered != m_panel->screen() &&
        displayNumberOf(m_panel->screen()) != m_lastDisplayID) {
        applyFrame(Rect(JotBarPanelLayout::clampedOrigin(*m_lastAnchor, frame.size,
                                                         ScreenSpace::visibleFrameOf(*remembered)),
                        frame.size));
        return;
    }
    // Still within reach, so it is only refitted and does not jump.
    if (frameIsOnScreens(frame)) {
        relayout();
        return;
    }
    // If the bar was never dragged, its present corner serves as the anchor.
    const Point anchor = m_lastAnchor.value_or(Point{frame.minX(), frame.maxY()});
    applyFrame(Rect(JotBarPanelLayout::clampedOrigin(
                        anchor, frame.size,
                        ScreenSpace::visibleFrameOf(*screenForAnchor(std::nullopt, anchor))),
                    frame.size));
}

// Keeps the starting position because the offsets that follow are measured from it, not from one
// another: from x = 100, offsets of 10 and then 25 give 110 and then 125.
void JotBarPanelController::moveDragStarted()
{
    m_dragStartOrigin = m_panel ? m_panel->pos() : QPoint();
}

void JotBarPanelController::moveDragChanged(QPointF offset)
{
    if (!m_panel)
        return;
    const QPointF to = QPointF(m_dragStartOrigin) + offset;
    if (!std::isfinite(to.x()) || !std::isfinite(to.y()))
        return;
    m_panel->move(to.toPoint());
}

void JotBarPanelController::moveDragEnded()
{
    if (!m_panel)
        return;
    const Rect frame = currentFrame();
    // The corner at minX and maxY, not the origin, is remembered, in the form clampedOrigin takes.
    // show and repositionForDisplayChange start from it.
    m_lastAnchor = Point{frame.minX(), frame.maxY()};
    // Kept as a number rather than a QScreen pointer, which would dangle once the display is
    // unplugged.
    m_lastDisplayID = displayNumberOf(m_panel->screen());
}

// Stores an unsent draft as a note before the program ends. A draft of white space alone is not
// worth a note; otherwise the text is passed on untrimmed.
std::expected<void, FlushFailure> JotBarPanelController::flushForQuit()
{
    const QString draft = m_model.draftText();
    if (draft.trimmed().isEmpty())
        return {};
    m_store.insertNote(RescuedDraftNote::make(draft, m_scheduler.clock().now()));
    // Rescued once: a second flush on the way out finds nothing.
    m_model.setDraftText(QString());
    return {};
}

void JotBarPanelController::toggle()
{
    // While the bar waits for an alert, a second toggle means the user no longer wants it.
    if (m_alertWait.isPending()) {
        m_alertWait.cancel();
        return;
    }
    // A bar that is fading counts as closed, so toggling it brings it back.
    if (m_isVisible && !m_fading)
        hide();
    else
        show();
}

// Brings the bar up, or takes back a fade in progress. The order matters: hold the keyboard, note
// the window to return to, place and show the panel, then focus the input.
void JotBarPanelController::show()
{
    if (m_isVisible) {
        // Asked back while fading out: the bar stays.
        if (m_fading) {
            m_fading = false;
            // The steps still scheduled carry the old number and do nothing, including the last
            // one, which would hide the bar.
            ++m_fadeGeneration;
            m_panel->setWindowOpacity(1.0);
            restartInactivityTimer();
        }
        return;
    }
    if (QWidget *alert = applicationModalWindow()) {
        waitForAlert(*alert);
        return;
    }
    // Before anything else takes time: keys typed from here on wait for the input.
    ensurePanelWindow();
    awaitInitialFocus();
    ensurePanel();
    // The window to give the keyboard back to; ours needs nothing.
    m_previousWindow.reset();
    // Asked before the panel is activated below; afterwards the answer could be the bar itself.
    if (const std::optional<quint64> active = m_desktop.activeWindow();
        active && m_desktop.ownerOf(*active) == ActiveDesktopWindow::Owner::AnotherProgram)
        m_previousWindow = active;

    JotBarPanelLayout::Content content;
    content.lines = m_model.lineCount();
    const Size size{JotBarPanelLayout::panelWidth, JotBarPanelLayout::panelHeight(content)};
    const QScreen *screen =
        m_lastAnchor ? screenForAnchor(m_lastDisplayID, *m_lastAnchor) : screenUnderPointer();
    const Rect visible = screen ? ScreenSpace::visibleFrameOf(*screen) : Rect(0, 0, 1280, 800);
    // Without a remembered spot the bar is centred, a quarter of the height below maxY: for the
    // fallback rectangle of 1280 by 800, y is 800 - 200 = 600.
    const Point anchor = m_lastAnchor.value_or(
        Point{visible.midX() - size.width / 2, visible.maxY() - visible.height() * 0.25});
    applyFrame(Rect(JotBarPanelLayout::clampedOrigin(anchor, size, visible), size));
    m_root->refresh();

    // Set before the window shows, because the model's change handler and the key map both ignore
    // a bar that is not visible.
    m_isVisible = true;
    m_model.setBarOnScreen(true);
    ++m_fadeGeneration; // a fade still running ends here
    m_panel->setWindowOpacity(1.0);
    m_panel->show();
    if (QWindow *handle = m_panel->windowHandle())
        VirtualDesktops::system().setOnAllDesktops(*handle, true);
    m_panel->raise();
    m_panel->activateWindow();
    m_root->playEntrance();
    focusInput();
    relayout();
    // The flag pairs each start with one stop, in hideNow or in the destructor.
    if (m_presses.isAvailable() && !m_watchingPresses) {
        m_presses.start();
        m_watchingPresses = true;
    }
    restartInactivityTimer();
}

// Looks again every alertCheckSeconds until no modal window is left, then calls show. toggle and
// dismiss end the wait by cancelling m_alertWait.
void JotBarPanelController::waitForAlert(QWidget &alert)
{
    if (!m_alertWait.isPending()) {
        // In sight, but without the keyboard: what the user types goes on where they see it go.
        alert.raise();
        qCInfo(lcWindows) << "jot bar waits for the alert on screen";
    }
    m_alertWait = m_scheduler.schedule(Clock::seconds(alertCheckSeconds), this, [this] {
        if (QWidget *alert = applicationModalWindow())
            waitForAlert(*alert);
        else
            show();
    });
}

// Needs the native window from ensurePanelWindow. The flag makes bufferKeyEventIfAwaitingFocus
// keep keys; the deadline ends the wait even if the focus never comes.
void JotBarPanelController::awaitInitialFocus()
{
    m_isAwaitingInitialFocus = true;
    // Held until the input has the keyboard, which the window manager gives when it is ready:
    // keys typed meanwhile would go to the program that had it.
    if (QWindow *handle = m_panel->windowHandle())
        m_keyboard.holdKeyboard(*handle);
    // A window manager that never gives it must not leave the keyboard held.
    m_initialFocusDeadline = m_scheduler.schedule(Clock::seconds(initialFocusSeconds), this,
                                                  [this] { endAwaitingInitialFocus(); });
}

// Reached from the input's focus signal, from the deadline or from the first key after the focus
// came; whichever is first does the work and the others return at once.
void JotBarPanelController::endAwaitingInitialFocus()
{
    if (!m_isAwaitingInitialFocus)
        return;
    // Cleared before the kept keys are delivered, or one that passes the monitor again could be
    // put back in the buffer.
    m_isAwaitingInitialFocus = false;
    m_initialFocusDeadline.cancel();
    m_keyboard.releaseKeyboard();
    if (m_root)
        m_pendingKeyEvents.deliverTo(*m_root->input());
}

bool JotBarPanelController::bufferKeyEventIfAwaitingFocus(const QKeyEvent &event)
{
    if (!m_isAwaitingInitialFocus)
        return false;
    // Every key waits, the bar's own keys too: a Return kept ahead of the letters before it
    // would send the draft without them.
    if (!m_root || !m_root->input()->hasFocus()) {
        m_pendingKeyEvents.keep(event);
        return true;
    }
    // The input has the focus but the queued end of the wait has not run yet. Ending it now
    // delivers the kept keys first, and this one follows in the order typed.
    endAwaitingInitialFocus();
    return false;
}

void JotBarPanelController::focusInput()
{
    if (!m_root)
        return;
    m_root->input()->setFocus(Qt::OtherFocusReason);
    // Typing then continues after the existing draft; any selection is dropped.
    m_root->input()->moveCursor(QTextCursor::End);
}

// Goes one step at a time: with a surface open it only closes that, and the next call hides the
// bar. Escape and the inactivity timer both come through here.
void JotBarPanelController::dismiss()
{
    m_alertWait.cancel();
    if (!m_isVisible)
        return;
    stopTimers();
    if (m_model.openSurface() != Surface::none) {
        m_model.setOpenSurface(Surface::none);
        relayout();
        restartInactivityTimer();
        return;
    }
    hide();
}

void JotBarPanelController::hide()
{
    if (m_root)
        m_root->finishEntrance();
    // With reduced motion there is no fade, and the opacity is reset in case an earlier fade had
    // lowered it.
    if (!m_panel || AccessibilitySettings::reduceMotion()) {
        hideNow();
        if (m_panel)
            m_panel->setWindowOpacity(1.0);
        return;
    }
    // Eased out in steps on the scheduler; a later hide makes the steps of this one do nothing.
    const int generation = ++m_fadeGeneration;
    // The bar still counts as visible during the fade; show and toggle look at this flag to bring
    // it back.
    m_fading = true;
    constexpr int steps = 5;
    for (int step = 1; step <= steps; ++step) {
        const double progress = double(step) / steps;
        m_scheduler.schedule(Clock::seconds(fadeSeconds * progress), this,
                             [this, generation, progress] {
                                 if (generation != m_fadeGeneration || !m_panel)
                                     return;
                                 if (progress < 1) {
                                     // Fast at first, then slower: progress 0.2 gives 1 - 0.8 *
                                     // 0.8 = 0.36 and an opacity of 0.64; the next steps give
                                     // 0.36, 0.16 and 0.04.
                                     const double eased = 1 - (1 - progress) * (1 - progress);
                                     m_panel->setWindowOpacity(1 - eased);
                                     return;
                                 }
                                 hideNow();
                                 // Restored only once the window is hidden, so the bar does not
                                 // flash up at full strength.
                                 m_panel->setWindowOpacity(1.0);
                             });
    }
}

// The one place where the bar really closes; both the fade and the immediate hide end here.
void JotBarPanelController::hideNow()
{
    stopTimers();
    m_fading = false;
    m_isVisible = false;
    m_model.setBarOnScreen(false);
    // Not done through endAwaitingInitialFocus, which would deliver the kept keys to the input;
    // here they are thrown away.
    if (std::exchange(m_isAwaitingInitialFocus, false)) {
        m_initialFocusDeadline.cancel();
        m_keyboard.releaseKeyboard();
    }
    m_pendingKeyEvents.clear();
    if (m_panel)
        m_panel->hide();
    if (m_watchingPresses) {
        m_presses.stop();
        m_watchingPresses = false;
    }
    // Taken out of the member, so the same window is not activated again by a later hide.
    const std::optional<quint64> previous = std::exchange(m_previousWindow, std::nullopt);
    m_model.reset(false);
    m_isSubmitting = false;
    // The window may have been closed while the bar was up, so it is looked up again before the
    // keyboard goes to it.
    if (previous && m_desktop.exists(*previous) &&
        m_desktop.ownerOf(*previous) != ActiveDesktopWindow::Owner::ThisProgram)
        m_desktop.activate(*previous);
}

void JotBarPanelController::stopTimers()
{
    m_inactivityTimer.cancel();
    m_phaseTimer.cancel();
}

void JotBarPanelController::restartInactivityTimer()
{
    m_inactivityTimer.cancel();
    // An open surface has no time limit; the timer starts again once it is closed.
    if (m_model.openSurface() != Surface::none)
        return;
    m_inactivityTimer = m_scheduler.schedule(Clock::seconds(inactivitySeconds), this,
                                             [this] { dismiss(); });
}

void JotBarPanelController::noteActivity()
{
    // A confirmation is left alone, since its own timer decides when it goes.
    if (m_isVisible && m_model.isIdle())
        restartInactivityTimer();
}

void JotBarPanelController::startConfirmationTimer()
{
    // Stops the inactivity timer too, which could otherwise dismiss the confirmation early.
    stopTimers();
    relayout();
    m_phaseTimer =
        m_scheduler.schedule(Clock::seconds(confirmationSeconds), this, [this] { hide(); });
}

// Returns true when it has opened the confirmation and the submission must wait. A confirmation
// already open, a reminder already set or the preference switched off lets the draft through.
bool JotBarPanelController::offerDetectedReminder()
{
    if (m_model.openSurface() == Surface::reminderConfirm || m_model.pendingReminder() ||
        !m_store.preferences().jotAutoDetectReminders)
        return false;
    const std::optional<ParsedReminder> found = ReminderSuggest::detectReminder(
        m_model.draftText(), m_scheduler.clock().now(), ReminderCalendar::current(), QLocale());
    if (!found || found->isIntentOnly)
        return false;
    m_model.presentReminderConfirm(found->date, found->recurrence);
    relayout();
    later([](JotBarPanelController &self) { self.focusInput(); });
    return true;
}

// Adds the draft once: a hidden bar, a submission under way or a jot already confirmed makes it
// return. An empty draft only gets the focus back.
void JotBarPanelController::submit(bool justAdd)
{
    if (!m_isVisible || m_isSubmitting || !m_model.isIdle())
        return;
    if (m_model.draftText().trimmed().isEmpty()) {
        focusInput();
        return;
    }
    // The first attempt may stop here to ask about a reminder. The answer comes back either with
    // justAdd set or with a reminder pending, and neither is asked about again.
    if (!justAdd && offerDetectedReminder())
        return;
    // Guards against a second submission started by something that reacts to the model while it
    // saves.
    m_isSubmitting = true;
    const std::optional<JotBarViewModel::ConfirmationInfo> info = m_model.submit();
    m_isSubmitting = false;
    if (!info) {
        // Refused (the note limit, a failed save): the draft stays in front of the user.
        focusInput();
        restartInactivityTimer();
        return;
    }
    startConfirmationTimer();
    announce(*info);
    if (m_onJotSubmitted)
        m_onJotSubmitted();
}

void JotBarPanelController::announce(const JotBarViewModel::ConfirmationInfo &)
{
    // Skipped unless an accessibility client is active, or before the view exists.
    if (!QAccessible::isActive() || !m_root)
        return;
    QAccessibleEvent alert(m_root->confirmationLabel(), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Runs the action on a later turn of the event loop. It is handed the controller through a guarded
// pointer, so one queued before the controller is destroyed does nothing.
void JotBarPanelController::later(std::function<void(JotBarPanelController &)> action)
{
    const QPointer<JotBarPanelController> self(this);
    m_scheduler.post(this, [self, action = std::move(action)] {
        if (self)
            action(*self);
    });
}

// Alarm opens the reminders; from the input and from submit the draft is sent.
void JotBarPanelController::activateFocusedControl()
{
    if (m_model.focusedControl() != Focus::alarm) {
        submit(false);
        return;
    }
    m_model.setFocusedControl(Focus::input);
    toggleReminders();
}

void JotBarPanelController::toggleReminders()
{
    m_model.setOpenSurface(m_model.openSurface() == Surface::reminder ? Surface::none
                                                                       : Surface::reminder);
    restartInactivityTimer();
}

void JotBarPanelController::openDestinationDropdown()
{
    // Set before the list opens, so that it comes up on the present destination.
    m_model.highlightCurrentDestination();
    m_model.setOpenSurface(Surface::destination);
    restartInactivityTimer();
}

void JotBarPanelController::confirmCustomReminder(bool submitNow)
{
    // The date was picked by hand, so no recurrence goes with it. With a reminder pending, the
    // submit below does not stop to offer a detected one.
    m_model.setPendingReminder(m_model.customReminderDate(), std::nullopt, false);
    restartInactivityTimer();
    if (submitNow)
        submit(false);
}

void JotBarPanelController::chooseHighlightedDestination()
{
    const auto rows = m_model.destinationRows();
    const int index = m_model.highlightedDestinationIndex();
    // In an empty list index 0 is already out of range and nothing is chosen.
    if (index < rows.size())
        m_model.chooseDestination(rows.at(index).id);
    restartInactivityTimer();
}

void JotBarPanelController::addConfirmedReminderAndSubmit()
{
    // Takes the date as nudged in the confirmation, not as first detected, and keeps the detected
    // recurrence.
    m_model.setPendingReminder(m_model.customReminderDate(), m_model.detectedRecurrence(), true);
    submit(false);
}

void JotBarPanelController::justAdd()
{
    m_model.setOpenSurface(Surface::none);
    submit(true);
}

// Does what the focused confirmation button says. The four nudges, in seconds (900 is 15 minutes,
// 86400 a day), change the date and submit nothing; the last two actions submit the draft.
void JotBarPanelController::performConfirmAction()
{
    using Action = JotBarViewModel::ConfirmAction;
    switch (m_model.confirmActionFocus()) {
    case Action::minus15:
        m_model.nudgeCustomReminderDate(-900);
        return;
    case Action::plus15:
        m_model.nudgeCustomReminderDate(900);
        return;
    case Action::plus1h:
        m_model.nudgeCustomReminderDate(3600);
        return;
    case Action::plus1d:
        m_model.nudgeCustomReminderDate(86400);
        return;
    case Action::justAdd:
        justAdd();
        return;
    case Action::addReminder:
        addConfirmedReminderAndSubmit();
        return;
    }
}
