/*
 * Drives the welcome picker's state without a window and checks its paging, intro, keyboard
 * handling and setup choices. The fixture builds each state, records the confirmations and
 * previews it sends out, and owns a scheduler whose time moves only when a test advances it, so
 * every delay can be checked on both sides. A page switch hides the chrome, changes the page and
 * then lifts its guard, and the tests step through that order. The last three tests call pure
 * helpers for drag resistance, card sizing and example highlighting, and need no fixture.
 */
#include "WelcomeStateFixture.h"

#include "platform/desktop/AccessibilitySettings.h"
#include "settings/welcome/WelcomeFeatureCatalog.h"
#include "settings/welcome/WelcomePickerState.h"

#include <QtCore/QList>
#include <gtest/gtest.h>

// The pages run from 0 to 2, so a start page of 5 lands on 2 and one of -1 on 0.
TEST_F(WelcomeStateFixture, StartPageIsClamped)
{
    EXPECT_EQ(make(5)->pageIndex(), 2);
    EXPECT_EQ(make(-1)->pageIndex(), 0);
}

TEST_F(WelcomeStateFixture, ASwitchHidesTheChromeSlidesAndHoldsItsGuard)
{
    auto state = make();
    state->advanceOrFinish();
    EXPECT_TRUE(state->pageSwitchInFlight());
    EXPECT_FALSE(state->chromeShown());
    EXPECT_FALSE(state->titleShown());
    // The old page stays current while its chrome and title go out; the index changes only after
    // the first delay.
    EXPECT_EQ(state->pageIndex(), 0);
    // A second Return during the switch is swallowed.
    EXPECT_TRUE(state->handleKey(Qt::Key_Return));
    // The switch has two steps: the page changes by 0.1 s, and the guard lifts by 0.34 s (0.1 +
    // 0.24), when the chrome returns.
    scheduler.advanceSeconds(0.1);
    EXPECT_EQ(state->pageIndex(), 1);
    EXPECT_EQ(state->direction(), WelcomePageDirection::Forward);
    EXPECT_TRUE(state->titleShown()) << "the feature page's title returns with the slide";
    EXPECT_FALSE(state->chromeShown());
    scheduler.advanceSeconds(0.24);
    EXPECT_FALSE(state->pageSwitchInFlight());
    EXPECT_TRUE(state->chromeShown());
    EXPECT_EQ(state->pageIndex(), 1);
}

TEST_F(WelcomeStateFixture, DotsJumpBothWaysAndTheCurrentPageIsIgnored)
{
    auto state = make();
    state->goToPage(0);
    EXPECT_FALSE(state->pageSwitchInFlight());
    // A jump from 0 to 2 skips page 1 and still counts as forward.
    state->goToPage(2);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(state->pageIndex(), 2);
    EXPECT_EQ(state->direction(), WelcomePageDirection::Forward);
    // The target is clamped before use: -1 means page 0, which lies behind page 2, so the
    // direction turns backward.
    state->goToPage(-1);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(state->pageIndex(), 0);
    EXPECT_EQ(state->direction(), WelcomePageDirection::Backward);
}

TEST_F(WelcomeStateFixture, ReduceMotionSwitchesAtOnceWithoutAGuard)
{
    reduceMotion = true;
    auto state = make();
    state->advanceOrFinish();
    EXPECT_EQ(state->pageIndex(), 1);
    EXPECT_FALSE(state->pageSwitchInFlight());
    // No scheduler time passes between the two calls. With motion on, the second would fall into
    // the first one's guard and the page would stay at 1.
    state->advanceOrFinish();
    EXPECT_EQ(state->pageIndex(), 2);
}

TEST_F(WelcomeStateFixture, TheLastPageConfirmsAndEscapeSkipsOnlyOnce)
{
    auto last = make(2);
    last->advanceOrFinish();
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_FALSE(confirmations[0].skipTour);

    // Both states report to the same list, so it is emptied for the count below to cover the
    // second state alone.
    confirmations.clear();
    auto first = make();
    first->advanceOrFinish();
    EXPECT_TRUE(first->handleKey(Qt::Key_Escape)) << "Escape also during a switch";
    // The second Escape is still consumed, but it adds no confirmation.
    EXPECT_TRUE(first->handleKey(Qt::Key_Escape));
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_TRUE(confirmations[0].skipTour);
}

