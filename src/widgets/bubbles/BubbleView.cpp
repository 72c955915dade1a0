#include "widgets/bubbles/BubbleView.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/GlobalPointer.h"
#include "platform/time/Scheduler.h"
#include "widgets/ScheduledTween.h"

#include <QtGui/QAccessible>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QMouseEvent>
#include <cmath>
#include <utility>

BubbleView::BubbleView(double dragThreshold, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_pointer(&GlobalPointer::system()),
      m_drag(dragThreshold), m_alphaTween(ScheduledTween::redrawing(scheduler, *this, m_alpha))
{}

BubbleView::~BubbleView() = default;

bool BubbleView::event(QEvent *event)
{
    if (event->type() == QEvent::ParentChange && !parentWidget())
        leftWindow();
    // A hidden window never hears the release of the press it was taking.
    else if (event->type() == QEvent::Hide && m_tracksPress)
        abandonPress();
    return QWidget::event(event);
}

// The clear corners are no part of the bubble: a press there is left to what lies behind.
void BubbleView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !hitsBubble(event->position())) {
        event->ignore();
        return;
    }
    BubbleTooltipController::shared().animatePress(this, true);
    m_tracksPress = true;
    // Where the press was, not where the pointer is once a busy program hears of it: a drag
    // measured from a late reading would leave the bubble short of the pointer.
    press(event->position(), ScreenSpace::fromQt(event->globalPosition()));
}

void BubbleView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_tracksPress)
        trackPointer(event->position());
    else if (event->buttons().testFlag(Qt::LeftButton))
        dragTo(event->position(), BubbleDragGesture::pointerOnScreen(*m_pointer, *event));
}

void BubbleView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_tracksPress) {
        event->ignore();
        return;
    }
    m_tracksPress = false;
    release(event->position(), BubbleDragGesture::pointerOnScreen(*m_pointer, *event));
}

bool BubbleView::stopTrackingPress()
{
    return std::exchange(m_tracksPress, false);
}

void BubbleView::contextMenuEvent(QContextMenuEvent *)
{
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    if (tooltip.owner() == this)
        tooltip.hide();
    accessibilityShowMenu();
}

void BubbleView::performAccessibleNamedAction(const QString &name)
{
    if (name == QAccessibleActionInterface::showMenuAction())
        accessibilityShowMenu();
}

void BubbleView::bubbleTipPressed()
{
    showPressed(true);
    m_tipPressEnd.cancel();
    m_tipPressEnd =
        m_scheduler.schedule(Clock::seconds(tipPressSeconds), this, [this] { showPressed(false); });
}

void BubbleView::setAlphaAtOnce(double alpha)
{
    m_alphaTween->stop();
    m_alpha = alpha;
    m_alphaTarget = alpha;
    update();
}

void BubbleView::easeAlphaTo(double target, double seconds)
{
    if (std::abs(m_alphaTarget - target) <= 0.001)
        return;
    if (AccessibilitySettings::reduceMotion() || !isInWindow())
        return setAlphaAtOnce(target);
    m_alphaTarget = target;
    m_alphaTween->start(m_alpha, target, seconds, QEasingCurve::OutCubic);
}
