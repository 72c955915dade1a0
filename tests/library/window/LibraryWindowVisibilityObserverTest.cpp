/*
 * Checks how an observer attached to a child view turns the state of its window into visible and
 * hidden reports. It attaches one scheduler turn after it is made, reports visible at once, and
 * holds back hidden for a recheck of about 0.6 seconds unless the window closes. The tests change
 * a real window, wait for the desktop to answer, then advance the manual scheduler and compare the
 * list of reported values. Attaching needs a native window, so the order of showing, making the
 * observer and running the scheduler matters.
 */
#include "TestSupport.h"
#include "library/window/LibraryWindowVisibilityObserver.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LibraryWindowVisibilityObserverTest : public ::testing::Test
{
protected:
    // The window is prepared but not shown, so it has no native window yet; the first test depends
    // on that. The view is its child and goes away with it.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->setObjectName(QString::fromLatin1(LibraryWindowIdentity::objectName));
        window->resize(880, 540);
        view = new QWidget(window.get());
    }

    // Each action appends to the list it was made with, which lets a test see which of several
    // actions was called.
    LibraryWindowVisibilityObserver::ChangeAction recorder(QList<bool> &into)
    {
        return [&into](bool visible) {
            into.append(visible);
        };
    }

    // Shows the window, waits for it to be exposed and attaches an observer reporting to `reports`.
    void showAndAttach()
    {
        window->show();
        ASSERT_TRUE(processEventsUntil([&] {
            return LibraryWindowVisibilityObserver::windowIsVisible(window->windowHandle());
        }));
        observer = new LibraryWindowVisibilityObserver(view, scheduler, recorder(reports));
        // Attaching waits for a scheduler turn, so without this nothing would be watched. The
        // first report it gives is checked and cleared, leaving tests with only the later ones.
        scheduler.runDue();
        ASSERT_EQ(reports, QList<bool>{true});
        reports.clear();
    }

    void setStateAndWait(Qt::WindowState state)
    {
        window->setWindowState(state);
        // Asks the native window, not the widget, because the widget's state can change before the
        // desktop has answered.
        ASSERT_TRUE(processEventsUntil([&] {
            return window->windowHandle()->windowStates().testFlag(Qt::WindowMinimized) ==
                   (state == Qt::WindowMinimized);
        }));
        // Delivers events that arrived along with the state change, so the observer has seen them
        // before the clock moves.
        QCoreApplication::processEvents();
    }

    ManualScheduler scheduler;
    std::unique_ptr<QWidget> window;
    QWidget *view = nullptr;
    LibraryWindowVisibilityObserver *observer = nullptr;
    QList<bool> reports;
};

} // namespace

TEST_F(LibraryWindowVisibilityObserverTest, AttachesOneTurnLaterAndRetriesOnTheNextUpdate)
{
    observer = new LibraryWindowVisibilityObserver(view, scheduler, recorder(reports));
    EXPECT_TRUE(reports.isEmpty()) << "never inside the creating call";
    scheduler.runDue();
    EXPECT_TRUE(reports.isEmpty()) << "no native window yet";

    window->show();
    ASSERT_TRUE(processEventsUntil([&] { return window->windowHandle()->isExposed(); }));
    // A failed attach is not retried when the window appears; the observer waits for its next
    // update.
    EXPECT_TRUE(reports.isEmpty()) << "not watched until an update finds the window";
    observer->update(recorder(reports));
    scheduler.runDue();
    EXPECT_EQ(reports, QList<bool>{true});
}

TEST_F(LibraryWindowVisibilityObserverTest, MinimisedIsReportedHiddenOnlyAfterTheRecheck)
{
    showAndAttach();
    setStateAndWait(Qt::WindowMinimized);
    // 0.59 seconds is just short of the recheck and 0.59 + 0.02 = 0.61 is just past it, which pins
    // the delay near 0.6.
    scheduler.advanceSeconds(0.59);
    EXPECT_TRUE(reports.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(reports, QList<bool>{false});
}

// Covers both ways of going out of sight, minimising and hiding. Each returns after 0.3 seconds,
// half of the recheck, and the 2 seconds that follow would bring out a hidden report left pending.
TEST_F(LibraryWindowVisibilityObserverTest, ComingBackWithinTheRecheckReportsOnlyVisible)
{
    showAndAttach();
    setStateAndWait(Qt::WindowMinimized);
    scheduler.advanceSeconds(0.3);
    setStateAndWait(Qt::WindowNoState);
    scheduler.advanceSeconds(2);
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_FALSE(reports.contains(false));

    reports.clear();
    window->hide();
    QCoreApplication::processEvents();
    scheduler.advanceSeconds(0.3);
    window->show();
    ASSERT_TRUE(processEventsUntil([&] { return window->windowHandle()->isExposed(); }));
    scheduler.advanceSeconds(2);
    EXPECT_FALSE(reports.contains(false));
}

TEST_F(LibraryWindowVisibilityObserverTest, ActivationReportsVisibleAtOnceAndCancelsTheRecheck)
{
    showAndAttach();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return !window->isActiveWindow(); }));
    setStateAndWait(Qt::WindowMinimized);
    // Minimising has started a recheck by now; only reports caused by the activation should
    // remain.
    reports.clear();

    window->activateWindow();
    ASSERT_TRUE(processEventsUntil([&] { return window->windowHandle()->isActive(); }));
    EXPECT_EQ(reports, QList<bool>{true}) << "visible whatever the window's state";
    scheduler.advanceSeconds(2);
    EXPECT_EQ(reports, QList<bool>{true});
}

TEST_F(LibraryWindowVisibilityObserverTest, ClosingReportsHiddenAtOnceAndCancelsTheRecheck)
{
    showAndAttach();
    setStateAndWait(Qt::WindowMinimized);
    reports.clear();
    // No events are pumped and no time passes before the check, so the report has to come from
    // within the close itself.
    window->close();
    EXPECT_EQ(reports, QList<bool>{false});
    scheduler.advanceSeconds(2);
    // A recheck left over from the minimising would have added a second false by now.
    EXPECT_EQ(reports, QList<bool>{false});
}

TEST_F(LibraryWindowVisibilityObserverTest,
       EveryUpdateReportsThroughItsOwnActionWhileTheFirstKeepsTheWatch)
{
    showAndAttach();
    QList<bool> later;
    observer->update(recorder(later));
    observer->update(recorder(later));
    scheduler.runDue();
    // The two updates give one report each although the value is the same, so no filtering of
    // duplicates takes place.
    EXPECT_EQ(later, (QList<bool>{true, true})) << "repeated values are reported";

    setStateAndWait(Qt::WindowMinimized);
    scheduler.advanceSeconds(1);
    // A change of the window goes to the action the observer was made with; the actions given to
    // update answer for their own update only.
    EXPECT_EQ(reports, QList<bool>{false});
    EXPECT_EQ(later, (QList<bool>{true, true}));
}

TEST_F(LibraryWindowVisibilityObserverTest, GoingAwayCancelsTheRecheck)
{
    showAndAttach();
    setStateAndWait(Qt::WindowMinimized);
    delete observer;
    scheduler.advanceSeconds(2);
    EXPECT_TRUE(reports.isEmpty());
    // An empty queue shows that the recheck was withdrawn, not merely run without a report.
    EXPECT_EQ(scheduler.pendingCount(), 0);
}
