/*
 * Moves bubble panels to given points, either as a short eased slide or at once, and ends motions
 * already under way. A running motion is a child of its panel and is found again by object name,
 * so no separate list is kept. withBubblePanel supplies the concrete panel type that the shared
 * template needs.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/values/TimingCurves.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/BubbleSlide.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "widgets/ScheduledTween.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QVariantAnimation>

// A bubble panel's slide into place, shared by the Spring column and the loose bubbles.

namespace {

constexpr int bubbleSlideMilliseconds = 280;
constexpr auto bubbleSlideName = "bubbleSlide";

// The tooltip a bubble holds follows it once it has moved.
void repositionTooltipOf(const QWidget &panel)
{
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    if (QWidget *owner = tooltip.owner(); owner && owner->window() == &panel)
        tooltip.reposition(owner);
}

// Note and stack bubbles, the fan bubble and the anchor keep their exact origins alike.
template<typename Panel> void slide(Panel &panel, Point origin, bool reduceMotion)
{
    // Stopped before the start point is read, or two motions would both set the origin and pull
    // the panel between them.
    stopBubbleSlides(panel);
    // A fade or fold stopped midway can leave the panel partly transparent, and the steps of the
    // slide do not touch alpha.
    panel.setAlpha(1);
    panel.orderFront();
    if (reduceMotion) {
        panel.setOrigin(origin);
        repositionTooltipOf(panel);
        return;
    }
    const Point from = panel.origin();
    auto *animation = new QVariantAnimation(&panel);
    animation->setObjectName(QLatin1String(bubbleSlideName));
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(bubbleSlideMilliseconds);
    animation->setEasingCurve(cubicBezierCurve(0.2, 1.0, 0.3, 1.0));
    QObject::connect(animation, &QVariantAnimation::valueChanged, &panel,
                     [&panel, from, origin](const QVariant &value) {
                         const double t = value.toDouble();
                         // The last step sets the target itself, free of rounding. From x 100 to
                         // 300, a t of 0.5 gives 200.
                         panel.setOrigin(t >= 1 ? origin
                                                : Point(from.x + (origin.x - from.x) * t,
                                                        from.y + (origin.y - from.y) * t));
                     });
    // An early stop emits no finished, so a slide cut short leaves the tooltip to the one that
    // replaces it.
    QObject::connect(animation, &QVariantAnimation::finished, &panel,
                     [&panel] { repositionTooltipOf(panel); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void stopBubbleSlides(QWidget &panel)
{
    // One stopped a moment ago lingers until its deletion.
    for (QVariantAnimation *earlier : panel.findChildren<QVariantAnimation *>(
             QLatin1String(bubbleSlideName), Qt::FindDirectChildrenOnly))
        earlier->stop();
    for (ScheduledTween *earlier : panel.findChildren<ScheduledTween *>(
             QLatin1String(bubbleFoldMotionName), Qt::FindDirectChildrenOnly)) {
        earlier->stop();
        // Slides delete themselves through DeleteWhenStopped; a tween stopped early is deleted
        // here.
        earlier->deleteLater();
    }
}

void SpringDock::slideIntoSlots(const QList<SpringColumnSlot> &slots)
{
    for (const SpringColumnSlot &slot : slots) {
        // The fan bubble's slot has no recordHome, and a home is still stored when the window is
        // gone.
        if (slot.recordHome)
            slot.recordHome(slot.origin);
        if (slot.window)
            slideBubblePanel(*slot.window, slot.origin);
    }
}

void standInSlotAtOnce(const SpringColumnSlot &slot)
{
    if (slot.recordHome)
        slot.recordHome(slot.origin);
    if (!slot.window)
        return;
    // A motion left running would carry the panel away from the slot on its next step.
    stopBubbleSlides(*slot.window);
    withBubblePanel(*slot.window, [&slot](auto &panel) {
        panel.setAlpha(1);
        panel.setOrigin(slot.origin);
        panel.orderFront();
    });
}

void SpringDock::slideBubblePanel(QWidget &panel, Point origin)
{
    const bool reduceMotion = room.flights.reduceMotion();
    withBubblePanel(panel, [&](auto &bubble) { slide(bubble, origin, reduceMotion); });
}
