#pragma once

#include "model/preferences/PrefsTab.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Clock.h"
#include "platform/time/ScheduledWork.h"
#include "settings/window/PrefsWindowSizing.h"

#include <QtCore/QMargins>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>
#include <optional>

class PartyModeController;
struct AppPreferences;
class PreferencesServices;
class PrefsTabButton;
class QGraphicsOpacityEffect;
class QStackedWidget;
class QVBoxLayout;
class WindowFrameWatch;
class ScheduledTween;

// The one preferences window: a top-level window (object name "preferences-centered-title",
// titled after the selected tab) with the tab bar, a divider and the displayed tab's page. It
// sizes itself to the selected tab, clamped to its screen, gliding there over 0.22 s, and its
// whole frame stays on the screen through every resize and opening; only the General tab may be
// resized, and only in height. A tab change fades the content where a wide or the About tab is
// involved. It takes the window manager's tab requests when it shows and while it is open, asks
// the tour before the user changes tabs, and returns to General when it closes outside the tour.
// Feedback requests select the About tab and open the feedback composer. While the party runs,
// the tabs take its colours. Each tab's page is made when the tab is first chosen.
class PreferencesWindow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr auto objectNameText = "preferences-centered-title";
    static constexpr double tabResizeSeconds = 0.22;
    static constexpr double tabFadeInSeconds = 0.32;
    static constexpr double tabFadeOutSeconds = 0.18;
    static constexpr double resizeEndQuietSeconds = 0.3;
    // How long after showing a move by the window manager off the screen is taken back.
    static constexpr double placementSettleSeconds = 1;
    // How often a window just shown looks whether it has landed centred, and for how long.
    static constexpr double landingCheckSeconds = 0.04;
    static constexpr double landingGiveUpSeconds = 3;

    explicit PreferencesWindow(PreferencesServices &services, QWidget *parent = nullptr);
    ~PreferencesWindow() override;

    PreferencesServices &services() const { return m_services; }
    // The hidden party, heard on this window's keys and clicks.
    PartyModeController &party() const { return *m_party; }
    PrefsTab selectedTab() const { return m_selectedTab; }
    PrefsTab displayedTab() const { return m_displayedTab; }
    double tabContentOpacity() const;
    // The tab button's action: the tab is chosen when the tour allows it.
    void selectTab(PrefsTab tab);
    PrefsTabButton *tabButton(PrefsTab tab) const;
    // Null until the tab is first chosen: an opening makes only the page it shows.
    QWidget *page(PrefsTab tab) const;
    const PrefsMeasurements &measurements() const { return m_measurements; }

    // The accent of a tab's button and controls; the Shortcuts tab's turns amber while one of its
    // fields records.
    QColor tabAccentColor(PrefsTab tab) const;
    // A capture field of the Shortcuts tab started (true) or ended a recording. The count never
    // falls below zero and is reset when the user leaves the tab.
    void shortcutRecordingChanged(bool recording);
    int recordingShortcutCount() const { return m_recordingShortcutCount; }
    // The window size of a tab, clamped to this window's screen.
    Size clampedWindowSize(PrefsTab tab) const;
    // The screen the window's centre is on, else the one with the pointer.
    std::optional<ScreenInfo> visibleScreen() const;

    void recordTabBarHeight(double height);
    void recordTabContentHeight(double height, PrefsTab tab);

    // Opens the feedback composer, empty or with a crash report's text.
    void presentFeedback(const QString &prefill, bool isCrashReport);

    // Centres the window at its tab's size on its screen and locks its size; true when it had to
    // move or resize the window.
    bool configureWindow();

Q_SIGNALS:
    // After every tab change, once the displayed tab and the window have settled.
    void tabChangeSettled();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildTabBar(QVBoxLayout &stack);
    QWidget &ensurePage(PrefsTab tab);
    void takeRequestedTab();
    void takeFeedbackRequest();
    void setSelectedTab(PrefsTab tab);
    void handleTabChange(PrefsTab from, PrefsTab to);
    void showDisplayedTab(PrefsTab tab);
    void resizeWindow(PrefsTab tab, bool animated, std::function<void()> completion);
    void refitIfVisible();
    void reportResizeCompleted(PrefsTab tab);
    void applyLock(Size target, bool allowsVerticalResize);
    void setFrame(const Rect &frame);
    // Moves a frame the window manager left partly off its screen back onto it.
    void keepOnScreen();
    // Centres the window just shown again until the server has it there, framed and exposed.
    void checkLanding();
    void checkLandingSoon();
    // Shown and not yet exposed: the window manager is still taking the window in.
    bool isBeingMapped() const;
    // The window with the window manager's frame around it.
    Rect frame() const;
    double titleBarHeight() const;
    // The window manager's frame around the window's content.
    QMargins decoration() const;
    static bool isWindowFrame(const QMargins &margins);
    void setContentOpacity(double opacity);
    void fadeContent(double to, double seconds);
    void refreshLook();
    // The tab buttons' tints, party colours while it runs.
    void refreshTabs();
    static QString defaultColorSignature(const AppPreferences &preferences);
    void followDefaultColor(const AppPreferences &preferences);
    void reportVerticalResizeEnd();

    PreferencesServices &m_services;
    PartyModeController *m_party = nullptr;
    PrefsTab m_selectedTab = PrefsTab::General;
    PrefsTab m_displayedTab = PrefsTab::General;
    bool m_suppressResizeForCloseReset = false;
    int m_recordingShortcutCount = 0;
    bool m_applyingFrame = false;
    bool m_landing = false;
    Clock::Instant m_landingGivesUpAt{};
    ScheduledWork m_landingCheck;
    // The next turn's check, one for any number of moves and resizes meanwhile.
    ScheduledWork m_landingCheckSoon;
    Clock::Instant m_placementSettlesAt{};
    // The frame the window manager drew when the window was last fitted.
    QMargins m_knownDecoration;
    WindowFrameWatch *m_frameWatch = nullptr;
    QMargins m_lastDecoration;
    PrefsMeasurements m_measurements;
    QString m_defaultColorSignature;
    QList<PrefsTabButton *> m_tabButtons;
    QWidget *m_tabBar = nullptr;
    QWidget *m_content = nullptr;
    QStackedWidget *m_pages = nullptr;
    QList<QWidget *> m_pageOf;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    ScheduledTween *m_fade = nullptr;
    ScheduledWork m_resizeEnd;
};
