/*
 * Moves the welcome window's animations through time by hand and compares their values with the
 * expected timeline. Most tests act on the state that make() returns and read the outcome from its
 * motion() object, while the gear test builds its own page and scheduler. Values in mid-flight are
 * mostly given loose bounds, and settled ones are compared exactly, so an animation has to land on
 * its end value and not merely near it. The last test repeats the main actions under reduce
 * motion, where the values jump.
 */
#include "WelcomeStateFixture.h"
#include "settings/welcome/WelcomeCloseButtonPage.h"
#include "settings/welcome/WelcomeFeatureCatalog.h"
#include "settings/welcome/WelcomeMotion.h"

#include <QtCore/QSizeF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr auto light = WelcomeAppearanceOption::Light;
constexpr auto dark = WelcomeAppearanceOption::Dark;

} // namespace

TEST_F(WelcomeStateFixture, TheIntroFadesTheTitleInSpringsItUpThenRevealsTheBody)
{
    // With false the intro has not been played, so the title is still invisible and the test
    // starts the intro itself.
    auto state = make(0, false);
    const WelcomeMotion &motion = state->motion();
    EXPECT_EQ(motion.titleOpacity(), 0);
    state->startIntro();
    scheduler.advanceSeconds(0.3);
    EXPECT_GT(motion.titleOpacity(), 0.5) << "eased out: more than half way at half time";
    EXPECT_LT(motion.titleOpacity(), 1);
    // Frames come every sixtieth of a second: a value lands within a frame of its end.
    scheduler.advanceSeconds(0.32);
    // The clock stands at 0.62 s, a little over one frame (0.017 s) past the end of the 0.6 s
    // fade.
    EXPECT_EQ(motion.titleOpacity(), 1);
    EXPECT_EQ(motion.titleLowering(), 1) << "large and low until 1.5 s";

    // 0.62 + 0.88 reaches the 1.5 s mark where the spring starts, and 0.2 s more shows it on its
    // way.
    scheduler.advanceSeconds(0.88 + 0.2);
    EXPECT_GT(motion.titleLowering(), 0);
    EXPECT_LT(motion.titleLowering(), 0.8);
    EXPECT_EQ(motion.bodyReveal(), 0);
    EXPECT_EQ(motion.chromeOpacity(), 0);
    // From 1.7 s to 2.2 s.
    double lowest = motion.titleLowering();
    // The overshoot below 0 is brief, so the least value over 30 frames is kept; a single reading
    // could miss it.
    for (int frame = 0; frame < 30; ++frame) {
        scheduler.advanceSeconds(1.0 / 60);
        lowest = std::min(lowest, motion.titleLowering());
    }
    EXPECT_LT(lowest, 0) << "the spring carries the title a little past its place";
    EXPECT_GT(lowest, -0.05);

    // 2.0 s: the body rises 14 points as it fades in, with the chrome.
    scheduler.advanceSeconds(0.1);
    // Now at 2.3 s, the reveal has been running for 0.3 s; another 0.3 s is enough to finish it.
    EXPECT_GT(motion.bodyReveal(), 0.3);
    EXPECT_LT(motion.bodyReveal(), 1);
    EXPECT_EQ(motion.chromeOpacity(), motion.bodyReveal());
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(motion.bodyReveal(), 1);
    EXPECT_EQ(motion.chromeOpacity(), 1);
    EXPECT_EQ(motion.titleLowering(), 0);
}

