/*
 * Sends presses, releases and clock steps through the stack's press handling and checks which
 * presses it takes and which it leaves to the window. press returns true for a press that is
 * taken; a buried member taken this way is also held back from coming to the front and is logged.
 * Press and tap state carries over from one press to the next, so tests with several presses
 * release the button, set it held again and advance the clock in between.
 */
#include "StackPressFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/monitoring/StackApplicationEvents.h"
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/press/MemberPresses.h"
#include "stacks/press/StackTitleTaps.h"

#include <QtGui/QGuiApplication>

class StackMemberPressTest : public StackPressFixture
{
};

TEST_F(StackMemberPressTest, APressOnALooseNotePassesUntouched)
{
    startWithPile();
    // The note belongs to no stack, so the press is left to its window and the window may come to
    // the front as usual.
    EXPECT_FALSE(press(loose.id, {250, 10}));
    EXPECT_FALSE(windowOf(loose.id).suppressOrderFront);
    EXPECT_TRUE(buriedPressReports().isEmpty());
}

TEST_F(StackMemberPressTest, ABuriedMemberOfAPileOfTwoKeepsItsPlaceAndIsLogged)
{
    startWithPile();
    EXPECT_TRUE(press(back.id, {250, 10}));
    EXPECT_TRUE(windowOf(back.id).suppressOrderFront);
    ASSERT_EQ(buriedPressReports().size(), 1);
    // The log names the note by the first four digits of its id in upper case. Only the start of
    // the message is compared; what follows the member count is left open.
    const QString expected =
        QStringLiteral("Stack press reached buried member %1: compressed=false members=2 ")
            .arg(back.id.toString(QUuid::WithoutBraces).left(4).toUpper());
    EXPECT_TRUE(buriedPressReports().first().startsWith(expected)) << buriedPressReports().first().toStdString();
}

TEST_F(StackMemberPressTest, AOneMemberStackNeitherHoldsTheWindowNorLogs)
{
    // The press lands at the same point as on the buried member above, but with no other member
    // there is no order to protect.
    startWithPile({front});
    EXPECT_FALSE(press(front.id, {250, 10}));
    EXPECT_FALSE(windowOf(front.id).suppressOrderFront);
    EXPECT_TRUE(buriedPressReports().isEmpty());
}

TEST_F(StackMemberPressTest, TheResizeCornerAlwaysTakesThePress)
{
    NoteStack *stack = startWithPile();
    // Kept because a tap in the loop peeks the member out and so changes the layout; each case is
    // put back to this one.
    const QHash<QUuid, Rect> pile = controller().layout();
    // Points are relative to the window. The corner starts at 300 - 34 = 266 across and 400 - 34 =
    // 366 down, and both must be reached: (280, 365) is far enough right but one point too high.
    const struct
    {
        QPointF at;
        bool passes;
    } cases[] = {
        {{266, 366}, true},  // the corner's inner edge: 34 points in from each side
        {{299, 399}, true},
        {{265, 380}, false}, // just left of it: the buried member's body
        {{280, 365}, false}, // just above it
    };
    for (const auto &c : cases) {
        EXPECT_EQ(!press(back.id, c.at), c.passes) << c.at.x() << "," << c.at.y();
        // Each press starts a tracker; the next press stands alone.
        releaseAt(back.id, pointOf(back.id, c.at));
        button.held = true;
        scheduler.advanceSeconds(1);
        // A tap on the body peeked the member out; the next case finds it tucked again.
        stack->peekedOutIDs.clear();
        controller().setLayout(pile);
    }
}

TEST_F(StackMemberPressTest, APressThatStartsATrackerCancelsThePendingTitleTap)
{
    startWithPile();
    int taps = 0;
    // The tap waits on the front while the press below lands on back, so the cancel is not limited
    // to taps on the pressed note.
    controller().stackTitleTaps().deferStackTitleTap(front.id, [&] { ++taps; });
    EXPECT_TRUE(press(back.id, {250, 10}));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(taps, 0);
}

