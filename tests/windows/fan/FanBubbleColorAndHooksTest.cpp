/*
 * Checks how the fan bubble gets its colour, when it is repainted or redrawn, and how it gives way
 * to the Full Picture and comes back. The tests drive FanBubbleHost through preference changes and
 * direct calls, while FanStacks answers for the Spring and records what it is told. Fades run on
 * the fixture's scheduler, so a test has to advance time before it reads a final alpha or order
 * state.
 */
#include "FanBubbleFixture.h"
#include "FullPictureSteps.h"
#include "model/appearance/ColorMath.h"
#include "platform/time/SystemSleepMonitor.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/fan/FanBubbleHost.h"

namespace {

// Lets a test send the wake signal itself, without the machine going to sleep.
class FakeSleepMonitor final : public SystemSleepMonitor
{
public:
    bool isAvailable() const override { return true; }
    void wake() { Q_EMIT didWake(); }
};

using FanBubbleColorTest = FanBubbleFixture;

TEST_F(FanBubbleColorTest, TheViewTakesThePillColourExactlyElseTheTint)
{
    startFanManager();
    // The blanks and the hash sign are deliberate: the value has to give the same colour as the
    // bare six digits.
    setPreferences([](AppPreferences &p) { p.revealPillColorHex = QStringLiteral(" #12AB3C "); });
    FanBubbleView &view = shownBubble().bubbleView();
    EXPECT_EQ(view.currentAccent(), ColorMath::colorFromHex(QStringLiteral("12AB3C")));
    EXPECT_TRUE(view.exactAccent());

    // Five digits are no valid colour, so the view has to fall back to the tint.
    setPreferences([](AppPreferences &p) { p.revealPillColorHex = QStringLiteral("12AB3"); });
    desktop->room<FanBubbleHost>().applyFanBubbleColor();
    // The tint is toned for the theme; only a chosen pill colour is taken as it is.
    const Rgb tint = ColorMath::colorFromHex(desktop->room<FanBubbleHost>().fanBubbleTintColor());
    EXPECT_EQ(view.currentAccent(), view.theme().accentColor(tint));
    EXPECT_FALSE(view.exactAccent());
}

TEST_F(FanBubbleColorTest, OnlyAChangeOfAppearanceRepaintsTheBubbles)
{
    startFanManager();
    FanBubbleView &view = shownBubble().bubbleView();
    // Sets a known light appearance first, so that the later switch to dark is a real change. The
    // width that follows has no bearing on how a bubble looks.
    setPreferences([](AppPreferences &p) { p.isDarkMode = false; });
    setPreferences([](AppPreferences &p) { p.defaultWidth = 400; });
    EXPECT_EQ(stacks->reconfigures, 0);

    setPreferences([](AppPreferences &p) { p.isDarkMode = true; });
    EXPECT_EQ(stacks->reconfigures, 1);
    EXPECT_TRUE(view.theme().isDark);
    // Storing the same value again is no change, so the count stays at 1.
    setPreferences([](AppPreferences &p) { p.isDarkMode = true; });
    EXPECT_EQ(stacks->reconfigures, 1);
}

TEST_F(FanBubbleColorTest, AWakeDrawsARandomColourAgain)
{
    FakeSleepMonitor sleep;
    startFanManager();
    desktop->room<FanBubbleHost>().setFanBubbleWakeMonitor(&sleep);
    // Forced in with nothing holding it: the update a wake runs takes the bubble down, which
    // shows that the wake was heard.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = false; });
    desktop->room<FanBubbleHost>().updateFanBubble(true);
    sleep.wake();
    EXPECT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr)
        << "no random colour, nothing to redraw";

    // Now there is a random colour to draw again: random is on and no custom default colour is
    // set.
    setPreferences([](AppPreferences &p) {
        p.defaultColorRandom = true;
        p.customDefaultColorHex.reset();
    });
    // Forces the bubble in once more, so that its absence after the second wake is the work of
    // that wake.
    desktop->room<FanBubbleHost>().updateFanBubble(true);
    sleep.wake();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
}