TEST_F(WelcomeStateFixture, APageSwitchFadesSlidesResizesTheCardAndSpringsTheDots)
{
    auto state = make();
    const WelcomeMotion &motion = state->motion();
    EXPECT_EQ(motion.cardHeight(), 586);
    state->advanceOrFinish();
    scheduler.advanceSeconds(0.05);
    EXPECT_GT(motion.chromeOpacity(), 0.5) << "eased in: less than half gone at half time";
    EXPECT_LT(motion.chromeOpacity(), 1);
    // On the first page the title fades together with the chrome, unlike the title of the feature
    // page below.
    EXPECT_EQ(motion.titleOpacity(), motion.chromeOpacity());

    scheduler.advanceSeconds(0.05);
    // The page index changes 0.1 s after the request, once the old page's chrome has had its time
    // to fade; the slide begins at the same moment.
    EXPECT_EQ(state->pageIndex(), 1);
    EXPECT_EQ(motion.titleOpacity(), 1) << "the feature page's title shows at once";
    EXPECT_TRUE(motion.isSliding());
    EXPECT_EQ(motion.slidingOutPage(), 0);

    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(motion.chromeOpacity(), 0);
    EXPECT_NEAR(motion.slideProgress(), 0.5, 0.1);
    // The slide is 0.11 s old and about half done, so the card should be near (586 + 864) / 2 =
    // 725, give or take 30.
    EXPECT_NEAR(motion.cardHeight(), (586 + 864) / 2.0, 30);
    EXPECT_GT(motion.dotAlpha(1), 0.5);
    EXPECT_LT(motion.dotAlpha(0), 0.5);

    // This brings the slide to 0.24 s, past its end. The chrome fades back in after that, which is
    // why it is read again later.
    scheduler.advanceSeconds(0.13);
    EXPECT_FALSE(motion.isSliding());
    EXPECT_EQ(motion.cardHeight(), 864);
    EXPECT_FALSE(state->pageSwitchInFlight());
    scheduler.advanceSeconds(0.08);
    EXPECT_GT(motion.chromeOpacity(), 0.5) << "the chrome returns eased out";
    EXPECT_LT(motion.chromeOpacity(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(motion.chromeOpacity(), 1);
    EXPECT_EQ(motion.dotAlpha(1), WelcomeMotion::currentDotAlpha);
    EXPECT_EQ(motion.dotAlpha(0), WelcomeMotion::otherDotAlpha);
    // Nothing may stay scheduled once all values have landed, or frames would keep running for a
    // window at rest.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(WelcomeStateFixture, GoingBackToTheFirstPageRestoresItsTitleAtOnceAndShrinksTheCard)
{
    auto state = make(2);
    const WelcomeMotion &motion = state->motion();
    state->goToPage(0);
    // 0.12 s is just past the 0.1 s at which the page changes, so the new direction is set while
    // the title is still hidden.
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(state->direction(), WelcomePageDirection::Backward);
    EXPECT_EQ(motion.titleOpacity(), 0) << "the first page's title waits for the chrome";
    scheduler.advanceSeconds(0.1);
    // Strictly between the two heights, which shows the card shrinking gradually and not jumping.
    EXPECT_GT(motion.cardHeight(), 586);
    EXPECT_LT(motion.cardHeight(), 649);
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(motion.cardHeight(), 586);
    EXPECT_EQ(motion.titleOpacity(), 1);
    // The title comes back already in place; the intro's spring is not played again.
    EXPECT_EQ(motion.titleLowering(), 0);
}

TEST_F(WelcomeStateFixture, AnAppearancePickSpringsTheTilesOver)
{
    auto state = make();
    const WelcomeMotion &motion = state->motion();
    EXPECT_EQ(motion.tileSelection(light), 1);
    state->selectAppearanceOption(dark);
    // The pick alone moves nothing: the value leaves 0 when the clock advances.
    EXPECT_EQ(motion.tileSelection(dark), 0);
    scheduler.advanceSeconds(0.05);
    EXPECT_GT(motion.tileSelection(dark), 0.1);
    EXPECT_LT(motion.tileSelection(dark), 0.95);
    // The two tiles mirror each other, so if dark stands at 0.3, light stands at 0.7.
    EXPECT_NEAR(motion.tileSelection(light), 1 - motion.tileSelection(dark), 1e-9);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(motion.tileSelection(dark), 1);
    EXPECT_EQ(motion.tileSelection(light), 0);
}

TEST_F(WelcomeStateFixture, ASwitchsKnobAndATuggedSampleNoteSpringToTheirPlaces)
{
    auto state = make(1);
    const WelcomeMotion &motion = state->motion();
    bool WelcomeSetupChoices::*const autoStack = welcomeFeatures()[0].choice;
    // The start is read from the state, so the test holds whether the choice is on or off by
    // default. The switch is then set to the opposite, and distances are taken as absolute values
    // to suit either direction.
    const double from = state->choices().*autoStack ? 1 : 0;
    EXPECT_EQ(motion.switchPosition(0), from);
    state->setFeature(autoStack, from == 0);
    scheduler.advanceSeconds(0.06);
    EXPECT_GT(std::abs(motion.switchPosition(0) - from), 0.05);
    EXPECT_LT(std::abs(motion.switchPosition(0) - from), 0.95);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(motion.switchPosition(0), 1 - from);

    state->dragSampleNote(QSizeF(30, 40));
    // The expected figures fit 22 * d / (d + 22) on each axis: 22 * 30 / 52 = 12.69 and 22 * 40 /
    // 62 = 14.19. The note therefore lags further behind the pointer the longer the drag.
    EXPECT_NEAR(motion.sampleOffset().width(), 12.69, 0.01) << "the tug follows at once";
    EXPECT_NEAR(motion.sampleOffset().height(), 14.19, 0.01);
    state->releaseSampleNote();
    double lowest = motion.sampleOffset().width();
    for (int frame = 0; frame < 60; ++frame) {
        scheduler.advanceSeconds(1.0 / 60);
        lowest = std::min(lowest, motion.sampleOffset().width());
    }
    EXPECT_LT(lowest, 0) << "a loose spring swings past its place";
    scheduler.advanceSeconds(2);
    EXPECT_EQ(motion.sampleOffset(), QSizeF(0, 0));
}

TEST(WelcomeGearPreview, AClickShrinksTheGearForAMomentOrJumpsUnderReduceMotion)
{
    // Each pass has its own scheduler and page, so work left over from one mode cannot affect the
    // pending count of the other.
    for (const bool reduceMotion : {false, true}) {
        ManualScheduler scheduler;
        WelcomeCloseButtonPage page(scheduler, [reduceMotion] { return reduceMotion; });
        page.pressGear();
        scheduler.advanceSeconds(0.1);
        // Under reduce motion the pressed scale is reached exactly; otherwise the gear is still
        // moving, so an upper bound is checked.
        if (reduceMotion)
            EXPECT_EQ(page.gearScale(), WelcomeCloseButtonPage::gearPressedScale);
        else
            EXPECT_LT(page.gearScale(), 0.95);
        scheduler.advanceSeconds(0.02 + 1);
        EXPECT_EQ(page.gearScale(), 1) << "reduce motion " << reduceMotion;
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

TEST_F(WelcomeStateFixture, UnderReduceMotionEveryValueJumpsWhenItsStepComes)
{
    // Set before make() and startIntro(), so the very first step already sees it.
    reduceMotion = true;
    auto state = make(0, false);
    const WelcomeMotion &motion = state->motion();
    state->startIntro();
    EXPECT_EQ(motion.titleOpacity(), 1);
    EXPECT_EQ(motion.titleLowering(), 1);
    // The steps keep their times of 1.5 s and 2.0 s; what goes away is the movement between
    // values.
    scheduler.advanceSeconds(1.5);
    EXPECT_EQ(motion.titleLowering(), 0);
    EXPECT_EQ(motion.bodyReveal(), 0);
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(motion.bodyReveal(), 1);
    EXPECT_EQ(motion.chromeOpacity(), 1);

    state->selectAppearanceOption(dark);
    EXPECT_EQ(motion.tileSelection(dark), 1);
    EXPECT_EQ(motion.tileSelection(light), 0);
    state->setFeature(welcomeFeatures()[0].choice, false);
    EXPECT_EQ(motion.switchPosition(0), 0);
    state->dragSampleNote(QSizeF(22, 0));
    // Without a spring the note is back at its place as soon as it is released, with no time
    // advanced.
    state->releaseSampleNote();
    EXPECT_EQ(motion.sampleOffset(), QSizeF(0, 0));

    // The whole page switch completes inside this call, ending at the same card height and dot
    // values as the animated one.
    state->advanceOrFinish();
    EXPECT_FALSE(motion.isSliding());
    EXPECT_EQ(motion.cardHeight(), 864);
    EXPECT_EQ(motion.dotAlpha(1), WelcomeMotion::currentDotAlpha);
    EXPECT_EQ(motion.dotAlpha(0), WelcomeMotion::otherDotAlpha);
    EXPECT_EQ(motion.chromeOpacity(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing left to animate";
}
