/*
 * Checks how the bubble looks and how it gets there: its alpha, hover frames, accent, badge, press
 * and tour pulse, and the painted disc. A view in a shown panel animates on the manual scheduler,
 * so the tests can stop between two states. A loose view takes the final look at once, which suits
 * the checks of colours and pixels. Engaging the bubble, by a press, a drop highlight or the tour,
 * makes it opaque and overrides the resting alpha.
 */
#include "FanBubbleFixture.h"

#include "model/bubbles/StackBarTheme.h"

#include <QtGui/QColor>

namespace {

// Its saturation is 0.8 / 0.9 = 0.89 and its value 0.9, both above the limits of the light theme,
// so tuning has to change it.
const Rgb fanBlue{0.1, 0.2, 0.9, 1};

using LookTest = FanBubbleFixture;

// Whether the painted pixel leans to the accent's fanBlue rather than the grey disc.
bool isBluish(const QColor &pixel)
{
    // A clear pixel's colour means nothing, so it is ruled out first. A grey has equal channels,
    // and the margin of 0.2 keeps it from passing.
    return pixel.alpha() > 0 && pixel.blueF() > pixel.redF() + 0.2;
}

} // namespace

TEST(FanBubbleRestingAlpha, EngagedIsOpaqueAndRestDimsByTheme)
{
    const StackBarTheme dark{.isDark = true};
    const StackBarTheme light{.isDark = false};
    struct Case
    {
        StackBarTheme theme;
        bool engaged;
        bool idleRest;
        double alpha;
    };
    // Idle rest takes 0.18 off in either theme: 0.8 becomes 0.62 and 0.84 becomes 0.66. Engaged
    // wins even when idle rest is set.
    for (const Case &c : {Case{dark, false, false, 0.8}, Case{light, false, false, 0.84},
                          Case{dark, false, true, 0.62}, Case{light, false, true, 0.66},
                          Case{dark, true, true, 1.0}, Case{light, true, false, 1.0}})
        EXPECT_DOUBLE_EQ(FanBubbleView::restingAlphaTarget(c.theme, c.engaged, c.idleRest),
                         c.alpha)
            << c.theme.isDark << c.engaged << c.idleRest;
}

TEST_F(LookTest, IdleRestFadesSlowlyAndEngagingComesBackQuickly)
{
    FanBubbleView &view = shownView();
    view.applyTheme(fanBlue, false, false);
    // Lets the change from the dark theme's 0.8 finish, so that the fade under test starts from a
    // settled 0.84.
    scheduler.advanceSeconds(1);
    ASSERT_DOUBLE_EQ(view.alpha(), 0.84);

    view.setIdleRest(true);
    scheduler.advanceSeconds(0.3);
    EXPECT_LT(view.alpha(), 0.84);
    EXPECT_GT(view.alpha(), 0.66);
    // Now 0.58 s in and still fading; the next step reaches 0.63 s, when it must be done. Coming
    // back has to fit in 0.17 s.
    scheduler.advanceSeconds(0.28);
    EXPECT_GT(view.alpha(), 0.66);
    scheduler.advanceSeconds(0.05);
    EXPECT_DOUBLE_EQ(view.alpha(), 0.66);

    // Out of rest it comes back at the quick pace.
    view.setIdleRest(false);
    scheduler.advanceSeconds(0.17);
    EXPECT_DOUBLE_EQ(view.alpha(), 0.84);
}

TEST_F(LookTest, OutsideAWindowOrUnderReduceMotionChangesLandAtOnce)
{
    FanBubbleView loose([] {}, [](Point) {}, scheduler);
    // A new view starts in the dark theme, where rest is 0.8.
    EXPECT_DOUBLE_EQ(loose.alpha(), 0.8);
    loose.setIdleRest(true);
    EXPECT_DOUBLE_EQ(loose.alpha(), 0.62);
    loose.setSpringCount(2);
    EXPECT_EQ(loose.badgeAlpha(), 1);

    FanBubbleView &view = shownView();
    scheduler.advanceSeconds(1);
    AccessibilitySettings::setReduceMotion(true);
    view.setDropHighlighted(true);
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    view.bubbleTipPressed();
    EXPECT_DOUBLE_EQ(view.glyphScale(), 0.86);
    // The second argument asks for reduced motion: the emphasis is set, but no pulse runs.
    view.setTourEmphasis(true, true);
    EXPECT_TRUE(view.isTourEmphasized());
    EXPECT_FALSE(view.isTourPulseRunning());

    view.animateFanFrames(5);
    scheduler.advanceSeconds(1);
    ASSERT_EQ(view.currentFanFrame(), 5);
    // No pointer is over the bubble, so the frame goes straight back to 0 instead of stepping
    // down. The second check, a second later, shows that no step was left pending.
    view.syncHoverFrames();
    EXPECT_EQ(view.currentFanFrame(), 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view.currentFanFrame(), 0);
}

