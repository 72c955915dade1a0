#include "SpringColumnFixture.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/tour/SpringTour.h"
#include "widgets/fan/FanBubbleView.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "widgets/spring/SpringRevealHintView.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

// The onboarding tour's Spring lesson on the real controller: folding the Spring into its
// reveal pill after the fold delay, tucking it there at once, the pills' emphasis and the way
// back. The display is 1440 by 900; the anchor's corners are (10, 10) and (1376.8, 10).
class SpringTourTest : public SpringColumnFixture
{
protected:
    using Phase = SpringRevealPresentationState::Phase;
    static constexpr Point leftCorner{10, 10};
    static constexpr Point rightCorner{1376.8, 10};

    // An unfolded Spring of the fan bubble and two note bubbles standing in its column.
    SpringController &unfoldedSpring(Point at = {16, 16})
    {
        SpringController &spring = formSpring(at);
        spring.setMembers({noteMember(slot(1)), noteMember(slot(2))});
        spring.includesFan = true;
        fan->setOrigin(slot(0));
        spring.isCollapsed = false;
        return spring;
    }

    QList<SpringColumnPanel> column() { return controller().springDock().springColumnPanels(); }

    // Hidden behind its pill: anchor unseen at `corner`, clicks passing through, the column
    // whole and ordered out there, the presentation in its pill.
    void expectTuckedAt(const SpringController &spring, Point corner)
    {
        EXPECT_TRUE(spring.isCollapsed);
        EXPECT_FALSE(spring.isRevealedByHover);
        EXPECT_EQ(spring.revealPresentation.phase, Phase::Pill);
        EXPECT_EQ(anchor->origin(), corner);
        EXPECT_EQ(anchor->alpha(), 0);
        EXPECT_TRUE(anchor->ignoresMouseEvents());
        ASSERT_EQ(column().size(), 3);
        for (const SpringColumnPanel &panel : column()) {
            EXPECT_EQ(panel.origin(), corner);
            EXPECT_FALSE(panel.window().isVisible());
            EXPECT_EQ(panel.window().windowOpacity(), 1);
        }
    }

    int completions = 0;
    std::function<void()> countCompletion()
    {
        return [this] {
            ++completions;
        };
    }
};

TEST_F(SpringTourTest, WithoutASpringTheLessonGoesOnAtOnceAndThePillsStopPulsing)
{
    SpringController &spring = controller().springState();
    spring.revealHintTourEmphasis = true;
    controller().springTour().prepareSpringMouseoverStep(countCompletion());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(spring.revealHintTourEmphasis);

    // A Spring whose bubbles are all gone is no Spring either.
    formSpring().setMembers({SpringMemberRef::note(QUuid::createUuid())});
    controller().springTour().prepareSpringMouseoverStep(countCompletion());
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(controller().springState().exists());
}

TEST_F(SpringTourTest, ASpringThatRevealsOnHoverIsOnlyBroughtToItsPill)
{
    // Already in its pill: the pills show, nothing else moves, the lesson goes on at once.
    SpringController &spring = unfoldedSpring();
    spring.isCollapsed = true;
    spring.revealOnHover = true;
    spring.revealPresentation = {Phase::Pill, 4};
    const quint64 motion = spring.motionGeneration;
    controller().springTour().prepareSpringMouseoverStep(countCompletion());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(spring.revealPresentation.phase, Phase::Pill);
    EXPECT_EQ(spring.revealPresentation.generation, 4u);
    EXPECT_EQ(spring.motionGeneration, motion);
    EXPECT_EQ(anchor->origin(), Point(16, 16));

    // Shown by hover and unfolded: it folds and the lesson waits for the pill, 50 polls at most.
    spring.isCollapsed = false;
    spring.isRevealedByHover = true;
    spring.revealPresentation = {Phase::Spring, 5};
    controller().springTour().prepareSpringMouseoverStep(countCompletion());
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_GT(spring.motionGeneration, motion);
    EXPECT_TRUE(spring.revealOnHover);
    scheduler.advanceSeconds(51 * 0.03);
    EXPECT_EQ(completions, 2);
}

