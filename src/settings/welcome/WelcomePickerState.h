#pragma once

#include "windows/services/WelcomePicker.h"

#include <QtCore/QObject>
#include <QtCore/QSizeF>
#include <functional>
#include <optional>

class Scheduler;
class WelcomeMotion;
struct WelcomeAnimation;

enum class WelcomeAppearanceOption { Light, Dark, System };
enum class WelcomePageDirection { Forward, Backward };

// What the welcome window shows and the user has chosen so far: the page, the staged intro,
// the fades of a page switch and the choices the pages edit. Theme changes are previewed at
// once; the rest only leaves through the one confirmation. Timed steps run on the scheduler
// and die with the state; each step hands its animation to the motion the window draws with,
// none under Reduce motion.
class WelcomePickerState final : public QObject
{
    Q_OBJECT

public:
    static constexpr int pageCount = 3;
    static constexpr double hideChromeSeconds = 0.1;
    static constexpr double slideSeconds = 0.24;
    static constexpr double slideAnimationSeconds = 0.22;
    static constexpr double chromeReturnSeconds = 0.16;
    static constexpr double introTitleFadeSeconds = 0.6;
    static constexpr double introRaiseSeconds = 1.5;
    static constexpr double introBodySeconds = 2.0;
    static constexpr double introBodyFadeSeconds = 0.55;
    static constexpr double sampleNoteReturnSeconds = 0.43;
    static constexpr double rubberBandReach = 22;

    WelcomePickerState(Scheduler &scheduler, const WelcomeSetupChoices &initial,
                       WelcomePickerActions actions, int startPage, bool skipIntro,
                       std::function<bool()> reduceMotion);

    // The height of a page's card in the 720 × 864 design.
    static double cardHeight(int page);

    int pageIndex() const { return m_pageIndex; }
    WelcomePageDirection direction() const { return m_direction; }
    const WelcomeSetupChoices &choices() const { return m_choices; }
    bool pageSwitchInFlight() const { return m_switchInFlight; }
    bool isConfirmed() const { return m_confirmed; }
    bool reducesMotion() const { return m_reduceMotion && m_reduceMotion(); }
    const WelcomeMotion &motion() const { return *m_motion; }
    bool introTitleVisible() const { return m_introTitleVisible; }
    bool introTitleRaised() const { return m_introTitleRaised; }
    bool introBodyVisible() const { return m_introBodyVisible; }
    // Subtitle, dots, login row and buttons; the page title; the page's body.
    bool chromeShown() const;
    bool titleShown() const;
    bool bodyShown() const;
    // The title starts large and low on the first page until the intro raises it.
    bool titleLowered() const { return m_pageIndex == 0 && !m_introTitleRaised; }

    void goToPage(int requested);
    void advanceOrFinish();
    void goToPreviousPage();
    void skipWelcome();
    // Plays the intro the first time the window comes on screen.
    void startIntro();
    // Handles a key of the window; true when it was consumed.
    bool handleKey(int key);

    WelcomeAppearanceOption selectedAppearanceOption() const;
    void selectAppearanceOption(WelcomeAppearanceOption option);
    void setFeature(bool WelcomeSetupChoices::*field, bool on);
    void setLaunchAtLogin(bool on);

    // The close-button page.
    void selectCloseButtonSide(bool onRight);
    void selectCloseButtonStyle(CloseButtonXStyle style);
    bool closePreviewShowing() const { return m_closePreviewShowing; }
    void sampleNoteCloseClicked();
    QSizeF previewDragOffset() const { return m_dragOffset; }
    // A tug of the sample note: it follows with growing resistance, never past 22 points.
    void dragSampleNote(QSizeF translation);
    void releaseSampleNote();
    static double rubberBand(double translation);

Q_SIGNALS:
    void changed();

private:
    void setTheme(WelcomeThemeChoice theme);
    void slideTo(int target);
    void logPageShown() const;
    void confirm(bool skipTour);
    // The animation, or none under Reduce motion.
    WelcomeAnimation animation(const WelcomeAnimation &animation) const;
    void moveWith(const WelcomeAnimation &animation, std::optional<int> leftPage = std::nullopt);

    Scheduler &m_scheduler;
    WelcomePickerActions m_actions;
    std::function<bool()> m_reduceMotion;
    WelcomeSetupChoices m_choices;
    int m_pageIndex = 0;
    WelcomePageDirection m_direction = WelcomePageDirection::Forward;
    bool m_pageChromeVisible = true;
    bool m_titleChromeVisible = true;
    bool m_switchInFlight = false;
    bool m_introTitleVisible = false;
    bool m_introTitleRaised = false;
    bool m_introBodyVisible = false;
    bool m_closePreviewShowing = true;
    bool m_confirmed = false;
    QSizeF m_dragOffset{0, 0};
    WelcomeMotion *m_motion;
};
