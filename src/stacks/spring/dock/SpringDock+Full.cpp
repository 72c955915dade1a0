#include "stacks/spring/dock/SpringDock.h"

#include "platform/input/PointerButtons.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <cmath>
#include <numbers>

// A Spring that cannot take one more bubble says so and shakes its anchor and column sideways.

namespace {

constexpr double shakeSeconds = 0.45;
constexpr double shakeAmplitude = 8;
constexpr double shakeWaves = 6.5;

// A panel of the shake and where it stood when the shake began; the panel may go meanwhile.
struct ShakenPanel
{
    QPointer<QWidget> alive;
    SpringColumnPanel panel;
    Point origin;

    void moveBy(double dx) const
    {
        if (alive)
            panel.setOrigin({origin.x + dx, origin.y});
    }
};

// Dies away over the shake, waving 6.5 times a second.
double shakeOffset(double elapsed)
{
    return shakeAmplitude * std::sin(elapsed * 2 * std::numbers::pi * shakeWaves) *
           (1 - elapsed / shakeSeconds);
}

} // namespace

void SpringDock::signalSpringFull()
{
    SpringController &spring = room.registry.springState();
    room.registry.announceForAccessibility(tr("Spring is full"), std::nullopt);
    if (spring.revealOnHover && !spring.isRevealedByHover) {
        room.registry.springReveal().setSpringRevealedByHover(true);
        if (spring.isCollapsed && spring.panel)
            spring.panel->bubbleView().setCaret(false, false);
    }
    const bool dragging = spring.dragTicker && spring.dragTicker->isRunning();
    if (spring.shakeActive || room.flights.reduceMotion() || spring.flourishActive || dragging ||
        !spring.panel)
        return;

    QPointer<FanBubblePanel> anchor = spring.panel;
    QList<ShakenPanel> shaken{{anchor.data(), SpringColumnPanel(*anchor), anchor->origin()}};
    if (!spring.isCollapsed) {
        for (const SpringColumnPanel &panel : springColumnPanels()) {
            if (panel.window().isVisible())
                shaken.append({&panel.window(), panel, panel.origin()});
        }
    }
    spring.shakeActive = true;
    if (!spring.shakeTicker)
        spring.shakeTicker.emplace(this);
    PointerButtons &buttons = springShakeButtons ? *springShakeButtons : PointerButtons::system();
    spring.shakeTicker->start(room.windows.scheduler(), [this, anchor, shaken, &buttons](int tick) {
        SpringController &spring = room.registry.springState();
        if (!anchor || anchor != spring.panel) {
            // The Spring this shake belonged to is gone or formed anew: the shake ends with it,
            // or no later "Spring is full" would ever shake again.
            if (anchor)
                shaken.constFirst().moveBy(0);
            spring.shakeActive = false;
            return false;
        }
        if (buttons.primaryButtonPressed()) {
            spring.shakeActive = false;
            return false;
        }
        const double elapsed = FrameTicker::elapsedSeconds(tick);
        const bool done = elapsed >= shakeSeconds;
        const double dx = done ? 0 : shakeOffset(elapsed);
        for (const ShakenPanel &panel : shaken)
            panel.moveBy(dx);
        if (done)
            spring.shakeActive = false;
        return !done;
    });
}
