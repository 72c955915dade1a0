/*
 * Holds the page, the intro stage and the choices of the welcome flow, and applies key presses,
 * clicks and drags to them. A step that animates sets its fields first, then hands the motion an
 * animation through moveWith, then emits changed. A page switch takes two scheduled steps,
 * goToPage and then slideTo, and m_switchInFlight refuses another switch until the second has
 * ended. The choices gather in m_choices, and confirm hands them over whole, at most once.
 */
#include "settings/welcome/WelcomePickerState.h"

#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "model/values/SpringEasing.h"
#include "platform/desktop/DesktopAppearance.h"
#include "platform/time/Scheduler.h"
#include "settings/welcome/WelcomeAnimatedValue.h"
#include "settings/welcome/WelcomeMotion.h"

#include <QtCore/Qt>
#include <algorithm>
#include <cmath>
#include <utility>

WelcomePickerState::WelcomePickerState(Scheduler &scheduler, const WelcomeSetupChoices &initial,
                                       WelcomePickerActions actions, int startPage,
                                       bool skipIntro, std::function<bool()> reduceMotion)
    : m_scheduler(scheduler)
    , m_actions(std::move(actions))
    , m_reduceMotion(std::move(reduceMotion))
    , m_choices(initial)
    , m_pageIndex(std::clamp(startPage, 0, pageCount - 1))
    , m_introTitleVisible(skipIntro)
    , m_introTitleRaised(skipIntro)
    , m_introBodyVisible(skipIntro)
    , m_motion(nullptr)
{
    // Created in the body, when the fields already have their start values, because the motion is
    // given a reference to this state.
    m_motion = new WelcomeMotion(scheduler, *this, this);
}

WelcomeAnimation WelcomePickerState::animation(const WelcomeAnimation &animation) const
{
    // The setting is asked again at each step, so a change of it counts from the next animation
    // on. An empty callback means full motion.
    return reducesMotion() ? WelcomeAnimation::none() : animation;
}

void WelcomePickerState::moveWith(const WelcomeAnimation &animation, std::optional<int> leftPage)
{
    // The parameter hides the method of the same name, hence this->.
    m_motion->follow(this->animation(animation), leftPage);
}

double WelcomePickerState::cardHeight(int page)
{
    static constexpr double heights[pageCount] = {586, 864, 649};
    // A page out of range gets the nearest height: -1 gives 586 and 7 gives 649.
    return heights[std::clamp(page, 0, pageCount - 1)];
}

bool WelcomePickerState::chromeShown() const
{
    // The intro holds the chrome back on the first page only; a page switch hides it on whichever
    // page is showing.
    return (m_pageIndex != 0 || m_introBodyVisible) && m_pageChromeVisible;
}

bool WelcomePickerState::titleShown() const
{
    return (m_pageIndex != 0 || m_introTitleVisible) && m_titleChromeVisible;
}

bool WelcomePickerState::bodyShown() const
{
    return m_pageIndex != 0 || m_introBodyVisible;
}

void WelcomePickerState::goToPage(int requested)
{
    // Requests past the ends land on the first or last page, so 9 becomes 2. A request for the
    // current page, during a switch or after the confirmation is dropped.
    const int target = std::clamp(requested, 0, pageCount - 1);
    if (target == m_pageIndex || m_switchInFlight || m_confirmed)
        return;
    // Must be worked out before m_pageIndex changes: going from 2 to 0 compares 2 >= 0 and gives
    // Backward.
    m_direction =
        m_pageIndex >= target ? WelcomePageDirection::Backward : WelcomePageDirection::Forward;
    // Under Reduce motion the whole switch happens in this call, so nothing is hidden and no flag
    // has to be cleared later.
    if (reducesMotion()) {
        const int left = std::exchange(m_pageIndex, target);
        moveWith(WelcomeAnimation::none(), left);
        Q_EMIT changed();
        logPageShown();
        return;
    }
    m_switchInFlight = true;
    m_pageChromeVisible = false;
    m_titleChromeVisible = false;
    moveWith(WelcomeAnimation::easeIn(hideChromeSeconds));
    Q_EMIT changed();
    // m_pageIndex keeps the old page during the 0.1 s fade; slideTo changes it when the chrome is
    // gone.
    m_scheduler.schedule(Clock::seconds(hideChromeSeconds), this, [this, target] { slideTo(target); });
}