TEST_F(SpringTourTest, AfterTheFoldDelayTheSpringGoesBehindItsPill)
{
    reduceMotion = false;
    SpringController &spring = unfoldedSpring({1000, 400});
    controller().springTour().prepareSpringMouseoverStep(countCompletion());
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_FALSE(spring.revealOnHover);

    // Three column panels fold in 2 × 0.04 + 0.22 + 0.03 s.
    scheduler.advanceSeconds(0.32);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(anchor->alpha(), 1);
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(spring.revealOnHover);
    expectTuckedAt(spring, rightCorner);
}

TEST_F(SpringTourTest, ASpringTakenOverDuringTheFoldStaysButTheLessonGoesOn)
{
    const std::vector<std::pair<const char *, std::function<void(SpringController &)>>> cases{
        {"moved by the user",
         [](SpringController &spring) {
             ++spring.motionGeneration;
         }},
        {"dissolved",
         [this](SpringController &) {
             delete anchor.data();
         }},
    };
    reduceMotion = false;
    for (const auto &[what, takeOver] : cases) {
        SCOPED_TRACE(what);
        completions = 0;
        delete anchor.data();
        SpringController &spring = unfoldedSpring({1000, 400});
        spring.revealOnHover = false;
        controller().springTour().prepareSpringMouseoverStep(countCompletion());
        takeOver(spring);
        scheduler.advanceSeconds(1);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(spring.revealOnHover);
        EXPECT_EQ(spring.revealPresentation.phase, Phase::Inactive);
        if (anchor) {
            EXPECT_EQ(anchor->origin(), Point(1000, 400));
            EXPECT_EQ(anchor->alpha(), 1);
            EXPECT_FALSE(anchor->ignoresMouseEvents());
        }
    }
}

TEST_F(SpringTourTest, TuckingForgetsTheArrangementAndHidesAtTheCornerOfItsSide)
{
    const std::vector<std::pair<Point, Point>> cases{
        {{1000, 400}, rightCorner},
        {{300, 400}, leftCorner},
    };
    // With motion the fold's own steps come later; they must not take the column back to where
    // the anchor stood.
    reduceMotion = false;
    for (const auto &[standing, corner] : cases) {
        SCOPED_TRACE(testing::Message() << standing.x);
        delete anchor.data();
        SpringController &spring = unfoldedSpring(standing);
        spring.membersArranged = true;
        spring.columnUserMoved = true;
        spring.fanArrangedOrigin = Point(200, 100);
        spring.isRevealedByHover = true;
        spring.revealHidePending = true;
        spring.revealPresentation = {Phase::Spring, 7};
        spring.revealIntentGate.enteredAt = 1;
        const quint64 hideGeneration = spring.revealHideGeneration;

        controller().springTour().tuckSpringIntoRevealPill();
        EXPECT_FALSE(spring.membersArranged);
        EXPECT_FALSE(spring.columnUserMoved);
        EXPECT_FALSE(spring.fanArrangedOrigin);
        EXPECT_FALSE(spring.revealHidePending);
        EXPECT_GT(spring.revealHideGeneration, hideGeneration);
        EXPECT_EQ(spring.revealPresentation.generation, 8u);
        EXPECT_FALSE(spring.revealIntentGate.enteredAt);
        expectTuckedAt(spring, corner);

        scheduler.advanceSeconds(1);
        expectTuckedAt(spring, corner);
    }
}

TEST_F(SpringTourTest, RestoringShowsTheFoldedSpringWhereItWaited)
{
    SpringController &spring = unfoldedSpring({1000, 400});
    spring.revealOnHover = true;
    controller().springTour().tuckSpringIntoRevealPill();
    spring.revealOnHover = false;
    spring.revealHidePending = true;
    spring.autoHideCheck = scheduler.schedule(Clock::seconds(5), &controller(), [] {
        ADD_FAILURE() << "the idle check outlived the lesson";
    });

    controller().springTour().restoreSpringFromTour();
    EXPECT_FALSE(spring.revealHidePending);
    EXPECT_FALSE(spring.isRevealedByHover);
    EXPECT_EQ(spring.revealPresentation.phase, Phase::Inactive);
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_EQ(anchor->origin(), rightCorner);
    EXPECT_EQ(anchor->alpha(), 1);
    EXPECT_TRUE(anchor->isVisible());
    EXPECT_FALSE(anchor->ignoresMouseEvents());
    scheduler.advanceSeconds(6);

    // The tour's clean-up runs even when no Spring is left.
    delete anchor.data();
    controller().springTour().restoreSpringFromTour();
    EXPECT_EQ(spring.revealPresentation.phase, Phase::Inactive);
}

