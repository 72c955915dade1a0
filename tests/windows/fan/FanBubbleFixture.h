#pragma once

#include "../WindowsFixture.h"
#include "TestShell.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"

#include <QtCore/QHash>
#include <functional>

// The Spring and the bubbles as the fan bubble asks them: each answer is what the test sets,
// and what the manager tells them is recorded.
class FanStacks final : public StackServices, public SpringServices
{
public:
    SpringServices &spring() override { return *this; }
    bool isSpringFormed() const override { return springFormed; }
    bool springIncludesFan() const override { return includesFan; }
    bool isFanParkedForReveal() const override { return parked; }
    void dockFanInSpring() override { ++docks; }
    bool fanBubbleMovedInSpring() override { return springFormed; }
    void receiveFanCollapse(bool springIncludedFan) override
    {
        collapses.append(springIncludedFan);
    }
    void fanRevealCornerMoved(Point origin) override { revealCorners.append(origin); }
    Point clampDraggedFanBubble(Point wanted, Point current) const override
    {
        clampAsked = {wanted, current};
        return {wanted.x, std::max(wanted.y, 9.0)};
    }
    void reconfigureBubbleViews() override { ++reconfigures; }
    void syncFanRevealWithPreferences() override
    {
        if (onSyncFanReveal)
            onSyncFanReveal();
    }
    void setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin) override
    {
        if (origin)
            displacedHomes.insert(panel, *origin);
        else
            displacedHomes.remove(panel);
    }

    bool springFormed = false;
    bool includesFan = false;
    bool parked = false;
    int docks = 0;
    int reconfigures = 0;
    QList<bool> collapses;
    QList<Point> revealCorners;
    mutable std::optional<std::pair<Point, Point>> clampAsked;
    // What the reveal does when the manager hands it the shown bubble.
    std::function<void()> onSyncFanReveal;
    QHash<const void *, Point> displacedHomes;
};

// A tour that is on its Spring mouseover step while the test says so.
class FanTour final : public OnboardingTour
{
public:
    bool isActive() const override { return onSpringMouseoverStep; }
    void start() override {}
    void stop() override {}
    bool consumeFanBubbleTap() override
    {
        if (!onSpringMouseoverStep)
            return false;
        ++advances;
        return true;
    }

    bool onSpringMouseoverStep = false;
    int advances = 0;
};

// A window manager whose stacks are FanStacks, with the Full Picture's toggle counted and its
// presence set by the test; the launch is left to the test.
class FanBubbleFixture : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        AccessibilitySettings::setReduceMotion(false);
        adjustShell = [this](TestShell &shell) {
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                auto made = std::make_unique<FanStacks>();
                stacks = made.get();
                return made;
            };
            shell.launch.onboardingTour = &tour;
        };
    }

    TestDesktop &startFanManager()
    {
        TestDesktop &made = startDesktop(false);
        made.stack();
        setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = true; });
        return made;
    }

    void setPreferences(const std::function<void(AppPreferences &)> &change)
    {
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }

    FanBubblePanel &shownBubble()
    {
        desktop->room<FanBubbleHost>().updateFanBubble(false);
        EXPECT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
        finishFade();
        return *desktop->room<FanBubbleHost>().fanBubblePanel();
    }

    // A fade's last frame comes at the first display frame after its duration.
    void finishFade() { scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds + 0.05); }

    static void expectNear(Point actual, Point expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-9);
        EXPECT_NEAR(actual.y, expected.y, 1e-9);
    }

    FanStacks *stacks = nullptr;
    FanTour tour;
};
