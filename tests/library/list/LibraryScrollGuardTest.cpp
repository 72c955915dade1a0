/*
 * Checks the guard that tells whether a wheel scroll is under way. A wheel event in a window turns
 * it on through the application's event monitor, each further one restarts the wait, and 0.12 s
 * without a wheel turns it off again. Most of the checks advance a manual scheduler, while the
 * last test runs the shared guard and the shared pointer state on real time.
 */
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include "TestSupport.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Sends one wheel notch to `target`; each with its own stamp, as the desktop's are.
void scrollGuardTestWheel(QWidget *target)
{
    // Static, so the stamps keep rising across calls and tests and no two notches share one.
    static quint64 stamp = 1000;
    // Qt measures the angle in eighths of a degree, so 120 is the usual notch of 15 degrees; the
    // pixel delta stays empty, as with a plain mouse wheel.
    QWheelEvent wheel(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.setTimestamp(++stamp);
    QApplication::sendEvent(target, &wheel);
}

} // namespace

class LibraryScrollGuardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Any window's wheel counts, not only the library's.
        window.setObjectName(u"mirvo-note"_qs);
        window.resize(120, 80);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        guard->installMonitor();
    }

    // Declared before the guard that is built on it, so it is also destroyed after it.
    ManualScheduler scheduler;
    std::unique_ptr<LibraryScrollGuard> guard = std::make_unique<LibraryScrollGuard>(scheduler);
    QWidget window;
};

TEST_F(LibraryScrollGuardTest, ScrollingLastsUntilTheWheelRests)
{
    QSignalSpy changed(guard.get(), &LibraryScrollGuard::changed);
    EXPECT_FALSE(guard->isScrolling());

    scrollGuardTestWheel(&window);
    EXPECT_TRUE(guard->isScrolling());
    // The four steps add up to 0.4 s, well past 0.12 s, so the guard stays on only if each notch
    // starts the wait anew.
    for (int notch = 0; notch < 4; ++notch) {
        scheduler.advanceSeconds(0.1);
        EXPECT_TRUE(guard->isScrolling()) << notch;
        scrollGuardTestWheel(&window);
    }
    scheduler.advanceSeconds(0.11);
    EXPECT_TRUE(guard->isScrolling());
    // 0.11 + 0.01 = 0.12 s after the last notch, which is when the guard clears.
    scheduler.advanceSeconds(0.01);
    EXPECT_FALSE(guard->isScrolling());
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Five notches went in, yet only the switch on and the switch off are signalled.
    ASSERT_EQ(changed.count(), 2) << "one change per flip, not one per notch";
    EXPECT_EQ(changed.at(0).at(0).toBool(), true);
    EXPECT_EQ(changed.at(1).at(0).toBool(), false);

    scrollGuardTestWheel(&window);
    EXPECT_TRUE(guard->isScrolling());
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(LibraryScrollGuardTest, OneMonitorHowEverOftenInstalled)
{
    ApplicationEventMonitor &monitor = ApplicationEventMonitor::shared();
    const qsizetype installed = monitor.handlerCount();
    guard->installMonitor();
    EXPECT_EQ(monitor.handlerCount(), installed);

    QSignalSpy changed(guard.get(), &LibraryScrollGuard::changed);
    scrollGuardTestWheel(&window);
    // A second handler would have seen the same wheel again.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(scheduler.pendingCount(), 1) << "one wheel, one clearing";

    // Destroyed while its clearing is still pending. Advancing the scheduler below would run that
    // task on a dead object if the guard did not withdraw it.
    guard.reset();
    EXPECT_EQ(monitor.handlerCount(), installed - 1);
    scrollGuardTestWheel(&window);
    scheduler.advanceSeconds(1);
}

TEST_F(LibraryScrollGuardTest, TheSharedGuardInstallsBothMonitorsOnce)
{
    ApplicationEventMonitor &monitor = ApplicationEventMonitor::shared();
    LibraryScrollGuard::install();
    // Counted after the first install, because an earlier test in the same process may already
    // have set up the shared objects.
    const qsizetype installed = monitor.handlerCount();
    LibraryScrollGuard::install();
    LibraryScrollGuard::shared().installMonitor();
    LibraryPointerEventState::shared().installMonitor();
    EXPECT_EQ(monitor.handlerCount(), installed);

    // Both at work: the press record and the wheel on the real clock and main loop.
    QWidget library;
    // The pointer state records presses only under this name; the wheel below goes to the
    // fixture's differently named window and still counts.
    library.setObjectName(u"mirvo-library"_qs);
    library.resize(120, 80);
    library.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&library));
    QTest::mousePress(&library, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    QTest::mouseRelease(&library, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(LibraryPointerEventState::shared().lastMouseDownModifiers(),
              LibraryClickModifier::shift);

    LibraryScrollGuard &shared = LibraryScrollGuard::shared();
    scrollGuardTestWheel(&window);
    EXPECT_TRUE(shared.isScrolling());
    // The shared guard runs on real time, so its clearing is waited for rather than advanced to.
    EXPECT_TRUE(processEventsUntil([&] { return !shared.isScrolling(); }));
}