TEST_F(StackMemberPressTest, TheFrontsBodyWithoutTheKeyboardRaisesTheFrontInsteadOfPassing)
{
    NoteStack *stack = startWithPile();
    windowOf(loose.id).activateWindow();
    // Focus changes arrive through the event loop, so the test waits until the loose note has it,
    // then asserts that the stack does not own the key window. Without that the press would test a
    // different case.
    ASSERT_TRUE(processEventsUntil(
        [&] { return QGuiApplication::focusWindow() == windowOf(loose.id).windowHandle(); }));
    ASSERT_FALSE(controller().memberPresses().stackOwnsKeyWindow(*stack));
    EXPECT_TRUE(press(front.id, {150, 200}));
    // The press is the front's own: it is no buried member.
    EXPECT_TRUE(buriedPressReports().isEmpty());
}

TEST_F(StackMemberPressTest, ADoubleClickOnABuriedTitleBandCompressesTheStack)
{
    NoteStack *stack = startWithPile();
    installFakeAnimator();
    EXPECT_TRUE(press(back.id, {250, 10}));
    releaseAt(back.id, pointOf(back.id, {250, 10}));
    button.held = true;
    // A tenth of a second at the same point makes the second press part of a double click.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(press(back.id, {250, 10}));
    EXPECT_TRUE(processEventsUntil([&] { return stack->isCompressed; }));
}

// Two presses as seen by two clocks: the stamps are the window system's times in milliseconds,
// handledApart is the seconds the scheduler advances between handling them. A stamp of 0 stands
// for a press that carries no time.
struct SecondPress
{
    quint64 firstStamp, secondStamp;
    double handledApart;
    bool doubleClick;
};

class StackMemberPressTimingTest : public StackPressFixture,
                                   public ::testing::WithParamInterface<SecondPress>
{
};

// A double click on a buried title band compresses the pile; a second single click does not.
TEST_P(StackMemberPressTimingTest, TheWindowSystemsTimesDecideADoubleClickWhenPressesCarryThem)
{
    const SecondPress c = GetParam();
    NoteStack *stack = startWithPile();
    installFakeAnimator();
    EXPECT_TRUE(press(back.id, {250, 10}, Qt::NoModifier, c.firstStamp));
    releaseAt(back.id, pointOf(back.id, {250, 10}));
    button.held = true;
    // The first click leaves a title tap waiting. Left alone, it could run while the clock
    // advances by up to 2 seconds and change the stack before the second press.
    controller().stackTitleTaps().cancelPendingStackTitleTap();
    scheduler.advanceSeconds(c.handledApart);
    EXPECT_TRUE(press(back.id, {250, 10}, Qt::NoModifier, c.secondStamp));
    // In the first row the handling times alone, 2 seconds apart, would give two single clicks;
    // the stamps, 5080 - 5000 = 80 ms, make it a double click.
    EXPECT_EQ(stack->isCompressed, c.doubleClick);
}

INSTANTIATE_TEST_SUITE_P(Presses, StackMemberPressTimingTest,
                         ::testing::Values(
                             // 80 ms apart, the second handled after a busy turn
                             SecondPress{5000, 5080, 2.0, true},
                             // 2 s apart though handled at once
                             SecondPress{5000, 7000, 0.1, false},
                             // unstamped: the handling times decide
                             SecondPress{0, 0, 0.1, true}, SecondPress{0, 0, 2.0, false}));

TEST_F(StackMemberPressTest, ADoubleClickEventSharesTheFateOfThePressBeforeIt)
{
    startWithPile();
    // Asserted, because the double click below is swallowed only on the strength of this press
    // having been taken.
    ASSERT_TRUE(press(back.id, {250, 10}));
    QWindow *window = windowOf(back.id).windowHandle();
    // Placed at x 150 while the press was at 250: the fate is shared by window, without the two
    // having to meet at one spot.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(150, 10), QPointF(150, 10),
                            window->mapToGlobal(QPointF(150, 10)), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    // Starts false, so the true checked below must have been set by the handler.
    bool swallowed = false;
    controller().stackMonitoring().applicationEvents->leftPressed(window, doubleClick, swallowed);
    EXPECT_TRUE(swallowed);
}
