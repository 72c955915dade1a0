/*
 * Drives performAfterSheetsClose with a hand-advanced scheduler and counts how often its action
 * runs. With no visible modal window it runs at once; otherwise the wait goes in steps of 0.12
 * seconds, and after eight of them it runs even with a sheet still up.
 */
#include "platform/time/ManualScheduler.h"
#include "stacks/PerformAfterSheetsClose.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

namespace {

class PerformAfterSheetsCloseTest : public ::testing::Test
{
protected:
    void perform()
    {
        performAfterSheetsClose(scheduler, &context, [this] { ++runs; });
    }

    ManualScheduler scheduler;
    QObject context;
    int runs = 0;
};

} // namespace

TEST_F(PerformAfterSheetsCloseTest, RunsAtOnceWhenNoModalWindowIsUp)
{
    QWidget plain;
    plain.show();
    QDialog hiddenSheet;
    hiddenSheet.setWindowModality(Qt::ApplicationModal);
    perform();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(PerformAfterSheetsCloseTest, WaitsInWholeStepsForASheetThatCloses)
{
    QWidget note;
    note.show();
    QDialog sheet(&note);
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    perform();
    // The check at 0.12 still finds the sheet, so closing it right afterwards is only noticed at
    // 0.24.
    scheduler.advanceSeconds(0.12);
    EXPECT_EQ(runs, 0);
    sheet.close();
    scheduler.advanceSeconds(0.11);
    EXPECT_EQ(runs, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(runs, 1);
    scheduler.advanceSeconds(2);
    EXPECT_EQ(runs, 1);
}

TEST_F(PerformAfterSheetsCloseTest, RunsAfterEightWaitsWhileASheetStaysUp)
{
    QDialog sheet;
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    perform();
    // Eight waits of 0.12 make 0.96, so 0.95 falls just short.
    scheduler.advanceSeconds(0.95);
    EXPECT_EQ(runs, 0);
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}