TEST_F(WelcomeStateFixture, TheIntroStagesTitleThenBody)
{
    // The false leaves the intro unplayed, so the title stays hidden until startIntro.
    auto state = make(0, false);
    EXPECT_FALSE(state->titleShown());
    state->startIntro();
    EXPECT_TRUE(state->titleShown());
    EXPECT_TRUE(state->titleLowered());
    EXPECT_FALSE(state->chromeShown());
    // The title appears lowered at once and has risen by 1.5 s; the body and the chrome follow by
    // 2 s.
    scheduler.advanceSeconds(1.5);
    EXPECT_FALSE(state->titleLowered());
    EXPECT_FALSE(state->bodyShown());
    scheduler.advanceSeconds(0.5);
    EXPECT_TRUE(state->bodyShown());
    EXPECT_TRUE(state->chromeShown());
    // Lets timers left from the first run expire, so the zero pending count below shows that the
    // second startIntro scheduled nothing.
    scheduler.advanceSeconds(1);
    state->startIntro();
    EXPECT_EQ(scheduler.pendingCount(), 0) << "the intro plays once";
}

TEST_F(WelcomeStateFixture, ArrowKeysWalkTheAppearanceOptionsOnTheFirstPageOnly)
{
    AccessibilitySettings::setReduceMotion(false);
    auto state = make();
    // Light is the first option in the row, so Left has nowhere to go, yet the key is consumed.
    EXPECT_TRUE(state->handleKey(Qt::Key_Left));
    EXPECT_EQ(state->selectedAppearanceOption(), WelcomeAppearanceOption::Light);
    EXPECT_TRUE(state->handleKey(Qt::Key_Right));
    EXPECT_EQ(state->selectedAppearanceOption(), WelcomeAppearanceOption::Dark);
    // One entry so far: the Left that stayed on Light sent no preview.
    EXPECT_EQ(previews, QList<WelcomeThemeChoice>{WelcomeThemeChoice::Dark});
    EXPECT_TRUE(state->handleKey(Qt::Key_Right));
    EXPECT_EQ(state->selectedAppearanceOption(), WelcomeAppearanceOption::System);
    EXPECT_TRUE(state->choices().themeFollowsSystem);
    EXPECT_TRUE(state->handleKey(Qt::Key_Right)) << "consumed at the end of the row";
    EXPECT_EQ(state->selectedAppearanceOption(), WelcomeAppearanceOption::System);

    // Off the first page the arrows are reported as unhandled, so a caller can pass them on.
    auto later = make(1);
    EXPECT_FALSE(later->handleKey(Qt::Key_Left));
    EXPECT_FALSE(later->handleKey(Qt::Key_Right));
}

