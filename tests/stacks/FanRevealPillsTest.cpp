/*
 * Checks the edge pills that stand in for the fan bubble while it is parked, one for each
 * display's spot. Tests write the reveal's state straight into the Spring registry and then call a
 * sync, a visibility update, a colour refresh or a removal, because changing the state does not
 * touch the pill windows by itself. A sync creates, reuses or drops pills to match the spots and
 * colours them; a visibility update only shows or hides those that exist. Dropped pills may
 * outlive their place in the registry for a while, so the tests watch them through guarded
 * pointers.
 */
#include "StackFanBubbleFixture.h"
#include "TestSupport.h"
#include "model/appearance/ColorMath.h"
#include "model/bubbles/StackBarTheme.h"
#include "stacks/StackController.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

// The pills of the fan edge reveal: one per display, coloured, shown and faded by the reveal's
// state, pressed by assistive tools.
namespace {

using Phase = SpringRevealPresentationState::Phase;

// The displays share the edge at x 1440, so the second one's left-side spot begins right where the
// first one ends.
const ScreenInfo firstDisplay{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 875), QStringLiteral("1")};
const ScreenInfo secondDisplay{Rect(1440, 0, 1920, 1080), Rect(1440, 0, 1920, 1080),
                               QStringLiteral("2")};

// A left-side spot: the corner inside the display's bottom-left, the pill on its left edge.
SpringRevealSpot spotOn(const ScreenInfo &display)
{
    // For the first display the corner is (10, 10), the narrow rectangle is 5 by 34 at (5, 8.1),
    // and the wider one is 18 by 54 at (0, -1.9), reaching 10 points past the narrow one above and
    // below.
    const Point corner(display.frame.minX() + 10, display.frame.minY() + 10);
    return {corner, Rect(display.frame.minX() + 5, corner.y - 1.9, 5, 34),
            Rect(display.frame.minX(), corner.y - 11.9, 18, 54), display.frame};
}

bool shownWhole(const SpringRevealHintPanel *pill)
{
    // Allows for an alpha just short of 1 at the end of a fade. A missing pill is neither whole
    // nor hidden.
    return pill && pill->isVisible() && pill->alpha() >= 0.99;
}

bool hidden(const SpringRevealHintPanel *pill)
{
    return pill && !pill->isVisible();
}

} // namespace

class FanRevealPillsTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        // The displays are in place before start() launches the bubble on them.
        screens.screens = {firstDisplay, secondDisplay};
    }

    void start(const std::function<void(AppPreferences &)> &adjust = {})
    {
        // The bubble stands at the first display's corner, which makes that display the one whose
        // pill gives way when the bubble is revealed.
        startWithFanBubble(spotOn(firstDisplay).corner, adjust);
    }

    // The bubble parked for the reveal with a spot per display, in `phase`.
    void park(const QList<ScreenInfo> &displays, Phase phase = Phase::Pill, bool revealed = false)
    {
        // Changes state only; pills react at the next sync or visibility update. It also switches
        // the reveal on, so a test that needs it off must do that after this call.
        StackSpringRegistry &spring = controller().spring;
        spring.fanRevealOnHover = true;
        spring.fanRevealedByHover = revealed;
        spring.fanRevealPresentation.phase = phase;
        // Spots are replaced, not added to, so a test can park again with fewer displays.
        spring.fanRevealSpots.clear();
        for (const ScreenInfo &display : displays)
            spring.fanRevealSpots.append(spotOn(display));
    }

    QList<SpringRevealHintPanel *> pills()
    {
        // A snapshot in the registry's order, with null for a pill already deleted. It has to be
        // fetched again after a call that adds or drops pills.
        QList<SpringRevealHintPanel *> found;
        for (const QPointer<SpringRevealHintPanel> &pill : controller().spring.fanRevealHintPanels)
            found.append(pill.data());
        return found;
    }

    void setReduceMotion(bool on)
    {
        setFlightsReduceMotion([on] { return on; });
    }
};