void WelcomePickerState::slideTo(int target)
{
    // The motion needs the page being left to draw it sliding out, while m_pageIndex already names
    // the new one.
    const int left = std::exchange(m_pageIndex, target);
    // The feature page's title comes back with the slide; the others wait for the chrome.
    if (target == 1)
        m_titleChromeVisible = true;
    moveWith(WelcomeAnimation::easeInOut(slideAnimationSeconds), left);
    Q_EMIT changed();
    // The wait of 0.24 s outlasts the slide of 0.22 s, so the chrome returns to a page at rest.
    // With the fade before it, a switch refuses others for 0.34 s.
    m_scheduler.schedule(Clock::seconds(slideSeconds), this, [this] {
        m_pageChromeVisible = true;
        m_titleChromeVisible = true;
        moveWith(WelcomeAnimation::easeOut(chromeReturnSeconds));
        // Cleared before changed goes out, so a listener that asks for another page at once is not
        // refused.
        m_switchInFlight = false;
        Q_EMIT changed();
        logPageShown();
    });
}

// Said once a page takes keys again, so a script drives the pages without guessing how long
// the slide takes.
void WelcomePickerState::logPageShown() const
{
    qCInfo(lcWindows).noquote()
        << QStringLiteral("welcome page %1 of %2 shown").arg(m_pageIndex + 1).arg(pageCount);
}

void WelcomePickerState::advanceOrFinish()
{
    // goToPage has its own check, but confirm does not. During the slide to the last page
    // m_pageIndex is already 2, so a second Return would end the flow before that page had
    // settled.
    if (m_switchInFlight)
        return;
    if (m_pageIndex >= pageCount - 1)
        confirm(false);
    else
        goToPage(m_pageIndex + 1);
}

void WelcomePickerState::goToPreviousPage()
{
    if (m_pageIndex > 0)
        goToPage(m_pageIndex - 1);
}

void WelcomePickerState::skipWelcome()
{
    // Works during a page switch too, since confirm looks only at m_confirmed.
    confirm(true);
}

// The window goes once the choices are handed over; a key still in flight hands nothing twice.
void WelcomePickerState::confirm(bool skipTour)
{
    if (m_confirmed)
        return;
    // Set before the callback runs, so a call that comes back here from inside it finds the work
    // done.
    m_confirmed = true;
    if (m_actions.confirm)
        m_actions.confirm(m_choices, skipTour);
}

void WelcomePickerState::startIntro()
{
    // The title flag also marks the intro as begun. With skipIntro it is set from the start, so no
    // step gets scheduled.
    if (m_introTitleVisible)
        return;
    m_introTitleVisible = true;
    moveWith(WelcomeAnimation::easeOut(introTitleFadeSeconds));
    Q_EMIT changed();
    m_scheduler.schedule(Clock::seconds(introRaiseSeconds), this, [this] {
        m_introTitleRaised = true;
        moveWith(WelcomeAnimation::spring(SpringEasings::spring<620, 85>()));
        Q_EMIT changed();
    });
    // Both delays count from the start of the intro: the title rises at 1.5 s and the body follows
    // at 2.0 s.
    m_scheduler.schedule(Clock::seconds(introBodySeconds), this, [this] {
        m_introBodyVisible = true;
        moveWith(WelcomeAnimation::easeOut(introBodyFadeSeconds));
        Q_EMIT changed();
    });
}

bool WelcomePickerState::handleKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (m_pageIndex != 0)
            return false;
        const int step = key == Qt::Key_Left ? -1 : 1;
        // Relies on the enum order Light 0, Dark 1, System 2. Right on Dark gives 2; Right on
        // System is clamped back to 2, changes nothing and still consumes the key.
        const int option = std::clamp(int(selectedAppearanceOption()) + step, 0, 2);
        if (option != int(selectedAppearanceOption()))
            selectAppearanceOption(WelcomeAppearanceOption(option));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        advanceOrFinish();
        return true;
    case Qt::Key_Escape:
        skipWelcome();
        return true;
    default:
        return false;
    }
}

