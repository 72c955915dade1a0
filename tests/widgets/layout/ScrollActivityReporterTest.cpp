/*
 * Scrolls a list in a QScrollArea and checks when ScrollActivityReporter calls back. The reporter
 * finds its scroll area in a scheduled turn, so a test must run the ManualScheduler before scrolls
 * count.
 */
#include "widgets/layout/ScrollActivityReporter.h"

#include "platform/time/ManualScheduler.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// The scheduler is declared before the area and so outlives the reporter, which the area deletes
// along with the list.
struct ScrollingList : testing::Test
{
    ManualScheduler scheduler;
    QScrollArea area;
    QWidget *list = new QWidget;
    int steps = 0;
    ScrollActivityReporter *reporter =
        new ScrollActivityReporter(scheduler, [this] { ++steps; }, list);

    ScrollingList()
    {
        list->resize(200, 2000);
        area.resize(200, 300);
        // The list goes into its area after the reporter was made, as built content does.
        area.setWidget(list);
        area.show();
    }

    void scrollBy(int points)
    {
        QScrollBar *bar = area.verticalScrollBar();
        bar->setValue(bar->value() + points);
    }
};

} // namespace

TEST_F(ScrollingList, EveryScrollStepCallsBackOnceAttached)
{
    EXPECT_FALSE(reporter->isAttached()) << "it attaches a turn later";
    scheduler.runDue();
    ASSERT_TRUE(reporter->isAttached());
    scrollBy(10);
    scrollBy(10);
    EXPECT_EQ(steps, 2);
    // The range is set by hand so that 5 can be reached; the value stays 0 until then, so one step
    // is added.
    area.horizontalScrollBar()->setRange(0, 100);
    area.horizontalScrollBar()->setValue(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(ScrollingList, ANewCallbackTakesOverWithoutAttachingAgain)
{
    scheduler.runDue();
    int newSteps = 0;
    reporter->setOnScroll([&] { ++newSteps; });
    EXPECT_EQ(scheduler.pendingCount(), 0);
    scrollBy(10);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(newSteps, 1);
}

TEST_F(ScrollingList, OutsideAScrollAreaItNeverCallsAndRetriesOnEachUpdate)
{
    scheduler.runDue();
    QWidget elsewhere;
    reporter->setParent(&elsewhere);
    scheduler.runDue();
    EXPECT_FALSE(reporter->isAttached());
    scrollBy(10);
    EXPECT_EQ(steps, 0) << "removed from the list, it reports nothing";

    reporter->setOnScroll([this] { ++steps; });
    EXPECT_EQ(scheduler.pendingCount(), 1) << "a retry";
    // Back in the list before the retry runs, which then finds the area. This also keeps the local
    // widget from deleting the reporter at the end of the test.
    reporter->setParent(list);
    scheduler.runDue();
    EXPECT_TRUE(reporter->isAttached());
    scrollBy(10);
    // Exactly one: attaching a second time has not doubled the calls.
    EXPECT_EQ(steps, 1);
}

TEST_F(ScrollingList, AGoneReporterReportsNothing)
{
    scheduler.runDue();
    delete reporter;
    scrollBy(10);
    EXPECT_EQ(steps, 0);
}