TEST_F(LookTest, HoverFramesStepAtFortyFourASecondAndReverseFromTheFrameOnShow)
{
    FanBubbleView &view = shownView();
    ASSERT_TRUE(view.hasHoverFrames());
    view.animateFanFrames(11);
    // Half a tick extra keeps the checks clear of a tick's exact moment: 4.5 ticks show frame 4.
    scheduler.advanceSeconds(4.5 / 44);
    EXPECT_EQ(view.currentFanFrame(), 4);
    view.animateFanFrames(0);
    // Counts down from the frame on show: 4 less one full tick is 3. The next run adds 8 to that
    // and ends on 11.
    scheduler.advanceSeconds(1.5 / 44);
    EXPECT_EQ(view.currentFanFrame(), 3);
    view.animateFanFrames(11);
    scheduler.advanceSeconds(8.5 / 44);
    EXPECT_EQ(view.currentFanFrame(), 11);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view.currentFanFrame(), 11);

    // Anchor mode keeps its caret still whatever the pointer does.
    view.setMirvoMode(true);
    view.syncHoverFrames();
    scheduler.advanceSeconds(1);
    // In fan mode the sync would have sent the frame back to 0, as no pointer is over the bubble.
    EXPECT_EQ(view.currentFanFrame(), 11);
}

TEST_F(LookTest, TheLightThemeTunesTheAccentUnlessExactAndTheButtonsKeepItAsGiven)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    // The second argument picks the dark theme and the third takes the accent exactly as given;
    // both are off here.
    view.applyTheme(fanBlue, false, false);
    const QColor tuned = view.currentAccent().toQColor();
    // QColor keeps 16 bits a channel.
    EXPECT_GE(tuned.hsvSaturationF(), 0.58 - 1e-4);
    EXPECT_LE(tuned.hsvSaturationF(), 0.82 + 1e-4);
    EXPECT_GE(tuned.valueF(), 0.62 - 1e-4);
    EXPECT_LE(tuned.valueF(), 0.72 + 1e-4);
    // The buttons get the accent as it came in, not the tuned one.
    EXPECT_EQ(view.removeButton().discColor, fanBlue);
    EXPECT_EQ(view.settingsButton().discColor, fanBlue);

    view.applyTheme(fanBlue, false, true);
    EXPECT_EQ(view.currentAccent(), fanBlue);
    EXPECT_TRUE(view.exactAccent());
}

TEST_F(LookTest, TheLabelFollowsTheFan)
{
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    EXPECT_EQ(view.accessibleName(), "Open Fan");
    EXPECT_EQ(view.bubbleTitle(), "Open Fan");
    view.setFanOpen(true);
    EXPECT_EQ(view.accessibleName(), "Close Fan");
    EXPECT_EQ(view.bubbleTitle(), "Close Fan");
}

TEST_F(LookTest, TheBadgeShowsACountFadingInAndWidensForTwoDigits)
{
    FanBubbleView &view = shownView();
    view.applyTheme(fanBlue, true, true);
    int regionChanges = 0;
    QObject::connect(&view, &FanBubbleView::inputRegionChanged, [&] { ++regionChanges; });
    // Zero and negative counts both hide the badge and are stored as 0.
    for (const int hidden : {0, -3}) {
        view.setSpringCount(hidden);
        EXPECT_FALSE(view.isBadgeShown());
        EXPECT_EQ(view.springCount(), 0);
    }
    view.setSpringCount(7);
    EXPECT_TRUE(view.isBadgeShown());
    // Shown at once but still clear: the fade starts from 0, is under way at 0.12 s and is over by
    // 0.26 s.
    EXPECT_EQ(view.badgeAlpha(), 0);
    scheduler.advanceSeconds(0.12);
    EXPECT_GT(view.badgeAlpha(), 0);
    EXPECT_LT(view.badgeAlpha(), 1);
    scheduler.advanceSeconds(0.14);
    EXPECT_EQ(view.badgeAlpha(), 1);
    const QRectF single = view.badgeRect();
    EXPECT_EQ(single.size(), QSizeF(20, 20));
    EXPECT_DOUBLE_EQ(single.center().x(), 47.2);
    EXPECT_DOUBLE_EQ(single.center().y(), 20);

    // Already shown, a new count does not fade again.
    view.setSpringCount(88);
    EXPECT_EQ(view.badgeAlpha(), 1);
    EXPECT_GT(view.badgeRect().width(), 20);
    // The wider badge grows to both sides, so its centre stays where the round one had it.
    EXPECT_DOUBLE_EQ(view.badgeRect().center().x(), 47.2);
    EXPECT_TRUE(isBluish(painted(view).pixelColor(int(view.badgeRect().left()) + 3, 20)));
    view.setSpringCount(0);
    EXPECT_FALSE(view.isBadgeShown());
    // The alpha stays at 1 after the badge is hidden, so isBadgeShown is what tells whether there
    // is one.
    EXPECT_EQ(view.badgeAlpha(), 1);
    // There were five calls, with 0, -3, 7, 88 and 0, and each announced the region, even those
    // that left the count at 0.
    EXPECT_EQ(regionChanges, 5);
}