WelcomeAppearanceOption WelcomePickerState::selectedAppearanceOption() const
{
    // Following the system outranks the stored theme, which holds a concrete Light or Dark even
    // then.
    if (m_choices.themeFollowsSystem)
        return WelcomeAppearanceOption::System;
    return m_choices.theme == WelcomeThemeChoice::Dark ? WelcomeAppearanceOption::Dark
                                                       : WelcomeAppearanceOption::Light;
}

void WelcomePickerState::selectAppearanceOption(WelcomeAppearanceOption option)
{
    m_choices.themeFollowsSystem = option == WelcomeAppearanceOption::System;
    switch (option) {
    case WelcomeAppearanceOption::Light:
        setTheme(WelcomeThemeChoice::Light);
        break;
    case WelcomeAppearanceOption::Dark:
        setTheme(WelcomeThemeChoice::Dark);
        break;
    case WelcomeAppearanceOption::System:
        // Sampled now: a later change of the desktop is the settings' business.
        setTheme(DesktopAppearance::isDark() ? WelcomeThemeChoice::Dark
                                             : WelcomeThemeChoice::Light);
        break;
    }
    moveWith(WelcomeAnimation::quickSpring());
    Q_EMIT changed();
}

void WelcomePickerState::setTheme(WelcomeThemeChoice theme)
{
    // Going from Dark to System on a dark desktop leaves the theme as it is, so no preview is
    // sent.
    if (!assignIfChanged(m_choices.theme, theme))
        return;
    if (m_actions.themePreview)
        m_actions.themePreview(theme);
}

void WelcomePickerState::setFeature(bool WelcomeSetupChoices::*field, bool on)
{
    // The member pointer lets one setter serve the boolean choices; it must not be null.
    m_choices.*field = on;
    moveWith(WelcomeAnimation::spring(SpringEasings::spring<220, 80>()));
    Q_EMIT changed();
}

void WelcomePickerState::setLaunchAtLogin(bool on)
{
    m_choices.launchAtLogin = on;
    Q_EMIT changed();
}

void WelcomePickerState::selectCloseButtonSide(bool onRight)
{
    m_choices.closeButtonOnRight = onRight;
    Q_EMIT changed();
    if (m_actions.closeButtonPreview)
        m_actions.closeButtonPreview(m_choices.closeButtonStyle, onRight);
}

void WelcomePickerState::selectCloseButtonStyle(CloseButtonXStyle style)
{
    m_choices.closeButtonStyle = style;
    Q_EMIT changed();
    if (m_actions.closeButtonPreview)
        m_actions.closeButtonPreview(style, m_choices.closeButtonOnRight);
}

void WelcomePickerState::sampleNoteCloseClicked()
{
    // Clicks while the note is away are ignored, so only one return is pending at a time.
    if (!m_closePreviewShowing)
        return;
    m_closePreviewShowing = false;
    Q_EMIT changed();
    m_scheduler.schedule(Clock::seconds(sampleNoteReturnSeconds), this, [this] {
        m_closePreviewShowing = true;
        Q_EMIT changed();
    });
}

double WelcomePickerState::rubberBand(double translation)
{
    // The divisor grows with the distance: 22 gives 22 / 2 = 11, 220 gives 220 / 11 = 20, and -22
    // gives -11.
    return translation / (std::abs(translation) / rubberBandReach + 1);
}

void WelcomePickerState::dragSampleNote(QSizeF translation)
{
    // Computed afresh from the whole translation, each axis by itself; adding to the old offset
    // would damp the drag twice.
    m_dragOffset = QSizeF(rubberBand(translation.width()), rubberBand(translation.height()));
    moveWith(WelcomeAnimation::none());
    Q_EMIT changed();
}

void WelcomePickerState::releaseSampleNote()
{
    m_dragOffset = QSizeF(0, 0);
    moveWith(WelcomeAnimation::spring(SpringEasings::spring<340, 60>()));
    Q_EMIT changed();
}
