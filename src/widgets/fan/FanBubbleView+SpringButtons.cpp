#include "widgets/fan/FanBubbleView.h"

#include "widgets/ScheduledTween.h"

namespace {

constexpr double springButtonSide = 17;
// The buttons' corners: x 0.5 or 35.7, y 38.7 up from the view's bottom edge, which is 11.5
// from its top.
constexpr double springButtonLeftX = 0.5;
constexpr double springButtonRightX = 35.7;
constexpr double springButtonTop = FanBubbleView::viewSide - 38.7 - springButtonSide;
constexpr double springButtonFadeInSeconds = 0.22;
constexpr double springButtonFadeOutSeconds = 0.09;
// Below this a button no longer takes the pointer.
constexpr double springButtonShownAlpha = 0.5;

bool isShown(const SpringCornerButton &button)
{
    return !button.hidden && button.alpha > springButtonShownAlpha;
}

} // namespace

QRectF FanBubbleView::springButtonFrame(bool onLeft)
{
    return {onLeft ? springButtonLeftX : springButtonRightX, springButtonTop, springButtonSide,
            springButtonSide};
}

bool FanBubbleView::isRemoveButtonShown() const
{
    return isShown(m_removeXButton);
}

bool FanBubbleView::isSettingsButtonShown() const
{
    return isShown(m_settingsButton);
}

void FanBubbleView::setRemoveX(bool enabled, bool onLeft)
{
    const bool changed = enabled != m_removeXEnabled || onLeft != m_removeXOnLeft;
    m_removeXEnabled = enabled;
    m_removeXOnLeft = onLeft;
    if (changed)
        layoutSpringButtons();
    // The rest is forgotten with the remove button, even while the gear could still show.
    if (!enabled)
        cancelRemoveXDwell();
    else if (m_isHovered)
        startRemoveXDwell();
    updateSpringButtons();
}

// With the remove button enabled the gear takes the other corner; without it, the corner the
// remove button would take.
void FanBubbleView::layoutSpringButtons()
{
    const bool removeShown = isRemoveButtonShown();
    const bool settingsShown = isSettingsButtonShown();
    const QRectF removeFrame = springButtonFrame(m_removeXOnLeft);
    const QRectF settingsFrame = springButtonFrame(settingsOnLeft());
    const bool shownMoved = (removeShown && removeFrame != m_removeXButton.frame) ||
                            (settingsShown && settingsFrame != m_settingsButton.frame);
    m_removeXButton.frame = removeFrame;
    m_settingsButton.frame = settingsFrame;
    update();
    refreshCursor();
    if (shownMoved)
        Q_EMIT inputRegionChanged();
}

void FanBubbleView::startRemoveXDwell()
{
    if (anySpringButton())
        m_removeXDwell.start();
}

void FanBubbleView::cancelRemoveXDwell()
{
    m_removeXDwell.cancel();
}

// A pointer aimed straight at a button's place shows the buttons sooner than the dwell.
void FanBubbleView::trackButtonZone(const QPointF &point)
{
    if (!anySpringButton() || !m_isHovered || m_removeXDwell.hasElapsed() || drag().hasBegun())
        return;
    constexpr double zoneGrowth = 4;
    const auto nearButton = [&](const SpringCornerButton &button) {
        return button.frame.adjusted(-zoneGrowth, -zoneGrowth, zoneGrowth, zoneGrowth)
            .contains(point);
    };
    m_removeXDwell.trackZone((m_removeXEnabled && nearButton(m_removeXButton)) ||
                             (m_callbacks.onOpenSettings && nearButton(m_settingsButton)));
}

void FanBubbleView::updateSpringButtons()
{
    const bool rested = m_isHovered && m_removeXDwell.hasElapsed() && !drag().hasBegun();
    const bool wantsRemove = m_removeXEnabled && rested;
    const bool wantsSettings = m_callbacks.onOpenSettings && rested;
    // A button on the right stands where the badge is.
    const bool rightTaken =
        (wantsRemove && !m_removeXOnLeft) || (wantsSettings && !settingsOnLeft());
    setSpringButtonShown(m_removeXButton, *m_removeXTween, wantsRemove);
    setSpringButtonShown(m_settingsButton, *m_settingsTween, wantsSettings);
    fadeBadgeUnderButtons(rightTaken ? 0 : 1);
    refreshCursor();
}

void FanBubbleView::setSpringButtonShown(SpringCornerButton &button, ScheduledTween &tween,
                                         bool shown)
{
    // A button withdrawn under its press takes the press with it: the release does nothing.
    if (!shown && pressedSpringButton() == &button)
        abandonPress();
    const double target = shown ? 1 : 0;
    if (button.alpha == target) {
        // A fade started the other way before its first frame turns back here.
        tween.stop();
        return;
    }
    // Once shown it only ever fades: the alpha alone hides it.
    button.hidden = false;
    tween.startOrJump(button.alpha, target,
                      shown ? springButtonFadeInSeconds : springButtonFadeOutSeconds,
                      QEasingCurve::OutCubic);
}

// A hidden plate keeps its full alpha for its next showing.
void FanBubbleView::fadeBadgeUnderButtons(double target)
{
    if (!m_badgeShown)
        return;
    if (m_badgeAlpha == target) {
        m_badgeTween->stop();
        return;
    }
    m_badgeTween->startOrJump(m_badgeAlpha, target,
                              target < 1 ? springButtonFadeInSeconds : springButtonFadeOutSeconds,
                              QEasingCurve::OutCubic);
}

ScheduledTween *FanBubbleView::springButtonTween(SpringCornerButton &button)
{
    return new ScheduledTween(
        scheduler(), [this, &button](double alpha) { setSpringButtonAlpha(button, alpha); }, this);
}

// What takes clicks changes as a button passes half its alpha.
void FanBubbleView::setSpringButtonAlpha(SpringCornerButton &button, double alpha)
{
    const bool wasShown = isShown(button);
    button.alpha = alpha;
    update();
    if (isShown(button) != wasShown) {
        refreshCursor();
        Q_EMIT inputRegionChanged();
    }
}
