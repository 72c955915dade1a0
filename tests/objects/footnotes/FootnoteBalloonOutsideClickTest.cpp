/*
 * Checks with real X11 presses that a click in another program closes the balloon while one inside
 * it does not. The first test launches this executable again on a private display, and the second
 * does the work there, with xclock as the other program and xdotool as the mouse. An environment
 * variable decides which of the two runs and which skips.
 */
#include "FootnoteBalloonFixture.h"
#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/input/X11GlobalPressMonitor.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The unit tests run offscreen; the live case runs in a child copy of this executable on its own
// Xvfb display, marked by this variable.
static const char liveVariable[] = "MIRVO_BALLOON_PRESS_LIVE";

namespace {

QString tool(const char *name)
{
    // Gives an empty string when the program is not on the path, which the outer test reads as not
    // installed.
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

bool xdotool(const QStringList &arguments)
{
    // Blocks until xdotool ends. A program that cannot start or crashes gives a negative code, so
    // it counts as failure too.
    return QProcess::execute(tool("xdotool"), arguments) == 0;
}

} // namespace

TEST(FootnoteBalloonOutsideClick, AClickOnAnotherProgramClosesTheBalloon)
{
    // In the child the variable is set, and skipping here keeps it from launching a child of its
    // own.
    if (qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP();
    if (tool("Xvfb").isEmpty() || tool("xdotool").isEmpty() || tool("xclock").isEmpty())
        GTEST_SKIP() << "Xvfb, xdotool and xclock are needed (scripts/install-deps.sh)";
    EXPECT_TRUE(passesOnOwnXvfb(
        {.marker = liveVariable, .filter = QStringLiteral("FootnoteBalloonOutsideClickLive.*")}));
}

TEST(FootnoteBalloonOutsideClickLive, ClosesOnAClickInAnotherClientButNotInItself)
{
    if (!qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP() << "runs in the child started by AClickOnAnotherProgramClosesTheBalloon";
    X11GlobalPressMonitor monitor;
    ASSERT_TRUE(monitor.isAvailable());
    QProcess other;
    // The clock covers x 800 to 920 and y 500 to 620, clear of the note window, and its centre is
    // 860, 560, the point used below.
    other.start(tool("xclock"), {QStringLiteral("-geometry"), QStringLiteral("120x120+800+500")});
    ASSERT_TRUE(other.waitForStarted(10000));
    // Waits until the clock is visible, as an earlier click would land on the bare display.
    ASSERT_TRUE(xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                         QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                         QStringLiteral("xclock")}));

    ManualScheduler scheduler;
    QWidget window;
    window.setGeometry(50, 50, 300, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FakeFootnoteSource source;
    source.window = &window;
    const QUuid id = QUuid::createUuid();
    source.texts.insert(id, QStringLiteral("capital of France"));
    FootnotePopoverPresenter presenter(scheduler, monitor);
    QSignalSpy elsewhere(&monitor, &GlobalPressMonitor::pressedElsewhere);

    // Kept started by the test too, so every press is counted after the balloon closed.
    monitor.start();
    const auto clickAt = [](QPoint at) {
        return xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                        QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    };

    presenter.present(id, source);
    ASSERT_TRUE(presenter.isShowing(id));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(presenter.panel()));
    ASSERT_TRUE(clickAt(presenter.panel()->geometry().center()));
    // Waiting for the monitor to have read the press matters: otherwise the checks below could
    // pass merely because nothing had arrived yet.
    ASSERT_TRUE(processEventsUntil([&] { return monitor.pressesRead() == 1; }));
    EXPECT_TRUE(presenter.isShowing(id)) << "a click in the balloon keeps it open";
    EXPECT_EQ(elsewhere.count(), 0);

    // A press in the balloon whose pointer has left it before the press is read stays ours.
    const QPoint inside = presenter.panel()->geometry().center();
    ASSERT_TRUE(
        xdotool({QStringLiteral("mousemove"), QString::number(inside.x()),
                 QString::number(inside.y()), QStringLiteral("mousedown"), QStringLiteral("1"),
                 QStringLiteral("mousemove"), QStringLiteral("860"), QStringLiteral("560")}));
    // Both must hold: the monitor has read the second press, and Qt has seen the button go down in
    // our own window.
    ASSERT_TRUE(processEventsUntil([&] {
        return monitor.pressesRead() == 2 && QGuiApplication::mouseButtons() != Qt::NoButton;
    }));
    // Delivers anything the monitor has queued for itself, so a late report would be counted
    // before the next check.
    QCoreApplication::sendPostedEvents(&monitor);
    EXPECT_EQ(elsewhere.count(), 0) << "a drag out of our own window is no press elsewhere";
    // The button is still held from the drag and must be released before the next click.
    ASSERT_TRUE(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    ASSERT_TRUE(processEventsUntil([] { return QGuiApplication::mouseButtons() == Qt::NoButton; }));

    ASSERT_TRUE(clickAt({860, 560}));
    EXPECT_TRUE(processEventsUntil([&] { return !presenter.isShowing(id); }));
    EXPECT_EQ(elsewhere.count(), 1);
    monitor.stop();
    // The clock does not end by itself. Waiting after the kill lets the process finish before its
    // object is destroyed.
    other.kill();
    other.waitForFinished(5000);
}