TEST_F(WelcomeStateFixture, PickingTheSameThemePreviewsNothing)
{
    WelcomeSetupChoices initial;
    // Only the follow flag differs from the defaults, whose theme is Light. Choosing Light
    // therefore clears the flag but leaves the theme as it was, and no preview goes out.
    initial.themeFollowsSystem = true;
    auto state = make(0, true, initial);
    EXPECT_EQ(state->selectedAppearanceOption(), WelcomeAppearanceOption::System);
    state->selectAppearanceOption(WelcomeAppearanceOption::Light);
    EXPECT_FALSE(state->choices().themeFollowsSystem);
    EXPECT_TRUE(previews.isEmpty());
    state->selectAppearanceOption(WelcomeAppearanceOption::Light);
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(WelcomeStateFixture, CloseButtonPicksPreviewEveryTime)
{
    auto state = make(2);
    state->selectCloseButtonStyle(CloseButtonXStyle::Heart);
    state->selectCloseButtonSide(true);
    // The repeated pick is deliberate: unlike a theme, a close button choice is previewed again
    // even when nothing changed. The side starts on the left, hence the false in the first
    // expected pair.
    state->selectCloseButtonSide(true);
    const QList<std::pair<CloseButtonXStyle, bool>> expected{{CloseButtonXStyle::Heart, false},
                                                             {CloseButtonXStyle::Heart, true},
                                                             {CloseButtonXStyle::Heart, true}};
    EXPECT_EQ(closePreviews, expected);
    EXPECT_TRUE(state->choices().closeButtonOnRight);
}

TEST_F(WelcomeStateFixture, TheSampleNoteClosesOnceAndComesBack)
{
    auto state = make(2);
    state->sampleNoteCloseClicked();
    scheduler.advanceSeconds(0.2);
    // This click lands while the note is still closed and must not restart the wait. The note is
    // back 0.43 s after the first click (0.2 + 0.23), and no second timer is left pending.
    state->sampleNoteCloseClicked();
    EXPECT_FALSE(state->closePreviewShowing());
    scheduler.advanceSeconds(0.23);
    EXPECT_TRUE(state->closePreviewShowing());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST(WelcomeRubberBand, TheSampleNoteNeverMovesPastItsReach)
{
    // The values follow 22 * d / (|d| + 22): a pull of 66 gives 1452 / 88 = 16.5, and one of -30
    // gives -660 / 52, about -12.69. The result nears 22 but does not reach it, and keeps the sign
    // of the pull.
    EXPECT_NEAR(WelcomePickerState::rubberBand(22), 11, 1e-9);
    EXPECT_NEAR(WelcomePickerState::rubberBand(66), 16.5, 1e-9);
    EXPECT_NEAR(WelcomePickerState::rubberBand(-30), -12.69, 0.01);
    EXPECT_LT(WelcomePickerState::rubberBand(1000), 22);
}

TEST(WelcomeFeatureTiers, TheRoomiestFittingTierWins)
{
    // Each list holds the heights of the tiers, roomiest first, and the result is an index. The
    // second row shows that 620 does not fit while 594.5 does. In the third row even the smallest,
    // 620, is too tall, and the last tier is taken as the fallback.
    EXPECT_EQ(FeatureCardMetrics::chooseTier({590, 570, 550}), 0);
    EXPECT_EQ(FeatureCardMetrics::chooseTier({620, 594.5, 575}), 1);
    EXPECT_EQ(FeatureCardMetrics::chooseTier({700, 650, 620}), 2);
}

TEST(WelcomeFeatureExamples, OnlyTheResultOrTheArrowPartIsHighlighted)
{
    struct Case
    {
        QString line;
        bool resultLine;
        std::optional<QString> highlighted;
    };
    const QString arrow(QChar(0x2192));
    // Without an arrow, a result line is highlighted after its last equals sign, so "a = b = c"
    // yields "c". An arrow takes precedence over an equals sign and counts on other lines too, and
    // the highlight includes the arrow itself.
    const QList<Case> cases{
        {u"total = $175"_qs, true, u"$175"_qs},
        {u"golf = $25"_qs, false, std::nullopt},
        {u"a = b = c"_qs, true, u"c"_qs},
        {u"no value here"_qs, true, std::nullopt},
        {u"Drag  "_qs + arrow + u"  one tidy stack"_qs, false, arrow + u"  one tidy stack"_qs},
        {u"x = 1 "_qs + arrow + u" y"_qs, true, arrow + u" y"_qs},
    };
    for (const Case &c : cases) {
        const std::optional<qsizetype> start = exampleHighlightStart(c.line, c.resultLine);
        // A missing start is compared as an empty string in the other branch, so a failed lookup
        // is reported as a mismatch instead of reading an empty optional.
        if (!c.highlighted)
            EXPECT_FALSE(start) << c.line.toStdString();
        else
            EXPECT_EQ(start ? c.line.mid(*start) : QString(), *c.highlighted)
                << c.line.toStdString();
    }
    // The indexes tie these checks to the catalog's order; reordering the features means updating
    // them.
    EXPECT_TRUE(exampleHasResultLine(welcomeFeatures()[1].example));
    EXPECT_FALSE(exampleHasResultLine(welcomeFeatures()[2].example));
}
