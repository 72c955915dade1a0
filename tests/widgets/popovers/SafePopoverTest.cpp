/*
 * Exercises a popover tied to a boolean that its owner holds: update passes on the wanted state,
 * the scheduler makes the show attempt, and the popover writes false back when it closes by itself
 * or gives up. A close asked for by the owner writes nothing, so the tests count the writes as
 * well as reading the flag. A manual clock makes the moment of the retry exact.
 */
#include "platform/time/ManualScheduler.h"
#include "widgets/popovers/SafePopover.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct SafePopoverFixture : ::testing::Test
{
    ManualScheduler scheduler;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QWidget *anchor = new QWidget(window.get());
    bool presented = false;
    int writes = 0;
    // The setter counts each call, so a repeated write of false is noticed even though it leaves
    // the flag unchanged.
    SafePopover *popover = new SafePopover(
        *anchor, {[this] { return presented; }, [this](bool value) {
                      presented = value;
                      ++writes;
                  }},
        scheduler);
    int presentations = 0;

    void SetUp() override
    {
        window->setGeometry(100, 100, 200, 120);
        anchor->setGeometry(10, 10, 40, 20);
    }
    void showWindow()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Sets the flag directly and not through the setter, so `writes` counts only what the popover
    // itself wrote.
    void request(bool value)
    {
        presented = value;
        popover->update(value, Qt::BottomEdge,
                        [] { return new QLabel(QStringLiteral("Picker")); });
    }
    // Replaces the step that shows the frame with one that counts the attempt and reports failure.
    void failEveryShow()
    {
        popover->setPresenter([this](QFrame &, const QRect &, Qt::Edge) {
            ++presentations;
            return false;
        });
    }
};

TEST_F(SafePopoverFixture, WaitsForAShownWindowThenShowsBesideTheAnchor)
{
    request(true);
    scheduler.runDue();
    EXPECT_EQ(popover->popover(), nullptr);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing is retried without a window";

    showWindow();
    // The request is made again because the one without a window was dropped, not kept for later.
    request(true);
    scheduler.runDue();
    ASSERT_NE(popover->popover(), nullptr);
    EXPECT_TRUE(popover->popover()->isVisible());
    // The anchor is 20 high, so (0, 20) is its lower edge, and a popover on the bottom edge must
    // start there or below.
    EXPECT_GE(popover->popover()->geometry().top(), anchor->mapToGlobal(QPoint(0, 20)).y());

    // The owner closes it: the popover goes and nothing is written back.
    request(false);
    EXPECT_EQ(popover->popover(), nullptr);
    scheduler.runDue();
    EXPECT_EQ(writes, 0);
}

TEST_F(SafePopoverFixture, ClosingByItselfWritesFalseOnceOnALaterTurn)
{
    showWindow();
    request(true);
    scheduler.runDue();
    ASSERT_NE(popover->popover(), nullptr);
    popover->popover()->close();
    EXPECT_TRUE(presented) << "not written inside the close";
    // The write is queued on the scheduler, so it reaches the owner only when the due work runs.
    scheduler.runDue();
    EXPECT_FALSE(presented);
    EXPECT_EQ(writes, 1);
}

TEST_F(SafePopoverFixture, OneRetryAfterAFailedShowThenGivesUp)
{
    showWindow();
    failEveryShow();
    request(true);
    scheduler.runDue();
    EXPECT_EQ(presentations, 1);
    // The retry is not yet due at 0.13 s but has run by 0.14 s.
    scheduler.advanceSeconds(0.13);
    EXPECT_EQ(presentations, 1);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(presentations, 2);
    EXPECT_EQ(popover->popover(), nullptr);
    scheduler.runDue();
    EXPECT_FALSE(presented);
    EXPECT_EQ(writes, 1);
    // A further second without a third attempt shows that giving up is final.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(presentations, 2);
}

TEST_F(SafePopoverFixture, TurningFalseDisarmsAScheduledAttempt)
{
    showWindow();
    failEveryShow();
    request(true);
    scheduler.runDue();
    // The first attempt has failed and its retry is pending; turning false must cancel that retry,
    // and as the owner made the change, nothing is written back.
    request(false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(presentations, 1);
    EXPECT_EQ(writes, 0);
}

} // namespace
