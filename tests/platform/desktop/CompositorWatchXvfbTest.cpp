/*
 * Checks that CompositorWatch and DesktopCompositor agree on whether a compositor runs. The
 * offscreen test reads the state in the ordinary test process. The X server test only launches a
 * child, marked by an environment variable, and the child's own test then runs xcompmgr twice and
 * follows each change through a signal spy.
 */
#include "TestSupport.h"
#include "XvfbChild.h"
#include "platform/desktop/CompositorWatch.h"
#include "platform/desktop/DesktopCompositor.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

// The compositor coming and going on a real X server: the parent starts an Xvfb and runs the
// CompositorWatchOnXvfb test of this executable again there, which starts and stops xcompmgr.

namespace {

constexpr auto compositorChildVariable = "MIRVO_COMPOSITOR_WATCH_CHILD";

bool compositorWatchInChild()
{
    return qEnvironmentVariableIsSet(compositorChildVariable);
}

} // namespace

TEST(CompositorWatchTest, OffscreenRenderingKeepsItsAlpha)
{
    if (compositorWatchInChild())
        GTEST_SKIP() << "runs in the parent only";
    // With no X server to ask, the answer has to be yes, for both the watch and the plain query.
    EXPECT_TRUE(CompositorWatch::shared().isActive());
    EXPECT_TRUE(DesktopCompositor::isActive());
}

TEST(CompositorWatchTest, FollowsACompositorOnARealXServer)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
        GTEST_SKIP() << "Xvfb or xcompmgr is not installed (scripts/install-deps.sh)";
    if (compositorWatchInChild())
        GTEST_SKIP() << "runs in the parent only";
    EXPECT_TRUE(passesOnOwnXvfb(
        {.marker = compositorChildVariable, .filter = QStringLiteral("CompositorWatchOnXvfb.*")}));
}

TEST(CompositorWatchOnXvfb, TellsEachStartAndEndOfTheCompositor)
{
    if (!compositorWatchInChild())
        GTEST_SKIP() << "runs under Xvfb only";
    CompositorWatch &watch = CompositorWatch::shared();
    ASSERT_FALSE(watch.isActive()) << "a bare server composites nothing";
    // Attached only after the inactive state is confirmed, so the spy holds nothing but the
    // changes made by the rounds below.
    QSignalSpy changes(&watch, &CompositorWatch::activeChanged);
    const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QProcess compositor;
        compositor.start(xcompmgr, {QStringLiteral("-n")});
        ASSERT_TRUE(compositor.waitForStarted(10000));
        // Each round waits for the watch to notice the start before it stops xcompmgr, so no
        // change can be skipped.
        ASSERT_TRUE(processEventsUntil([&] { return watch.isActive(); }, 30000));
        EXPECT_TRUE(DesktopCompositor::isActive());
        compositor.terminate();
        ASSERT_TRUE(compositor.waitForFinished(10000));
        ASSERT_TRUE(processEventsUntil([&] { return !watch.isActive(); }, 30000));
        EXPECT_FALSE(DesktopCompositor::isActive());
    }
    // Two rounds of one start and one end give true, false, true, false.
    ASSERT_EQ(changes.count(), 4);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}
