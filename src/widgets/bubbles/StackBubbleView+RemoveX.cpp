/*
 * Fades the x in and out, and the pill with it where they share a corner. Changes of
 * configuration, hover, dwell and drag lead to updateRemoveXVisibility, which derives both target
 * alphas from the present state and sets them or starts two tweens. The steps return through
 * setCornerAlphas, which reports changes of shape.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <tuple>

void StackBubbleView::configureRemoveX(bool enabled, bool onLeft)
{
    m_removeXEnabled = enabled;
    if (assignIfChanged(m_removeXOnLeft, onLeft)) {
        m_removeX.frame = viewRect(StackBubbleLook::removeXFrame(onLeft));
        update();
        refreshCursor();
        if (m_removeX.alpha > 0)
            Q_EMIT shapeChanged();
    }
    // The dwell is started or cancelled before the visibility is worked out from it below.
    if (!enabled)
        cancelRemoveXTimers();
    else if (isHovered())
        startRemoveXDwell();
    updateRemoveXVisibility();
}

void StackBubbleView::startRemoveXDwell()
{
    if (m_removeXEnabled)
        m_removeXDwell.start();
}

// A pointer resting near the x's place shows it sooner than the dwell.
void StackBubbleView::trackRemoveXZone(const QPointF &point)
{
    if (m_removeXEnabled && isHovered() && !m_removeXDwell.hasElapsed() && !drag().hasBegun())
        m_removeXDwell.trackZone(grown(m_removeX.frame, removeXZoneGrowth).contains(point));
}

void StackBubbleView::cancelRemoveXTimers()
{
    m_removeXDwell.cancel();
}

void StackBubbleView::updateRemoveXVisibility()
{
    const bool shows = m_removeXEnabled && isHovered() && m_removeXDwell.hasElapsed() &&
                       !drag().hasBegun() && m_owner.bubbleHoverSuppressionLeft() <= 0;
    const double removeXTarget = shows ? 1 : 0;
    // On the right the x stands where the pill is.
    const double pillTarget = shows && !m_removeXOnLeft && m_pillShown ? 0 : 1;
    // Compares the alphas reached, not the targets of running fades, so a call halfway through a
    // fade restarts it from where it stands.
    if (m_removeX.alpha == removeXTarget && m_pillAlpha == pillTarget)
        return;
    // From here on an alpha of 0 is what keeps the x undrawn.
    m_removeX.hidden = false;
    if (!shows)
        m_removeX.pressed = false;
    if (AccessibilitySettings::reduceMotion()) {
        // A fade still running would overwrite the alphas set next.
        m_removeXTween->stop();
        m_pillTween->stop();
        setCornerAlphas(removeXTarget, pillTarget);
        refreshCursor();
        return;
    }
    const double seconds = shows ? removeXFadeInSeconds : removeXFadeOutSeconds;
    m_removeXTween->start(m_removeX.alpha, removeXTarget, seconds, QEasingCurve::OutCubic,
                          [this] { refreshCursor(); });
    m_pillTween->start(m_pillAlpha, pillTarget, seconds, QEasingCurve::OutCubic);
    update();
}

void StackBubbleView::setCornerAlphas(double removeX, double pill)
{
    // The three facts the visible and hit shapes take from these alphas. Going from 0.2 to 0.4
    // changes none of them, while 0.4 to 0.6 makes the x take the pointer and is reported.
    const auto shapeState = [this] {
        return std::tuple(m_removeX.alpha > 0, m_removeX.alpha > 0.5, m_pillAlpha > 0);
    };
    const auto before = shapeState();
    m_removeX.alpha = removeX;
    m_pillAlpha = pill;
    update();
    if (shapeState() != before)
        Q_EMIT shapeChanged();
}
