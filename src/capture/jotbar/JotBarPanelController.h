#pragma once

#include "capture/jotbar/JotBarViewModel.h"
#include "platform/process/FlushParticipant.h"
#include "platform/time/ScheduledWork.h"
#include "windows/services/JotBarControl.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <optional>

class ActiveDesktopWindow;
class GlobalPressMonitor;
class JotBarPanel;
class JotBarRootView;
class NoteStore;
class QKeyEvent;
class Scheduler;
struct Rect;

// The one jot bar: opens it over whatever window is active, keeps it sized to its content
// with its top edge where the user put it, maps its keys, sends the jot and shows the
// confirmation for 1.6 s, and hides it (after 60 s idle, on a press elsewhere, on Escape)
// giving the keyboard back to the window that had it. A refused jot keeps the bar open with
// its draft; a draft still unsent when the program ends becomes a note of its own.
class JotBarPanelController : public QObject, public JotBarControl, public FlushParticipant
{
    Q_OBJECT
public:
    static constexpr double inactivitySeconds = 60;
    static constexpr double confirmationSeconds = 1.6;
    static constexpr double fadeSeconds = 0.2;

    JotBarPanelController(NoteStore &store, Scheduler &scheduler, ActiveDesktopWindow &desktop,
                          GlobalPressMonitor &presses, QObject *parent = nullptr);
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
    void hide();
    void hideNow();
    void submit(bool justAdd);
    // True when the key was taken; its action then runs on the next turn of the event loop.
    bool handleKeyDown(const QKeyEvent &event);
    void relayout();

private:
    void ensurePanel();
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
    void toggleReminders();
    void announce(const JotBarViewModel::ConfirmationInfo &info);
    bool offerDetectedReminder();

    NoteStore &m_store;
    Scheduler &m_scheduler;
    ActiveDesktopWindow &m_desktop;
    GlobalPressMonitor &m_presses;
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
    // The bar's top-left corner (design space) where it was last put, kept for this run.
    std::optional<std::pair<double, double>> m_lastAnchor;
    std::function<void()> m_onJotSubmitted;
};
