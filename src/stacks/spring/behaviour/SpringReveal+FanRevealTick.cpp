/*
 * Polls the pointer to switch the fan bubble between standing at its corner and hiding behind the
 * edge pills. A tick with the bubble shown keeps it, moves it to another display or hides it; a
 * tick with the bubble hidden lets the pills glow and reveals the bubble on intent. The state
 * lives in room.spring, where the corner origin must be set before a reveal, since showing reads
 * it. Showing and hiding each raise the presentation's generation, which cuts off fades and
 * landings begun under an earlier one.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/fan/FanRevealPointer.h"
#include "model/stacks/EdgeRevealPointer.h"
#include "model/values/TimingCurves.h"
#include "platform/desktop/ScreenChangeWatch.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtCore/QVariantAnimation>
#include <functional>

namespace {

constexpr int fanRevealFadeMilliseconds = 160;

using FanRevealPhase = SpringRevealPresentationState::Phase;

// The bubble's tooltip frame grown by its slop, while the tooltip shows for this bubble.
std::optional<Rect> fanRevealTooltipFrame(const FanBubblePanel &panel)
{
    // The controller is shared, so its owner is compared: a tooltip showing for another view must
    // not count as part of this bubble.
    const BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    const BubbleTipPanel *tip = tooltip.panel();
    if (tooltip.owner() != &panel.bubbleView() || !tip || !tip->isVisible())
        return std::nullopt;
    return ScreenSpace::fromQt(QRectF(tip->geometry()))
        .insetBy(-BubbleTooltipController::tooltipSlopX, -BubbleTooltipController::tooltipSlopY);
}

// Eases the panel's alpha to `to` over the reveal's fade, at once under Reduce Motion. Frames
// and the landing apply only while the panel is still the fan bubble's and the presentation is
// still at `generation`: a later reveal or hide silences this one.
void fadeFanRevealPanel(SpringReveal &controller, FanBubblePanel &panel, double to,
                        quint64 generation, std::function<void()> landed = {})
{
    // A destroyed controller or panel reads as null here, so the room is reached only after both
    // tests. Comparing the panel as well catches a fan bubble that was replaced while the old
    // panel still exists.
    const auto isCurrent = [controller = QPointer(&controller), panel = QPointer(&panel),
                            generation] {
        return controller && panel &&
               controller->room.windows.fanBubbleWindows().fanBubblePanel() == panel &&
               controller->room.spring.fanRevealPresentation.generation == generation;
    };
    const auto land = [isCurrent, panel = QPointer(&panel), to, landed = std::move(landed)] {
        if (!isCurrent())
            return;
        panel->setAlpha(to);
        if (landed)
            landed();
    };
    // The landing runs before this function returns, so callers must have set the phase and the
    // generation beforehand.
    if (controller.room.flights.reduceMotion()) {
        land();
        return;
    }
    auto *animation = new QVariantAnimation(&panel);
    // Starting from the present alpha lets a reversal carry on without a jump: a hide called at
    // alpha 0.4 eases from 0.4 to 0, still over the full duration.
    animation->setStartValue(panel.alpha());
    animation->setEndValue(to);
    animation->setDuration(fanRevealFadeMilliseconds);
    animation->setEasingCurve(easeOutCurve());
    // The panel is the context object of this connection, so Qt drops it together with the panel
    // and the raw pointer is not used after that.
    QObject::connect(animation, &QVariantAnimation::valueChanged, &panel,
                     [isCurrent, panel = &panel](const QVariant &alpha) {
                         if (isCurrent())
                             panel->setAlpha(alpha.toDouble());
                     });
    QObject::connect(animation, &QVariantAnimation::finished, &panel, land);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void SpringReveal::startFanRevealMonitoring()
{
    // A second start would otherwise overwrite the stored connection, and the earlier one could no
    // longer be cut by a stop.
    stopFanRevealMonitoring();
    EdgeRevealPoll::scheduleTick(*this, room.spring.fanRevealTimer, EdgeRevealPointer::pollInterval,
                                 &SpringReveal::fanRevealTick);
    room.spring.fanRevealScreenObserver =
        connect(&EdgeRevealPoll::screenWatch(*this), &ScreenChangeWatch::screensChanged, this,
                &SpringReveal::fanRevealScreensDidChange);
}

void SpringReveal::stopFanRevealMonitoring()
{
    room.spring.fanRevealTimer.cancel();
    room.spring.fanRevealTimer = {};
    // The exchange leaves an empty connection behind, so a repeated stop finds nothing to
    // disconnect and does no harm.
    disconnect(std::exchange(room.spring.fanRevealScreenObserver, {}));
}

void SpringReveal::fanRevealTick()
{
    const FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    // A formed Spring also resets the reveal's state; with the mode off or the panel gone, only
    // the polling ends.
    if (!room.spring.fanRevealOnHover || !panel || room.registry.stackBubbles().isSpringFormed()) {
        if (room.registry.stackBubbles().isSpringFormed())
            resetFanReveal();
        stopFanRevealMonitoring();
        return;
    }
    const QList<SpringRevealSpot> &spots = room.spring.fanRevealSpots;
    EdgeRevealPoll::placePills(room.spring.fanRevealHintPanels, spots);
    const Point pointer = room.windows.pointerLocation();
    const double now = room.registry.mediaTime();

    if (room.spring.fanRevealedByHover) {
        // An open menu counts as use wherever the pointer is. The distance is forgotten, so the
        // first tick after the menu closes does not compare with one measured before it opened.
        if (room.bubbles.bubbleMenuTracking) {
            room.spring.fanRevealLastEngagedAt = now;
            room.spring.fanRevealCursorDistance.reset();
            return;
        }
        // Intent at another display's pill takes the bubble there.
        const std::optional<Rect> current = fanRevealCurrentScreenFrame();
        const std::optional<SpringRevealSpot> elsewhere =
            EdgeRevealPointer::triggeredSpot(spots, pointer, current);
        // The gate is updated first, even without a spot, so that it learns when the pointer has
        // left. With the operands swapped, short-circuiting would skip those updates.
        if (room.spring.fanRevealIntentGate.update(elsewhere.has_value(), pointer, now) &&
            elsewhere) {
            moveRevealedFanToSpot(*elsewhere);
            return;
        }
        const bool engaged = FanRevealPointer::engages(pointer, panel->frame(),
                                                       fanRevealTooltipFrame(*panel), spots);
        const double distance = EdgeRevealPointer::distance(pointer, panel->frame());
        // Yields the distance of the tick before and stores this one. It is empty on the first
        // tick after a reveal, a move or a menu.
        const std::optional<double> previous =
            std::exchange(room.spring.fanRevealCursorDistance, distance);
        // With the last engagement at 10.0 and a hideDelay of d, the hide comes on the first tick
        // at or after 10.0 + d. Moving towards the bubble restarts that wait just as touching it
        // does.
        if (engaged || FanRevealPointer::approaches(previous, distance))
            room.spring.fanRevealLastEngagedAt = now;
        else if (now - room.spring.fanRevealLastEngagedAt >= FanRevealPointer::hideDelay)
            setFanRevealedByHover(false);
        return;
    }

    // Far from every pill nothing can glow or reveal soon: the poll slows down.
    const bool near = EdgeRevealPoll::glowPills(room.spring.fanRevealHintPanels, spots, pointer);
    // Slowing down does not end the tick: the trigger test below still runs with the pointer read
    // above.
    if (!near && room.spring.fanRevealTimer.isPending())
        EdgeRevealPoll::slowDown(*this, room.spring.fanRevealTimer, &SpringReveal::fanRevealTick);
    const std::optional<SpringRevealSpot> target = EdgeRevealPointer::triggeredSpot(spots, pointer);
    if (room.spring.fanRevealIntentGate.update(target.has_value(), pointer, now) && target)
        revealFanAtSpot(*target);
}

void SpringReveal::setFanRevealedByHover(bool revealed)
{
    FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!panel)
        return;
    room.spring.fanRevealedByHover = revealed;
    SpringRevealPresentationState &presentation = room.spring.fanRevealPresentation;
    if (revealed) {
        // A reveal counts as engagement. With the old time left in place, the next tick could find
        // the delay long past and hide the bubble again.
        room.spring.fanRevealLastEngagedAt = room.registry.mediaTime();
        room.spring.fanRevealCursorDistance.reset();
        ++presentation.generation;
        presentation.phase = FanRevealPhase::Spring;
        room.spring.fanRevealIntentGate.reset();
        panel->setOrigin(room.spring.fanRevealCornerOrigin);
        updateFanRevealPillVisibility(false);
        panel->setIgnoresMouseEvents(false);
        panel->orderFront();
        fadeFanRevealPanel(*this, *panel, 1, presentation.generation);
        return;
    }
    ++presentation.generation;
    presentation.phase = FanRevealPhase::HandingOffToPill;
    room.spring.fanRevealIntentGate.reset();
    panel->bubbleView().resetHoverState();
    // The hide does not order the panel out, so at alpha 0 it would still take clicks meant for
    // what lies beneath it.
    panel->setIgnoresMouseEvents(true);
    const quint64 generation = presentation.generation;
    // The fade calls this only after checking that the controller still exists, which is why
    // capturing it raw is enough.
    fadeFanRevealPanel(*this, *panel, 0, generation,
                       [this, generation] { finishFanHandOffToPill(generation); });
}

void SpringReveal::revealFanAtSpot(const SpringRevealSpot &spot)
{
    // The bubble's corner is on another display: the bubble goes there and remembers it.
    if (!EdgeRevealPointer::cornerIsOnSpotDisplay(spot, room.spring.fanRevealCornerOrigin,
                                                  EdgeRevealPoll::screenFrames(*this))) {
        room.spring.fanRevealCornerOrigin = spot.corner;
        room.windows.fanBubbleWindows().storeFanBubbleOrigin(spot.corner);
    }
    // Comes last because it places the panel at fanRevealCornerOrigin, which may have just
    // changed.
    setFanRevealedByHover(true);
}

// Takes a shown bubble straight to another display without a hide in between. The generation stays
// as it is, so a fade-in still running carries on at the new corner.
void SpringReveal::moveRevealedFanToSpot(const SpringRevealSpot &spot)
{
    FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!room.spring.fanRevealOnHover || !room.spring.fanRevealedByHover || !panel)
        return;
    if (fanRevealCurrentScreenFrame() == spot.screenFrame)
        return;
    room.spring.fanRevealCornerOrigin = spot.corner;
    room.windows.fanBubbleWindows().storeFanBubbleOrigin(spot.corner);
    panel->bubbleView().resetHoverState();
    panel->setOrigin(spot.corner);
    panel->orderFront();
    room.spring.fanRevealLastEngagedAt = room.registry.mediaTime();
    // The panel has jumped, so a distance to its old place says nothing about whether the pointer
    // is approaching.
    room.spring.fanRevealCursorDistance.reset();
    room.spring.fanRevealIntentGate.reset();
    updateFanRevealPillVisibility(false);
    room.windows.fanBubbleWindows().layoutFanBubble();
}

// The end of a hide: the pills come back unless something has moved the reveal on since.
void SpringReveal::finishFanHandOffToPill(quint64 generation)
{
    const SpringRevealPresentationState &presentation = room.spring.fanRevealPresentation;
    if (!room.windows.fanBubbleWindows().fanBubblePanel() || !room.spring.fanRevealOnHover ||
        room.spring.fanRevealedByHover || presentation.phase != FanRevealPhase::HandingOffToPill ||
        presentation.generation != generation)
        return;
    room.spring.fanRevealPresentation.phase = FanRevealPhase::Pill;
    updateFanRevealPillVisibility(true);
}
