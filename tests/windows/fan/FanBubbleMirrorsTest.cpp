#include "FanBubbleFixture.h"
#include "FullPictureSteps.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"

namespace {

// The bubble at (250, 100) of a display whose visible frame is 1067.2 by 567.2, and a second
// display of 2067.2 by 1067.2 at (1440, 0).
class FanBubbleMirrorsTest : public FanBubbleFixture
{
protected:
    void SetUp() override
    {
        FanBubbleFixture::SetUp();
        const Rect own(0, 0, 1067.2, 567.2);
        const Rect other(1440, 0, 2067.2, 1067.2);
        screens = {{{own, own, QStringLiteral("1")}, {other, other, QStringLiteral("2")}},
                   0,
                   Point(10, 10)};
        startFanManager();
        setPreferences([](AppPreferences &p) { p.setFanBubbleOrigin(Point{250, 100}); });
    }
};

TEST_F(FanBubbleMirrorsTest, EachOtherDisplayShowsOneAtTheSameRelativePlace)
{
    // Fading in already counts: the mirrors come with the bubble.
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels().size(), 1);
    FanBubblePanel *mirror = desktop->room<FanBubbleHost>().fanMirrorPanels().first();
    expectNear(mirror->origin(), {1940, 200});
    EXPECT_TRUE(mirror->isOrderedIn());

    // Read-only: it stays put when dragged, and a tap always toggles the Full Picture.
    FanBubbleView::Callbacks &callbacks = mirror->bubbleView().callbacks();
    EXPECT_EQ(callbacks.clampDragOrigin({1700, 500}), mirror->origin());
    tour.onSpringMouseoverStep = true;
    callbacks.onTap();
    EXPECT_EQ(int(fullPictureCommandTaken()), 1);
    EXPECT_EQ(tour.advances, 0);

    // A display reporting the bubble's own number gets none; a third display one more, the
    // first mirror kept.
    screens.screens.append({Rect(0, 600, 800, 600), Rect(0, 600, 800, 600), QStringLiteral("1")});
    screens.screens.append({Rect(-800, 0, 800, 600), Rect(-800, 0, 800, 600), QStringLiteral("3")});
    desktop->room<FanBubbleHost>().layoutFanBubble();
    ASSERT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels().size(), 2);
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels().first(), mirror);
    screens.screens.removeLast();
    desktop->room<FanBubbleHost>().layoutFanBubble();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels(), QList<FanBubblePanel *>{mirror});
}

TEST_F(FanBubbleMirrorsTest, NoneWhileAnythingElseHasTheBubble)
{
    FanBubblePanel &panel = shownBubble();
    ASSERT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels().size(), 1);
    const struct
    {
        const char *what;
        std::function<void(bool)> set;
    } conditions[] = {
        {"the Full Picture is up",
         [this](bool on) {
             if (on)
                 return showFullPicture();
             // The bubble fades back in once it has gone.
             closeFullPicture();
             finishFade();
         }},
        {"a Spring is formed", [this](bool on) { stacks->springFormed = on; }},
        {"the bubble is parked", [this](bool on) { stacks->parked = on; }},
        {"the bubble is at alpha 0.4", [&panel](bool on) { panel.setAlpha(on ? 0.4 : 1); }},
        {"the bubble is ordered out", [&panel](bool on) { on ? panel.orderOut() : panel.orderFront(); }},
        {"Always Show Bubble is off",
         [this](bool on) { setPreferences([on](AppPreferences &p) { p.alwaysShowFanBubble = !on; }); }},
    };
    for (const auto &condition : conditions) {
        condition.set(true);
        desktop->room<FanBubbleHost>().layoutFanBubble();
        EXPECT_TRUE(desktop->room<FanBubbleHost>().fanMirrorPanels().isEmpty()) << condition.what;
        condition.set(false);
        desktop->room<FanBubbleHost>().layoutFanBubble();
        EXPECT_EQ(desktop->room<FanBubbleHost>().fanMirrorPanels().size(), 1)
            << "after " << condition.what;
    }
    desktop->room<FanBubbleHost>().hideFanBubble();
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanMirrorPanels().isEmpty());
}

TEST_F(FanBubbleMirrorsTest, WhileTheFullPictureIsUpAnUnforcedBubbleStaysUnseen)
{
    showFullPicture();
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    finishFade();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 0);
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanMirrorPanels().isEmpty());

    // Its dismissal begins: the fan no longer shows as open and the bubble is forced in.
    desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().setFanOpen(true);
    desktop->room<FanBubbleHost>().fullPictureWillDismiss();
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().isFanOpen());
    finishFade();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->alpha(), 1);
}

} // namespace
