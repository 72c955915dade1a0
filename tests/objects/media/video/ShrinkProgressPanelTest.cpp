/*
 * Checks the window that reports on a running video compression. Attempts and shares go into a
 * shared ShrinkProgress, the panel turns them into a percentage and a time estimate using a
 * hand-driven clock, and Escape or closing sends a cancel back the other way. Finished or
 * cancelled panels go through deferred deletion, so the tests deliver those events themselves
 * before they expect the pointer to be null.
 */
#include "TestSupport.h"
#include "objects/media/video/ShrinkProgressPanel.h"
#include "platform/process/ShrinkProgress.h"
#include "platform/time/ManualClock.h"

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ShrinkProgressPanel, TheDetailLineEstimatesFromTheRateSoFar)
{
    struct Case
    {
        double fraction;
        std::optional<double> elapsed;
        const char *text;
    };
    // The time left is elapsed * (1 - fraction) / fraction: 10 seconds at 5% gives 10 * 0.95 /
    // 0.05 = 190, or 3m 10s. Below 5%, or with no elapsed time, there is no estimate. Both numbers
    // are rounded, so 12.5% reads 13% and 40.5 seconds at 25% gives 121.5, shown as 2m 2s.
    for (const Case &c : {
             Case{0.04, 100, "4%, estimating…"},
             Case{0.3, std::nullopt, "30%, estimating…"},
             Case{0.05, 10, "5%, about 3m 10s left"},
             Case{0.5, 10, "50%, about 10s left"},
             Case{0.125, std::nullopt, "13%, estimating…"},
             // 1.9, 59.4 and 59.5 seconds left.
             Case{0.5, 1.9, "50%, almost done"},
             Case{0.5, 59.4, "50%, about 59s left"},
             Case{0.5, 59.5, "50%, about 1m 0s left"},
             Case{0.25, 40.5, "25%, about 2m 2s left"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShrinkProgressPanel::statusText(c.fraction, c.elapsed),
                  QString::fromUtf8(c.text));
    }
}

class ShrinkProgressPanelTest : public ::testing::Test
{
protected:
    ShrinkProgressPanelTest()
    {
        // The host has its place and is on screen before the panel is made, because the panel is
        // centred on it.
        host.setGeometry(200, 150, 500, 400);
        host.show();
        panel = ShrinkProgressPanel::showPanel(&host, progress, clock);
    }
    // The panel goes while the host, progress and clock still exist. If a test has already seen it
    // deleted, the QPointer is null and the delete does nothing.
    ~ShrinkProgressPanelTest() override { delete panel.data(); }

    ManualClock clock;
    QWidget host;
    std::shared_ptr<ShrinkProgress> progress = std::make_shared<ShrinkProgress>();
    QPointer<ShrinkProgressPanel> panel;
};

TEST_F(ShrinkProgressPanelTest, EachAttemptStartsAgainFromPreparing)
{
    EXPECT_EQ(panel->windowTitle(), "Compressing Video");
    EXPECT_EQ(panel->size(), QSize(340, 128));
    EXPECT_LE((panel->frameGeometry().center() - host.frameGeometry().center()).manhattanLength(),
              2);
    EXPECT_EQ(panel->detailText(), "Preparing…");
    EXPECT_EQ(panel->progressPercent(), std::nullopt) << "no share yet: the bar just moves";

    progress->beginAttempt();
    // These four seconds come before the first report and must not count. With them, 5% would be
    // judged on 14 seconds and read 4m 26s.
    clock.advance(Clock::seconds(4));
    progress->report(0.02);
    EXPECT_EQ(panel->progressPercent(), 2);
    EXPECT_EQ(panel->detailText(), "2%, estimating…");
    // The estimate counts from the attempt's first report.
    clock.advance(Clock::seconds(10));
    progress->report(0.05);
    EXPECT_EQ(panel->detailText(), "5%, about 3m 10s left");

    progress->beginAttempt();
    EXPECT_EQ(panel->progressPercent(), std::nullopt);
    EXPECT_EQ(panel->detailText(), "Preparing…");
    // The first report of the new attempt starts its own count, so the next one has 10 seconds for
    // half the work and 10 left.
    progress->report(0.5);
    clock.advance(Clock::seconds(10));
    progress->report(0.5);
    EXPECT_EQ(panel->detailText(), "50%, about 10s left");

    progress->finish();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
    EXPECT_FALSE(progress->isCancelled());
}

TEST_F(ShrinkProgressPanelTest, CancelEscapeOrClosingTheNoteCancelsTheShrink)
{
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(progress->isCancelled());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());

    auto second = std::make_shared<ShrinkProgress>();
    panel = ShrinkProgressPanel::showPanel(&host, second, clock);
    // Hiding the host must be told apart from closing it: the first only hides the panel, the
    // second cancels.
    host.hide();
    EXPECT_FALSE(panel->isVisible()) << "it hides with its note";
    EXPECT_FALSE(second->isCancelled());
    host.show();
    EXPECT_TRUE(panel->isVisible());
    host.close();
    EXPECT_TRUE(second->isCancelled());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
    // Cancelling again after the window went is harmless.
    second->cancel();
}

TEST(ShrinkProgressPanel, WithoutANoteItShowsInTheMiddleOfTheScreen)
{
    const ManualClock clock;
    auto progress = std::make_shared<ShrinkProgress>();
    QPointer panel = ShrinkProgressPanel::showPanel(nullptr, progress, clock);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((panel->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    // Going before the shrink ended cancels it.
    delete panel.data();
    EXPECT_TRUE(progress->isCancelled());
}

} // namespace
