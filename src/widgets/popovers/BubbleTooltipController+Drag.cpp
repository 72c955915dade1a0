/*
 * Keeps the tooltip out of sight while its bubble is dragged, shrinks it while pressed, and
 * carries out a click on it. A drag fades the panel to zero but leaves it shown; the drag's end
 * starts a delay, after which the panel fades back in or is hidden. Drag and press calls from a
 * widget other than the current owner are ignored.
 */
#include "widgets/popovers/BubbleTooltipController.h"

#include "platform/time/Scheduler.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/ScheduledTween.h"

#include <QtWidgets/QWidget>
#include <utility>

namespace {

constexpr double bubbleTipDragFadeSeconds = 0.11;
constexpr double bubbleTipRestoreFadeSeconds = 0.16;
constexpr double bubbleTipRestoreMinimumAlpha = 0.5;
constexpr double bubbleTipPressedScale = 0.94;
constexpr double bubbleTipPressSeconds = 0.1;

} // namespace

void BubbleTooltipController::beginDragSuppression(QWidget *owner)
{
    if (!owner || owner != m_owner || !m_panel || !m_panel->isVisible())
        return;
    // A drag begun during the restore delay of the last one must not have the tooltip come back in
    // the middle of it.
    m_dragRestoreTimer.cancel();
    m_isDragSuppressed = true;
    m_panel->setTakesMouseEvents(false);
    // The panel stays up, so the tooltip returns without a new show.
    fadePanel(0, bubbleTipDragFadeSeconds, true);
}

void BubbleTooltipController::endDragSuppression(QWidget *owner)
{
    if (!owner || owner != m_owner || !m_isDragSuppressed)
        return;
    m_dragRestoreTimer.cancel();
    m_dragRestoreTimer = m_scheduler.schedule(Clock::seconds(dragRestoreDelay), this,
                                              [this] { restoreAfterDrag(); });
}

void BubbleTooltipController::restoreAfterDrag()
{
    // Checked after the delay, since by then the pointer may have left the disc or the owner may
    // have gone.
    if (!m_isDragSuppressed || !pointerOverDisc() ||
        !ownerWindowShows(bubbleTipRestoreMinimumAlpha)) {
        hide();
        return;
    }
    m_dragRestoreTimer = {};
    m_isDragSuppressed = false;
    reposition(m_owner);
    m_panel->setTakesMouseEvents(true);
    fadePanel(1, bubbleTipRestoreFadeSeconds, false);
}

void BubbleTooltipController::animatePress(QWidget *owner, bool pressed)
{
    if (!owner || owner != m_owner || !m_panel || !m_panel->isVisible())
        return;
    // Starts from the scale of the moment, so a release at 0.97 grows back from there without a
    // jump.
    m_press->start(m_panel->pressScale(), pressed ? bubbleTipPressedScale : 1,
                   bubbleTipPressSeconds, QEasingCurve::InOutQuad);
}

void BubbleTooltipController::tipPressed()
{
    // Told before hide(), which clears the owner.
    if (auto *target = dynamic_cast<BubbleTipPressTarget *>(m_owner.data()))
        target->bubbleTipPressed();
    // hide() forgets the action; it runs once the tooltip is gone.
    const std::function<void()> action = std::exchange(m_action, {});
    hide();
    if (action)
        action();
}
