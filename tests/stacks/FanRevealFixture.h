#pragma once

#include "StacksFixture.h"
#include "platform/desktop/VirtualDesktops.h"
#include "stacks/spring/SpringController.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtCore/QPointer>

// The real window manager, except that the fan bubble's panel is one the test lends, and the
// origins the stacks ask it to store are noted before it stores them.
class FanRevealWindows final : public NoteWindowManager
{
public:
    using NoteWindowManager::NoteWindowManager;

    FanBubblePanel *fanBubblePanel() const override { return lentPanel; }
    void storeFanBubbleOrigin(Point origin) override
    {
        storedOrigins.append(origin);
        NoteWindowManager::storeFanBubbleOrigin(origin);
    }

    QPointer<FanBubblePanel> lentPanel;
    QList<Point> storedOrigins;
};

// The fan edge reveal on the real controller over two displays side by side, L (the main one,
// a 25-point panel at its top) and R, with the pointer lent and the ticks run by the manual
// clock. Reduce Motion is off unless a test turns it on.
class FanRevealFixture : public StacksFixture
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
        StacksFixture::SetUp();
        makeManager = [](NoteStore &store, Scheduler &scheduler, UserDefaults &defaults,
                         NoteWindowManager::Shell shell) {
            return std::make_unique<FanRevealWindows>(store, scheduler, defaults,
                                                      std::move(shell));
        };
        screens = ScreenLayout{{leftDisplay, rightDisplay}, 0, farAway};
        startStacks();
        controller().flights.reduceMotion = [this] { return reduceMotion; };
    }

    void TearDown() override
    {
        BubbleTooltipController::shared().hide();
        delete springAnchor.data();
        delete fanWindows().lentPanel.data();
        StacksFixture::TearDown();
    }

    FanRevealWindows &fanWindows() { return static_cast<FanRevealWindows &>(*manager); }

    // The fan bubble shown at `origin`, as the window manager leaves it before the reveal; it
    // replaces the one lent before.
    FanBubblePanel &lendPanel(Point origin)
    {
        delete fanWindows().lentPanel.data();
        auto *panel = new FanBubblePanel({}, {}, scheduler, VirtualDesktops::system());
        panel->setOrigin(origin);
        panel->setAlpha(1);
        panel->orderFront();
        fanWindows().lentPanel = panel;
        return *panel;
    }

    FanBubblePanel &panel() { return *fanWindows().lentPanel; }

    // Parked on L's right: the bubble stands on L's right half before the reveal starts.
    FanBubblePanel &parkOnTheRight()
    {
        FanBubblePanel &lent = lendPanel({1000, 300});
        controller().enableFanReveal();
        return lent;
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

    RevealPhase phase()
    {
        return controller().spring.fanRevealPresentation.phase;
    }
    quint64 generation() { return controller().spring.fanRevealPresentation.generation; }
    bool revealed() { return controller().spring.fanRevealedByHover; }

    bool reduceMotion = false;
    QPointer<FanBubblePanel> springAnchor;
};
