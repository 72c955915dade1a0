#pragma once

#include "windows/services/WelcomePicker.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>
#include <memory>

class QRect;
class QWidget;
class Scheduler;
class WelcomePickerState;
class WelcomePickerView;

// The welcome window: a frameless, translucent top-level window that carries the picker view,
// placed on the screen under the pointer and scaled down as a whole to fit its free area. It
// fades in once the window system has it on screen, retrying a refused presentation, and fades
// out after the choices are confirmed.
class WelcomePickerWindowController final : public QObject
{
    Q_OBJECT

public:
    static constexpr int lastAttempt = 12;
    static constexpr double retrySeconds = 0.12;
    static constexpr int fadeInMs = 350;
    static constexpr int fadeOutMs = 180;

    WelcomePickerWindowController(Scheduler &scheduler, const WelcomeSetupChoices &initial,
                                  WelcomePickerActions actions, int startPage, bool skipIntro);
    ~WelcomePickerWindowController() override;

    // The fitting scale for a screen's free area: the wizard shrinks to fit, never grows.
    static double fittingScale(double width, double height);

    QWidget *window() const;
    WelcomePickerView *view() const { return m_view; }
    WelcomePickerState &state() const { return *m_state; }
    bool hasOrderedOnScreen() const { return m_hasOrderedOnScreen; }

    void show();
    void fitToVisibleFrame(const QRect &visibleFrame);
    void dismiss();
    // Whether the window system has the window on screen; the real window's unless a test
    // lends its own.
    std::function<bool()> isPresented;

Q_SIGNALS:
    void dismissed();

private:
    void attemptPresentation(quint64 generation, int attempt);

    Scheduler &m_scheduler;
    std::unique_ptr<WelcomePickerState> m_state;
    std::unique_ptr<QWidget> m_window;
    WelcomePickerView *m_view = nullptr;
    quint64 m_generation = 0;
    bool m_hasOrderedOnScreen = false;
};

// The welcome picker the window manager opens on a first launch.
class WelcomeWindowPicker final : public QObject, public WelcomePicker
{
    Q_OBJECT

public:
    explicit WelcomeWindowPicker(Scheduler &scheduler, QObject *parent = nullptr);

    bool present(const WelcomeSetupChoices &initial, WelcomePickerActions actions) override;
    WelcomePickerWindowController *controller() const { return m_controller; }

private:
    Scheduler &m_scheduler;
    QPointer<WelcomePickerWindowController> m_controller;
};
