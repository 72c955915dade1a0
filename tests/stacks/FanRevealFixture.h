#pragma once

#include "StackFanBubbleFixture.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/popovers/BubbleTooltipController.h"
#include "windows/services/SpringServices.h"

#include <QtCore/QPointer>

// The fan edge reveal on the real controller and the window manager's own fan bubble, launched
// with the Spring on, over two displays side by side, L (the main one, a 25-point panel at its
// top) and R, with the pointer lent and the ticks run by the manual clock. Reduce Motion is off
// unless a test turns it on.
class FanRevealFixture : public StackFanBubbleFixture
{
protected:
    using RevealPhase = SpringRevealPresentationState::Phase;

    static inline const ScreenInfo leftDisplay{
        {0, 0, 1440, 900}, {0, 0, 1440, 875}, QStringLiteral("L")};
    static inline const ScreenInfo rightDisplay{
        {1440, 0, 1920, 1080}, {1440, 0, 1920, 1055}, QStringLiteral("R")};
    // Further than 260 points from every pill.
    static constexpr Point farAway{700, 500};

    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, farAway};
        launchWithFanBubble([](AppPreferences &preferences) { preferences.springEnabled = true; });
        setFlightsReduceMotion([this] { return reduceMotion; });
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        delete springAnchor.data();
        StackFanBubbleFixture::TearDown();
    }

    // The manager's fan bubble shown at `origin`, as the manager leaves it before the reveal:
    // whole, taking clicks, the reveal not started.
    FanBubblePanel &shownAt(Point origin)
    {
        if (!fan)
            showFanBubble();
        springServices().resetFanReveal();
        fan->setOrigin(origin);
        fan->setIgnoresMouseEvents(false);
        fan->setAlpha(1);
        fan->orderFront();
        return *fan;
    }

    FanBubblePanel &panel() { return *fan; }

    // Parked on L's right: the bubble stands on L's right half before the reveal starts.
    FanBubblePanel &parkOnTheRight()
    {
        FanBubblePanel &bubble = shownAt({1000, 300});
        controller().springReveal().enableFanReveal();
        return bubble;
    }

    void formSpring()
    {
        springAnchor = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        controller().springState().panel = springAnchor;
    }

    void pointAt(Point point) { screens.pointer = point; }
    // Lets `count` poll intervals pass, each running the tick once.
    void ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            scheduler.advanceSeconds(0.03);
    }
    // The pointer rests there long enough for its intent to show.
    void restAt(Point point)
    {
        pointAt(point);
        ticks(4);
    }

    const SpringRevealSpot &spot(int index) { return controller().spring.fanRevealSpots.at(index); }
    static Point centreOf(const Rect &rect) { return {rect.midX(), rect.midY()}; }

    RevealPhase phase() { return controller().spring.fanRevealPresentation.phase; }
    quint64 generation() { return controller().spring.fanRevealPresentation.generation; }
    bool revealed() { return controller().spring.fanRevealedByHover; }

    bool reduceMotion = false;
    QPointer<FanBubblePanel> springAnchor;
};