TEST_F(LookTest, APressShrinksTheGlyphAndATooltipPressFlashesIt)
{
    FanBubbleView &view = shownView();
    // Sets the press and releases it by itself after a moment; the checks at 0.115 s and 0.125 s
    // close in on that time.
    view.bubbleTipPressed();
    EXPECT_TRUE(view.isPressed());
    scheduler.advanceSeconds(0.06);
    EXPECT_LT(view.glyphScale(), 1);
    EXPECT_GT(view.glyphScale(), 0.86);
    // A press counts as engaged, so the alpha is on its way from 0.8 to 1 along with the shrinking
    // glyph.
    EXPECT_GT(view.alpha(), 0.8);
    scheduler.advanceSeconds(0.055);
    EXPECT_TRUE(view.isPressed());
    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(view.isPressed());
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(view.glyphScale(), 1);
    EXPECT_DOUBLE_EQ(view.alpha(), 0.8);
}

TEST_F(LookTest, TheTourPulseRunsUntilTheEmphasisEndsAndALostOneStartsAgain)
{
    FanBubbleView &view = shownView();
    // Emphasised under Reduce Motion: opaque without a pulse; the same call later, with motion,
    // starts the pulse that never ran.
    view.setTourEmphasis(true, true);
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(view.alpha(), 1);
    EXPECT_FALSE(view.isTourPulseRunning());
    view.setTourEmphasis(true, false);
    EXPECT_TRUE(view.isTourPulseRunning());
    // That is 4.725 s, and the pulse is still going: it has no end of its own and needs the call
    // below to stop it.
    scheduler.advanceSeconds(1.35 * 3.5);
    EXPECT_TRUE(view.isTourPulseRunning());

    view.setTourEmphasis(false, false);
    EXPECT_FALSE(view.isTourPulseRunning());
    scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(view.alpha(), 0.8);
}

TEST_F(LookTest, APressedDiscShrinksAboutItsCentreAndAHighlightThickensTheRing)
{
    // A loose view, so the pressed size can be painted without advancing the clock.
    FanBubbleView view([] {}, [](Point) {}, scheduler);
    view.applyTheme(fanBlue, true, true);
    // The disc's top edge at 14, its centre at (26.6, 40.6).
    const QImage resting = painted(view);
    EXPECT_GT(qAlpha(resting.pixel(26, 14)), 0);
    EXPECT_EQ(qAlpha(resting.pixel(26, 12)), 0);
    // The ring 1.5 inside the edge, in the accent.
    EXPECT_TRUE(isBluish(resting.pixelColor(1, 40)));
    EXPECT_FALSE(isBluish(resting.pixelColor(0, 40)));

    view.bubbleTipPressed();
    const QImage pressed = painted(view);
    // The top edge moved down past row 14 and the left edge moved in past column 0. Shrinking
    // about the view's corner would have left the disc touching the left side.
    EXPECT_EQ(qAlpha(pressed.pixel(26, 14)), 0);
    EXPECT_GT(qAlpha(pressed.pixel(26, 16)), 0);
    EXPECT_EQ(qAlpha(pressed.pixel(0, 40)), 0);
    EXPECT_TRUE(isBluish(pressed.pixelColor(2, 40)));
    // Lets the press run out, so the ring is checked on a disc of full size.
    scheduler.advanceSeconds(0.2);

    view.setDropHighlighted(true);
    // At rest this outermost pixel was grey; the thicker ring now reaches it.
    EXPECT_TRUE(isBluish(painted(view).pixelColor(0, 40)));
}
