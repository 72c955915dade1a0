#pragma once

#include "capture/jotbar/JotBarViewModel.h"
#include "platform/process/FlushParticipant.h"
#include "platform/time/ScheduledWork.h"
#include "widgets/input/PendingEditorKeys.h"
#include "windows/services/JotBarControl.h"

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class ActiveDesktopWindow;
class GlobalPressMonitor;
class JotBarPanel;
class JotBarRootView;
class KeyboardHold;
class NoteStore;
class QKeyEvent;
class QPointF;
class Scheduler;

// The one jot bar: opens it over whatever window is active, keeps it sized to its content
// with its top edge where the user put it, maps its keys, sends the jot and shows the
// confirmation for 1.6 s, and hides it (after 60 s idle, on a press elsewhere, on Escape)
// giving the keyboard back to the window that had it. Keys typed while the bar is coming up
// are kept and reach its input, in order, once it has the keyboard; under one of our
// application-modal alerts the bar waits and opens once the alert has gone. A refused jot
// keeps the bar open with its draft; a draft still unsent when the program ends becomes a
// note of its own.
class JotBarPanelController : public QObject, public JotBarControl, public FlushParticipant
{
    Q_OBJECT
public:
    static constexpr double inactivitySeconds = 60;
    static constexpr double confirmationSeconds = 1.6;
    static constexpr double fadeSeconds = 0.2;
    static constexpr double alertCheckSeconds = 0.1;
    // How long the keyboard is held for a bar the window manager has not given it to yet.
    static constexpr double initialFocusSeconds = 1.0;

    JotBarPanelController(NoteStore &store, Scheduler &scheduler, ActiveDesktopWindow &desktop,
                          GlobalPressMonitor &presses, KeyboardHold &keyboard,
                          QObject *parent = nullptr);
    ~JotBarPanelController() override;

    void setWindowManager(JotSubmissionManaging *windows) { m_model.setWindowManager(windows); }
    // Told after each jot that reached a note (the tour's jot step).
    void setOnJotSubmitted(std::function<void()> then) { m_onJotSubmitted = std::move(then); }

    JotBarViewModel &viewModel() { return m_model; }
    JotBarPanel *panel() const;
    JotBarRootView *rootView() const { return m_root; }

    // JotBarControl
    bool isVisible() const override { return m_isVisible; }
    void toggle() override;
    void dismiss() override;
    void clearPreviousApp() override { m_previousWindow.reset(); }
    void repositionForDisplayChange() override;

    // FlushParticipant: the unsent draft goes into a note before the notes are written.
    std::expected<void, FlushFailure> flushForQuit() override;

    void show();
    // Asked to open under an application-modal alert of ours: opens once it has gone.
    bool isWaitingForAlert() const { return m_alertWait.isPending(); }
    // Shown, and keys are kept until the input has the keyboard.
    bool isAwaitingInitialFocus() const { return m_isAwaitingInitialFocus; }
    void hide();
    void hideNow();
    void submit(bool justAdd);
    // True when the key was taken; its action then runs on the next turn of the event loop.
    bool handleKeyDown(const QKeyEvent &event);
    void relayout();

    // Moving the bar by a drag on its background or key hints: the offset is the pointer's
    // travel since the press, in Qt's global pixels. The place it ends at is kept for this run.
    void moveDragStarted();
    void moveDragChanged(QPointF offset);
    void moveDragEnded();
    std::optional<Point> lastBarAnchor() const { return m_lastAnchor; }
    std::optional<quint32> lastBarDisplayID() const { return m_lastDisplayID; }

private:
    // The bar's window, made before its content so that it can hold the keyboard at once.
    void ensurePanelWindow();
    void ensurePanel();
    void waitForAlert(QWidget &alert);
    void awaitInitialFocus();
    // The kept keys go to the input, oldest first, and the keyboard is let go.
    void endAwaitingInitialFocus();
    bool bufferKeyEventIfAwaitingFocus(const QKeyEvent &event);
    void applyFrame(const Rect &frame);
    Rect currentFrame() const;
    void restartInactivityTimer();
    void noteActivity();
    void stopTimers();
    void startConfirmationTimer();
    void focusInput();
    void later(std::function<void(JotBarPanelController &)> action);
    void activateFocusedControl();
    void openDestinationDropdown();
    void confirmCustomReminder(bool submitNow);
    void chooseHighlightedDestination();
    void performConfirmAction();
    void addConfirmedReminderAndSubmit();
    // The offer declined: the jot goes without a reminder.
    void justAdd();
    void toggleReminders();
    void announce(const JotBarViewModel::ConfirmationInfo &info);
    bool offerDetectedReminder();

    NoteStore &m_store;
    Scheduler &m_scheduler;
    ActiveDesktopWindow &m_desktop;
    GlobalPressMonitor &m_presses;
    KeyboardHold &m_keyboard;
    JotBarViewModel m_model;
    QPointer<JotBarPanel> m_panel;
    JotBarRootView *m_root = nullptr;
    bool m_isVisible = false;
    bool m_isSubmitting = false;
    bool m_watchingPresses = false;
    int m_fadeGeneration = 0;
    bool m_fading = false;
    std::optional<quint64> m_previousWindow;
    ScheduledWork m_inactivityTimer;
    ScheduledWork m_phaseTimer;
    ScheduledWork m_alertWait;
    bool m_isAwaitingInitialFocus = false;
    PendingEditorKeys m_pendingKeyEvents;
    ScheduledWork m_initialFocusDeadline;
    quint64 m_keyBuffer = 0; // the application key monitor's token
    QPoint m_dragStartOrigin;
    // The bar's top-left corner (design space) where the user last dropped it, and the number
    // of the display it was dropped on; kept for this run only.
    std::optional<Point> m_lastAnchor;
    std::optional<quint32> m_lastDisplayID;
    std::function<void()> m_onJotSubmitted;
};