TEST_F(SpringTourTest, TheEmphasisIsKeptAndReachesEveryPill)
{
    reduceMotion = false;
    SpringController &spring = controller().springState();
    std::vector<std::unique_ptr<SpringRevealHintPanel>> pills;
    for (int i = 0; i < 2; ++i) {
        pills.push_back(
            std::make_unique<SpringRevealHintPanel>(scheduler, VirtualDesktops::system()));
        spring.revealHintPanels.append(pills.back().get());
    }
    // A pill already gone is passed over.
    spring.revealHintPanels.append(QPointer<SpringRevealHintPanel>());

    controller().springTour().setSpringRevealHintTourEmphasis(true);
    EXPECT_TRUE(spring.revealHintTourEmphasis);
    for (const auto &pill : pills) {
        EXPECT_TRUE(pill->hintView().isTourEmphasized());
        EXPECT_TRUE(pill->hintView().isTourPulsing());
    }

    controller().springTour().setSpringRevealHintTourEmphasis(false);
    EXPECT_FALSE(spring.revealHintTourEmphasis);
    for (const auto &pill : pills) {
        EXPECT_FALSE(pill->hintView().isTourEmphasized());
        EXPECT_FALSE(pill->hintView().isTourPulsing());
    }

    // Under Reduce Motion the pills are emphasised without breathing.
    reduceMotion = true;
    controller().springTour().setSpringRevealHintTourEmphasis(true);
    for (const auto &pill : pills) {
        EXPECT_TRUE(pill->hintView().isTourEmphasized());
        EXPECT_FALSE(pill->hintView().isTourPulsing());
    }
    spring.revealHintPanels.clear();
}

// The user's own Spring after the lessons: what they turned on for themselves goes off again,
// the Fan leaves it, its fold is as the user left it, and the file kept it so meanwhile.
TEST_F(SpringTourTest, TheLessonsGiveTheUsersSpringBackAsItStood)
{
    // A user who keeps no Fan bubble of its own: else a Spring always takes it in.
    AppPreferences preferences = store->preferences();
    preferences.alwaysShowFanBubble = false;
    store->setPreferences(preferences);
    SpringController &spring = unfoldedSpring();
    spring.includesFan = false;
    fan->setOrigin({900, 500});
    spring.revealOnHover = false;
    spring.isCollapsed = true;
    const QList<SpringMemberRef> members = spring.members();
    const QUuid lent = QUuid::createUuid();
    springServices().lendSpringToTour(lent);
    springServices().lendSpringToTour(QUuid::createUuid());
    ASSERT_TRUE(controller().persistence.springTourLoan);
    EXPECT_EQ(controller().persistence.springTourLoan->noteID, lent) << "lent once";
    const std::optional<StackPersistenceFile::SpringRecord> before =
        controller().persistence.springTourLoan->springRecord;
    ASSERT_TRUE(before);
    EXPECT_EQ(before->includesFan, false);
    EXPECT_EQ(before->revealOnHover, false);

    // The lessons unfold it, put the Fan in it and let it hide behind its pill.
    controller().springDock().expandSpring();
    EXPECT_TRUE(springServices().attachFanToSpringForTour());
    spring.revealOnHover = true;

    springServices().takeSpringBackFromTour();
    EXPECT_FALSE(controller().persistence.springTourLoan);
    EXPECT_TRUE(spring.exists());
    EXPECT_FALSE(spring.includesFan);
    EXPECT_FALSE(spring.revealOnHover);
    EXPECT_TRUE(spring.isCollapsed);
    EXPECT_EQ(spring.members(), members);
}