TEST_F(FanRevealPillsTest, ARevealedBubbleHidesOnlyThePillOfItsOwnDisplay)
{
    start();
    park({firstDisplay, secondDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    EXPECT_TRUE(shownWhole(pills()[0]));
    EXPECT_TRUE(shownWhole(pills()[1]));

    // Once by the visibility update a reveal makes, once by a full sync while revealed.
    setReduceMotion(true);
    // Reduce Motion was turned on just before, so the pill is expected to be gone directly after
    // the update, without waiting for a fade.
    park({firstDisplay, secondDisplay}, Phase::Spring, true);
    controller().springReveal().updateFanRevealPillVisibility(false);
    EXPECT_TRUE(hidden(pills()[0]));
    EXPECT_TRUE(shownWhole(pills()[1]));

    // Takes the second pill away by hand, so the sync has to bring it back. Otherwise the last
    // check would pass even if the sync did nothing.
    pills()[1]->orderOut();
    springServices().syncFanRevealHintPanels();
    EXPECT_TRUE(hidden(pills()[0]));
    EXPECT_TRUE(shownWhole(pills()[1]));
}

TEST_F(FanRevealPillsTest, NoPillShowsWhileTheBubbleFadesOutAndAllFadeInOnceItHasGone)
{
    start();
    setReduceMotion(false);
    park({firstDisplay, secondDisplay}, Phase::HandingOffToPill);
    // The pills are created during the hand-off but kept out of sight, ready for the fade that
    // follows.
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    EXPECT_TRUE(hidden(pills()[0]));
    EXPECT_TRUE(hidden(pills()[1]));
    // Pills not allowed by the caller stay away even in the pill phase.
    controller().spring.fanRevealPresentation.phase = Phase::Pill;
    controller().springReveal().updateFanRevealPillVisibility(false);
    EXPECT_TRUE(hidden(pills()[0]));

    // The hide completes.
    controller().springReveal().updateFanRevealPillVisibility(true);
    // Both are on screen but not yet whole, which tells a running fade from a sudden appearance.
    for (const SpringRevealHintPanel *pill : pills()) {
        EXPECT_TRUE(pill->isVisible());
        EXPECT_LT(pill->alpha(), 0.99);
    }
    EXPECT_TRUE(
        processEventsUntil([this] { return shownWhole(pills()[0]) && shownWhole(pills()[1]); }));

    // A pill already whole stays so; with Reduce Motion a returning one is whole at once.
    setReduceMotion(true);
    // Only the second pill is removed, so one update covers both cases: the first must keep its
    // full alpha and the second must reach it without a fade.
    pills()[1]->orderOut();
    controller().springReveal().updateFanRevealPillVisibility(true);
    EXPECT_TRUE(shownWhole(pills()[0]));
    EXPECT_TRUE(shownWhole(pills()[1]));
}

TEST_F(FanRevealPillsTest, ACustomColourIsUsedAsItIsAndAnyOtherTextGivesTheTunedTint)
{
    start();
    park({firstDisplay});
    const Rgb custom = ColorMath::colorFromHex(u"12AB3C");
    for (const bool dark : {false, true}) {
        // The first text is a complete colour with its hash sign; the second has five digits and
        // is no valid colour, so it must fall back to the tint.
        for (const QString &hex : {QStringLiteral("#12AB3C"), QStringLiteral("12AB3")}) {
            SCOPED_TRACE(testing::Message() << hex.toStdString() << (dark ? " dark" : " light"));
            AppPreferences preferences = store->preferences();
            preferences.revealPillColorHex = hex;
            preferences.isDarkMode = dark;
            store->setPreferences(preferences);
            springServices().syncFanRevealHintPanels();
            ASSERT_EQ(pills().size(), 1);
            const Rgb accent = pills()[0]->hintView().accent();
            // Length tells the two texts apart: 7 characters for the custom colour, 5 for the
            // incomplete one. The custom colour must come through unchanged in dark mode too.
            if (hex.size() == 7) {
                EXPECT_EQ(accent, custom);
                continue;
            }
            // Read after the preferences are stored, so the expected tint belongs to the same mode
            // as the pill's.
            const Rgb tint =
                ColorMath::colorFromHex(desktop->room<FanBubbleHost>().fanBubbleTintColor());
            EXPECT_EQ(accent, StackBarTheme{dark}.accentColor(tint));
            // The light theme keeps the tint's saturation within 0.58 to 0.82 and its value within
            // 0.62 to 0.72. The small slack absorbs rounding in the conversion from RGB.
            if (!dark) {
                const ColorMath::Hsv hsv =
                    ColorMath::hsvFromRgb(accent.red, accent.green, accent.blue);
                EXPECT_GE(hsv.saturation, 0.58 - 1e-9);
                EXPECT_LE(hsv.saturation, 0.82 + 1e-9);
                EXPECT_GE(hsv.value, 0.62 - 1e-9);
                EXPECT_LE(hsv.value, 0.72 + 1e-9);
            }
        }
    }
}

TEST_F(FanRevealPillsTest, ColoursRefreshOnlyWhileTheRevealIsOn)
{
    start([](AppPreferences &preferences) {
        preferences.revealPillColorHex = QStringLiteral("12AB3C");
    });
    park({firstDisplay, secondDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);

    AppPreferences preferences = store->preferences();
    preferences.revealPillColorHex = QStringLiteral("FF0000");
    store->setPreferences(preferences);
    // With the reveal off, neither storing the new colour nor asking for a refresh recolours the
    // pills, so they keep the old accent.
    controller().spring.fanRevealOnHover = false;
    springServices().refreshFanRevealPillColors();
    EXPECT_EQ(pills()[0]->hintView().accent(), ColorMath::colorFromHex(u"12AB3C"));

    controller().spring.fanRevealOnHover = true;
    springServices().refreshFanRevealPillColors();
    for (const SpringRevealHintPanel *pill : pills())
        EXPECT_EQ(pill->hintView().accent(), ColorMath::colorFromHex(u"FF0000"));
}

TEST_F(FanRevealPillsTest, PillsFollowTheDisplaysAndGoWithTheReveal)
{
    start();
    park({firstDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 1);
    // A guarded pointer becomes null when the panel is deleted, so it can prove both that the pill
    // is reused and that it goes in the end.
    const QPointer<SpringRevealHintPanel> kept = pills()[0];

    park({firstDisplay, secondDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    // Adding a display must keep the existing window for the first spot instead of rebuilding it.
    EXPECT_EQ(pills()[0], kept.data());
    EXPECT_EQ(pills()[1]->hintView().accessibleName(), u"Open Fan");
    // The two displays' zones lie 1440 points apart, so a tolerance of one point still shows which
    // display the pill is on.
    EXPECT_NEAR(pills()[1]->frame().midX(), spotOn(secondDisplay).zone.midX(), 1)
        << "centred on its own display's zone";
    const QPointer<SpringRevealHintPanel> added = pills()[1];

    park({firstDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 1);
    EXPECT_EQ(pills()[0], kept.data());
    // A dropped pill may already be deleted or merely hidden while its deletion is pending; both
    // are accepted.
    EXPECT_TRUE(!added || !added->isVisible());

    // Without a bubble nothing changes; once removed, none is left and the windows go.
    controller().spring.fanRevealOnHover = false;
    park({firstDisplay, secondDisplay});
    // Repeated because park() has just switched the reveal on again. Two spots are now set, yet
    // the sync must leave the single pill as it is.
    controller().spring.fanRevealOnHover = false;
    springServices().syncFanRevealHintPanels();
    EXPECT_EQ(pills().size(), 1);
    controller().springReveal().removeFanRevealHintPanels();
    EXPECT_TRUE(pills().isEmpty());
    // The window is hidden at once but deleted later, which is why the pointer can still be used
    // here.
    EXPECT_FALSE(kept->isVisible());
    // Deferred deletions are not carried out while the test body runs without returning to an
    // event loop, so they are delivered explicitly before checking that both panels are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!kept && !added);
}

TEST_F(FanRevealPillsTest, AnAssistivePressRevealsAtItsPillsSpotUnlessThePillIsGone)
{
    start();
    park({firstDisplay, secondDisplay});
    springServices().syncFanRevealHintPanels();
    ASSERT_EQ(pills().size(), 2);
    const QPointer<SpringRevealHintPanel> second = pills()[1];

    park({firstDisplay});
    springServices().syncFanRevealHintPanels();
    // The second pill has left the registry but its window still exists, as when a press arrives
    // just after its display has gone.
    ASSERT_TRUE(second);
    controller().springReveal().fanRevealPillAccessibilityPress(*second);
    EXPECT_FALSE(controller().spring.fanRevealedByHover);
    // The refused press must not save a bubble position either.
    EXPECT_EQ(store->preferences().fanBubbleOriginX, std::nullopt);

    setReduceMotion(true);
    // The press returns true and goes through the view, as an assistive tool's would; the pill
    // still has its spot, so the bubble is revealed.
    EXPECT_TRUE(pills()[0]->hintView().accessibilityPress());
    EXPECT_TRUE(controller().spring.fanRevealedByHover);
}
