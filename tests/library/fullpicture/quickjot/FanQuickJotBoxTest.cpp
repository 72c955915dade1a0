/*
 * Drives a quick jot box through the shared state and a hand-advanced scheduler, and checks its
 * heights, reminder bar, shake and accessible texts. The tests change the draft, arm a reminder or
 * raise the error pulse on `state`, and expect the open box to have followed by the next line;
 * only the animations wait for the scheduler to advance. A test has to call openBox() before it
 * uses `box` or text(), since the fixture builds the box there.
 */
#include "FanQuickJotFixture.h"
#include "library/fullpicture/quickjot/FanQuickJotPill.h"
#include "library/fullpicture/quickjot/FanQuickJotReminderBar.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtTest/QTest>
#include <cmath>

class FanQuickJotBoxTest : public FanQuickJotFixture
{
protected:
    // Widget heights are whole pixels, so the line height is rounded up first and the tests then
    // multiply the rounded value.
    int oneLine() const { return int(std::ceil(FanQuickJotTextView::lineHeight(text().font()))); }
    // Where the content stands now against where it rests.
    int contentShift() const { return text().parentWidget()->x() - box->boxRect().x(); }
};

TEST_F(FanQuickJotBoxTest, TheTextGrowsFromOneLineToFourAndThenScrolls)
{
    openBox();
    // The 16 pixels do not depend on the number of lines: one line gives oneLine() + 16, four give
    // 4 * oneLine() + 16.
    EXPECT_EQ(text().height(), oneLine() + 16);
    state.fanQuickJotDraft().setText(QStringLiteral("a"));
    EXPECT_EQ(text().height(), oneLine() + 16);
    state.fanQuickJotDraft().setText(QStringLiteral("1\n2"));
    EXPECT_EQ(text().height(), 2 * oneLine() + 16);
    // Measured at two lines, so going to four must add exactly two line heights to the box and no
    // more.
    const int boxHeight = box->height();
    state.fanQuickJotDraft().setText(QStringLiteral("1\n2\n3\n4"));
    EXPECT_EQ(text().height(), 4 * oneLine() + 16);
    EXPECT_EQ(box->height(), boxHeight + 2 * oneLine());
    state.fanQuickJotDraft().setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    EXPECT_EQ(text().height(), 4 * oneLine() + 16);
    // A line too long for the box wraps and counts as two.
    state.fanQuickJotDraft().setText(QString(400, u'w'));
    EXPECT_GT(text().height(), oneLine() + 16);
    state.fanQuickJotDraft().setText(QString());
    EXPECT_EQ(text().height(), oneLine() + 16);
}

TEST_F(FanQuickJotBoxTest, TheBarShowsWhileAReminderIsOfferedAndTypingWithdrawsIt)
{
    openBox();
    EXPECT_EQ(box->reminderBar(), nullptr);
    QTest::keyClicks(&text(), "Call Ann tomorrow at 9");
    state.armFanQuickJotReminder(scheduler.clock().now().addingSeconds(7200), std::nullopt);
    ASSERT_NE(box->reminderBar(), nullptr);
    // A QPointer turns null when its object is deleted, so the test can tell a bar the box has let
    // go of from one that is really gone.
    const QPointer<FanQuickJotReminderBar> bar = box->reminderBar();
    EXPECT_TRUE(bar->isVisibleTo(box.get()));
    // The fade runs on the manual scheduler, so the bar is present but still fully transparent
    // until the time is advanced.
    EXPECT_EQ(WidgetOpacity::of(*bar), 0);
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(WidgetOpacity::of(*bar), 1);
    EXPECT_LT(bar->y(), text().y());

    QTest::keyClicks(&text(), "!");
    EXPECT_EQ(box->reminderBar(), nullptr);
    // It fades out, taking no more presses, and then goes.
    EXPECT_FALSE(bar->isEnabled());
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(bar->isHidden());
    // The bar is deleted through a deferred event. The test body never returns to an event loop
    // that would run it, so it is flushed by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(bar, nullptr);
    EXPECT_EQ(state.fanQuickJotConfirmDate(), std::nullopt);
    EXPECT_EQ(draft(), u"Call Ann tomorrow at 9!");
}

TEST_F(FanQuickJotBoxTest, MinusFifteenOnAReminderTenMinutesAwayEndsAMinuteFromNow)
{
    openBox();
    box->onConfirmAction = [this](JotBarConfirmAction action) {
        if (action == JotBarConfirmAction::minus15)
            state.shiftFanQuickJotConfirmDate(-900);
    };
    const Date now = scheduler.clock().now();
    state.armFanQuickJotReminder(now.addingSeconds(600), std::nullopt);
    FanQuickJotPill &minus = box->reminderBar()->button(JotBarConfirmAction::minus15);
    EXPECT_EQ(minus.text(), u"\u221215m");
    QTest::mouseClick(&minus, Qt::LeftButton);
    // 600 - 900 would put the reminder 300 seconds in the past; the state holds it at 60 seconds
    // from now instead.
    EXPECT_EQ(state.fanQuickJotConfirmDate(), now.addingSeconds(60));
}

TEST_F(FanQuickJotBoxTest, AFailedJotShakesTheBoxAndComesToRest)
{
    openBox();
    EXPECT_EQ(contentShift(), 0);
    state.setFanQuickJotErrorPulse(1);
    bool moved = false;
    // Samples a third of a second frame by frame, because the offset swings and a single moment
    // could catch it near zero.
    for (int frame = 0; frame < 20; ++frame) {
        scheduler.advanceSeconds(1.0 / 60);
        moved = moved || std::abs(contentShift()) >= 3;
        EXPECT_LE(std::abs(box->shakeOffset()), FanQuickJotBox::shakeAmplitude);
    }
    EXPECT_TRUE(moved);
    // A full shake length on top of the frames already run, so the shake is over wherever the loop
    // left it.
    scheduler.advanceSeconds(FanQuickJotBox::shakeSeconds);
    EXPECT_EQ(box->shakeOffset(), 0);
    EXPECT_EQ(contentShift(), 0);
}

TEST_F(FanQuickJotBoxTest, UnderReduceMotionAFailedJotDoesNotMoveTheBox)
{
    // Has to be set after the fixture's constructor, which switches it off; the fixture's
    // destructor restores the earlier value.
    AccessibilitySettings::setReduceMotion(true);
    openBox();
    // One above the present value, so the state gets a changed pulse whatever it started from.
    state.setFanQuickJotErrorPulse(state.fanQuickJotErrorPulse() + 1);
    for (int frame = 0; frame < 20; ++frame) {
        scheduler.advanceSeconds(1.0 / 60);
        EXPECT_EQ(contentShift(), 0);
        EXPECT_EQ(box->shakeOffset(), 0);
    }
}

TEST_F(FanQuickJotBoxTest, TheBoxNamesItselfAndTellsWhatItsKeysDo)
{
    openBox();
    EXPECT_EQ(box->accessibleName(), u"Quick jot");
    EXPECT_EQ(box->accessibleDescription(), u"Return adds this text to the note. Escape cancels.");
}
