/*
 * Turns the pointer's moves into the bubble's hover. trackPointer tells m_hoverArea whether the
 * point is inside trackingRect, and that area calls beginHover and endHover, which change the
 * look, the x's dwell and the tooltip, then have the owner configure the bubble again.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/SurfaceColors.h"
#include "platform/time/Scheduler.h"
#include "widgets/bubbles/BubbleCursor.h"
#include "widgets/bubbles/BubbleTitleTip.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtGui/QCursor>
#include <QtGui/QEnterEvent>

void StackBubbleView::enterEvent(QEnterEvent *event)
{
    trackPointer(event->position());
}

void StackBubbleView::leaveEvent(QEvent *)
{
    unsetCursor();
    m_hoverArea.track(false);
}

// The bubble's hover area is smaller than its window: the pointer enters and leaves it on
// the window's moves as well.
void StackBubbleView::trackPointer(const QPointF &point)
{
    applyCursorAt(point);
    const bool inside = trackingRect().contains(point);
    // Comes before the zone check: it may run beginHover, and trackRemoveXZone does nothing until
    // the bubble is hovered.
    m_hoverArea.track(inside);
    if (inside)
        trackRemoveXZone(point);
}

void StackBubbleView::beginHover()
{
    // A hover held off is looked at again once, when the hold ends.
    if (const double held = m_owner.bubbleHoverSuppressionLeft(); held > 0) {
        // A recheck already waiting is kept, so further calls during the hold do not put it off.
        if (!m_hoverRecheck.isPending())
            m_hoverRecheck =
                scheduler().schedule(Clock::seconds(held + hoverRecheckDelay), this, [this] {
                    // The window may have gone or the pointer moved on during the wait, so both
                    // are looked up afresh.
                    if (BubbleTitleTip::windowShows(*this) &&
                        rect().contains(mapFromGlobal(QCursor::pos())))
                        beginHover();
                });
        return;
    }
    setHovered(true);
    updateRemoveXVisibility();
    startRemoveXDwell();
    if (m_bubbleTitle)
        showTooltip();
    refreshFromModel();
}

void StackBubbleView::endHover()
{
    // Cleared first, as the x's visibility on the next line is worked out from the hover state.
    setHovered(false);
    updateRemoveXVisibility();
    cancelRemoveXTimers();
    BubbleTooltipController::shared().hideUnlessHovered(this);
    refreshFromModel();
}

void StackBubbleView::showTooltip()
{
    // The tip's click handler may run after the bubble is gone, hence the guarded pointer.
    const QPointer<StackBubbleView> self(this);
    const auto [fill, text] = tooltipColors();
    using StackBubbleLook::discDiameter;
    BubbleTitleTip::show(*this, *m_bubbleTitle, viewRect({0, 0, discDiameter, discDiameter}), fill,
                         text, [self] {
                             if (self)
                                 self->performPrimaryAction();
                         });
}

// In the note's own colours where it has them, else in the accent.
std::pair<QColor, QColor> StackBubbleView::tooltipColors() const
{
    if (m_look.gradientTop && m_look.gradientBottom)
        return {ColorMath::blend(*m_look.gradientTop, *m_look.gradientBottom, 0.5).toQColor(),
                m_look.accent.toQColor()};
    return {m_look.accent.toQColor(),
            SurfaceColors::contrastingTextColor(m_look.accent).toQColor()};
}

void StackBubbleView::refreshCursor()
{
    // Reads the pointer's place itself, since callers come here when the bubble changes under a
    // pointer that may be still.
    applyCursorAt(mapFromGlobal(QCursor::pos()));
}

void StackBubbleView::applyCursorAt(const QPointF &point)
{
    showBubbleCursor(*this, cursorShapeAt(point));
}