using FanBubbleFullPictureTest = FanBubbleFixture;

TEST_F(FanBubbleFullPictureTest, ClosingTheFullPictureKeepsOnlyAWantedBubble)
{
    startFanManager();
    // Opened by hand, so that finding the fan closed afterwards shows that the call closed it.
    shownBubble().bubbleView().setFanOpen(true);
    desktop->room<FanBubbleHost>().fanBubbleClosedAfterFullPicture();
    ASSERT_NE(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel()->bubbleView().isFanOpen());

    // With the preference off nothing wants the bubble any more, so the same call now takes it
    // down.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = false; });
    desktop->room<FanBubbleHost>().fanBubbleClosedAfterFullPicture();
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel(), nullptr);
}

TEST_F(FanBubbleFullPictureTest, ACollapseHoldsTheBubbleAndHandsItToTheSpring)
{
    startFanManager();
    // With the preference off, the collapse is what holds the bubble.
    setPreferences([](AppPreferences &p) { p.alwaysShowFanBubble = false; });
    stacks->springFormed = true;
    stacks->includesFan = true;
    desktop->room<FanBubbleHost>().collapseFullPictureToFanBubble();
    EXPECT_TRUE(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse());
    // No Full Picture to fade out: the Spring receives the bubble at once.
    EXPECT_EQ(stacks->collapses, QList<bool>{true});
}

TEST_F(FanBubbleFullPictureTest, OpeningTheFullPictureFadesTheBubbleOutAndOrdersItOut)
{
    startFanManager();
    FanBubblePanel &panel = shownBubble();
    showFullPicture();
    desktop->room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
    finishFade();
    EXPECT_EQ(panel.alpha(), 0);
    EXPECT_FALSE(panel.isOrderedIn());

    // A parked bubble is the reveal's to show and hide.
    desktop->room<FanBubbleHost>().updateFanBubble(true);
    // Lets the forced fade-in end before the bubble is parked, so it is at full alpha when the
    // second fade-out is asked for and has to stay there.
    finishFade();
    stacks->parked = true;
    desktop->room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
    finishFade();
    EXPECT_EQ(panel.alpha(), 1);
}

TEST_F(FanBubbleFullPictureTest, ADismissalOvertakingTheFadeOutLeavesTheBubbleShown)
{
    startFanManager();
    FanBubblePanel &panel = shownBubble();
    showFullPicture();
    desktop->room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
    // Halfway through, the fade-out has not yet reached the step that orders the panel out.
    scheduler.advanceSeconds(FanBubbleHost::fanBubbleFadeSeconds / 2);
    // Dismissed straight away: the overview is still up while it fades.
    desktop->room<FanBubbleHost>().fullPictureWillDismiss();
    // Waits a whole fade plus a little, which also passes the moment when the overtaken fade-out
    // would have ended.
    finishFade();
    EXPECT_EQ(panel.alpha(), 1);
    EXPECT_TRUE(panel.isOrderedIn()) << "the fade-out's order-out was overtaken";
}

TEST_F(FanBubbleFullPictureTest, AFadeOutOfATakenDownBubbleLeavesTheNextOneShown)
{
    startFanManager();
    shownBubble();
    showFullPicture();
    desktop->room<FanBubbleHost>().fadeOutFanBubbleForFullPicture();
    // Takes the bubble down while its fade-out is still running, so that fade's end is still to
    // come when the next panel appears.
    desktop->room<FanBubbleHost>().hideFanBubble();
    // Forced in again while the overview is still up, before the old panel is gone.
    desktop->room<FanBubbleHost>().updateFanBubble(true);
    FanBubblePanel *next = desktop->room<FanBubbleHost>().fanBubblePanel();
    ASSERT_NE(next, nullptr);
    // Runs past the end of both the old panel's fade-out and the new one's fade-in. An order-out
    // that looked up the current panel when it ran would hit the new one here.
    finishFade();
    EXPECT_TRUE(next->isOrderedIn()) << "the old panel's fade-out ordered out the new one";
    EXPECT_EQ(next->alpha(), 1);
}

} // namespace
