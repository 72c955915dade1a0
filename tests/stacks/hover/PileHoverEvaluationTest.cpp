#include "../../support/FakeWindowStackProbe.h"
#include "HoverPollFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"

// Which buried member the pointer lifts, from the pointer's place alone, on the real controller:
// the candidate strips, the keep zone over the raised title, what drops the lift, and the
// refit of the catchers as the pointer comes near.
class PileHoverEvaluationTest : public HoverPollFixture
{
protected:
    void SetUp() override
    {
        HoverPollFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(startPile({top}, &probe));
        // Until a test covers the pile, the window stack cannot be read.
        probe.available = false;
        // The test evaluates by hand.
        stopPoll();
    }

    void evaluate(Point point, bool buttonPressed = false)
    {
        controller().pileHover().evaluateMemberHover(point, buttonPressed);
    }
    std::optional<QUuid> lifted() { return controller().hover.hoveredMemberID; }

    // Back is lifted by the pointer on its strip.
    void liftBack()
    {
        evaluate(onBackStrip);
        ASSERT_EQ(lifted(), back.id);
    }

    // Top joins the pile behind back, its strip 30 pt above back's.
    void growPile()
    {
        placeWindow(top.id, top.frame);
        QHash<QUuid, Rect> layout = controller().layout();
        layout.insert(top.id, top.frame);
        stack->orderedNoteIDs.append(top.id);
        controller().setLayout(layout);
    }

    NoteRecord top = note(QStringLiteral("top"), {100, 160, 300, 400});
    static constexpr Point onFrontBody{250, 300};
    static constexpr Point farAway{1000, 800};
    FakeWindowStackProbe probe;
};

TEST_F(PileHoverEvaluationTest, TheFrontMemberNeverLiftsAndMovingOntoItDropsTheLift)
{
    evaluate(onFrontBody);
    EXPECT_EQ(lifted(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(liftBack());
    evaluate(onFrontBody);
    EXPECT_EQ(lifted(), std::nullopt);
}

TEST_F(PileHoverEvaluationTest, TheRaisedTitleKeepsTheLiftUpToSixPointsAboveTheStrip)
{
    ASSERT_NO_FATAL_FAILURE(liftBack());
    // Back's strip ends at 530; its lift raises the title 6 pt.
    evaluate({250, 535.5});
    EXPECT_EQ(lifted(), back.id);
    evaluate({250, 536.5});
    EXPECT_EQ(lifted(), std::nullopt);
}

TEST_F(PileHoverEvaluationTest, AnotherMembersStripMovesTheLiftThere)
{
    growPile();
    ASSERT_NO_FATAL_FAILURE(liftBack());
    evaluate({250, 550});
    EXPECT_EQ(lifted(), top.id);
}

TEST_F(PileHoverEvaluationTest, APendingTitleTapDropsTheLiftAndPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(liftBack());
    controller().stackTitleTaps().pendingStackTitleTapNoteID = front.id;
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), std::nullopt);
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), std::nullopt);
}

TEST_F(PileHoverEvaluationTest, AfterACustomSortNothingLiftsUntilThePointerLeftTheMembers)
{
    stack->customSort.customSortMemberHoverSuppressedUntilPointerExit = true;
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), std::nullopt);
    EXPECT_TRUE(stack->customSort.customSortMemberHoverSuppressedUntilPointerExit);
    evaluate(farAway);
    EXPECT_FALSE(stack->customSort.customSortMemberHoverSuppressedUntilPointerExit);
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), back.id);
}

TEST_F(PileHoverEvaluationTest, WithAButtonHeldNothingChanges)
{
    evaluate(onBackStrip, true);
    EXPECT_EQ(lifted(), std::nullopt);
    ASSERT_NO_FATAL_FAILURE(liftBack());
    for (const Point point : {onFrontBody, farAway}) {
        evaluate(point, true);
        EXPECT_EQ(lifted(), back.id);
    }
    // Through the poll, once the lift has landed (a held button while the lift still moves
    // the window reads as the start of a drag, which drops it): the sweep waits for the
    // release as well.
    environment.moveTo(onBackStrip, false);
    controller().pileHover().startBarHoverPoll();
    scheduler.advanceSeconds(0.3);
    ASSERT_EQ(lifted(), back.id);
    environment.moveTo(farAway, true);
    controller().pileHover().startBarHoverPoll();
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(lifted(), back.id);
}

TEST_F(PileHoverEvaluationTest, AnotherProgramsWindowOverThePileDropsTheLiftAndPicksNothing)
{
    ASSERT_NO_FATAL_FAILURE(liftBack());
    probe.available = true;
    probe.topmostFirst = {{1, StackedWindow::Kind::Foreign, Rect(0, 0, 800, 800)}};
    for (const QUuid &id : {front.id, back.id}) {
        const QWidget *window = desktop->windowWidget(id);
        probe.topmostFirst.append(
            {quint64(window->winId()), StackedWindow::Kind::Own, *desktop->noteWindowFrame(id)});
    }
    scheduler.advanceSeconds(1);
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), std::nullopt);
    evaluate(onBackStrip);
    EXPECT_EQ(lifted(), std::nullopt);
}

TEST_F(PileHoverEvaluationTest, LeavingThePileDropsTheLiftInTheSlowSweep)
{
    ASSERT_NO_FATAL_FAILURE(liftBack());
    // Within 12 pt of the members' windows the lift stays.
    controller().pileHover().sweepMemberHoverExit({stack}, {95, 300});
    EXPECT_EQ(lifted(), back.id);
    controller().pileHover().sweepMemberHoverExit({stack}, {80, 300});
    EXPECT_EQ(lifted(), std::nullopt);
}

TEST_F(PileHoverEvaluationTest, ComingNearAPileRefitsItsCatchersOnceIn20Seconds)
{
    const auto approach = [&] {
        evaluate(farAway);
        evaluate({95, 300});
    };
    ASSERT_FALSE(stack->chrome.handleStripPanel);
    approach();
    EXPECT_TRUE(stack->chrome.handleStripPanel) << "the strips are fitted at once";
    EXPECT_TRUE(stack->chrome.pointerNearPile);

    controller().stackStrips().removeHandleStrip(*stack);
    scheduler.advanceSeconds(19);
    approach();
    EXPECT_FALSE(stack->chrome.handleStripPanel) << "again within 20 s";
    scheduler.advanceSeconds(1.5);
    approach();
    EXPECT_TRUE(stack->chrome.handleStripPanel);

    // A pile partly on another desktop is left as it is.
    controller().stackStrips().removeHandleStrip(*stack);
    scheduler.advanceSeconds(21);
    sendToOtherDesktop(back.id);
    approach();
    EXPECT_FALSE(stack->chrome.handleStripPanel);
}
