/*
 * Tests the tracker that tells a card whether it can be seen and calls back when that changes. The
 * fixture puts a card at the top of a tall page in a short scroll area, so scrolling, hiding,
 * fading or reparenting can each take it out of sight. Tests wait for the window to be exposed,
 * take the number of calls so far as a baseline, and check how many were added. Clock and wake
 * signals are the exception, since they call back without a change.
 */
#include "HostingTestSupport.h"
#include "objects/hosting/FloatingObjectVisibility.h"
#include "platform/time/ClockChangeMonitor.h"
#include "platform/time/SystemSleepMonitor.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QWindow>
#include <QtWidgets/QScrollBar>
#include <gtest/gtest.h>

namespace {

// Reports itself as available whatever the platform offers. The test emits didWake on it by hand.
class ReportingSleepMonitor final : public SystemSleepMonitor
{
public:
    bool isAvailable() const override { return true; }
};

// A card in a short scroll view of a tall page, shown offscreen, with a tracker that counts.
struct VisibilityFixture
{
    VisibilityFixture()
    {
        page = new QWidget;
        page->resize(200, 2000);
        card = new QWidget(page);
        // The card covers y 10 to 60 of the page, so scrolling to 500 leaves it well above the
        // visible part.
        card->setGeometry(10, 10, 50, 50);
        area.setWidget(page);
        area.resize(220, 200);
        area.show();
        tracking = std::make_unique<FloatingObjectVisibility>(*card, [this] { ++changes; });
        tracking->start();
    }

    QScrollArea area;
    QWidget *page;
    QWidget *card;
    int changes = 0;
    // Declared last and so destroyed first, while the card it was given still exists.
    std::unique_ptr<FloatingObjectVisibility> tracking;
};

} // namespace

TEST(FloatingObjectVisibilityTest, ACardIsVisibleOnlyInAnOpaqueEnoughShownWindow)
{
    VisibilityFixture f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    f.tracking->reevaluate();
    EXPECT_TRUE(f.tracking->isVisible());
    // Showing the window may already have caused some calls, so the checks count from here.
    const int shown = f.changes;

    QWindow *window = f.area.windowHandle();
    // The limit is tested from both sides: 0.05 is still invisible, 0.06 is visible. That makes
    // two changes, hence two calls.
    window->setOpacity(0.05);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.tracking->isVisible()) << "0.05 counts as invisible";
    window->setOpacity(0.06);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.tracking->isVisible());
    EXPECT_EQ(f.changes, shown + 2);

    f.tracking->reevaluate();
    f.tracking->reevaluate();
    EXPECT_EQ(f.changes, shown + 2) << "nothing changed, nothing called";

    f.area.hide();
    // Read without processing events, so hiding has to take effect at once.
    EXPECT_FALSE(f.tracking->isVisible());
    EXPECT_EQ(f.changes, shown + 3);
}

TEST(FloatingObjectVisibilityTest, ScrollingTheCardAwayAndBackCallsOnceEachWay)
{
    VisibilityFixture f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    f.tracking->reevaluate();
    ASSERT_TRUE(f.tracking->isVisible());
    const int before = f.changes;
    f.area.verticalScrollBar()->setValue(500);
    EXPECT_FALSE(f.tracking->isVisible());
    f.area.verticalScrollBar()->setValue(0);
    EXPECT_TRUE(f.tracking->isVisible());
    EXPECT_EQ(f.changes, before + 2);

    // Started again any number of times, one set of registrations: one call per change.
    f.tracking->start();
    f.tracking->start();
    f.area.verticalScrollBar()->setValue(500);
    // Leftover registrations from the earlier starts would add more than one call for this single
    // scroll.
    EXPECT_EQ(f.changes, before + 3);
}

TEST(FloatingObjectVisibilityTest, ClockZoneAndWakeCallWithoutAChange)
{
    QTemporaryDir dir;
    ManualScheduler scheduler;
    // Given a path in a temporary directory, so the machine's own time zone file plays no part.
    ClockChangeMonitor clock(scheduler, dir.filePath(QStringLiteral("localtime")));
    ReportingSleepMonitor sleep;
    // The sources are shared by all trackers, not held by one, so they are set before the fixture
    // creates and starts its own.
    FloatingObjectVisibility::setTimeSources(&clock, &sleep);
    VisibilityFixture f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    f.tracking->start();
    const int before = f.changes;
    const bool visible = f.tracking->isVisible();

    Q_EMIT clock.systemClockChanged();
    Q_EMIT clock.timeZoneChanged();
    Q_EMIT sleep.didWake();
    // One call per signal although visibility stayed the same: a card that shows time has to
    // redraw after a clock change, a zone change or a wake.
    EXPECT_EQ(f.changes, before + 3);
    EXPECT_EQ(f.tracking->isVisible(), visible);
    // Both monitors are locals of this test, so the shared pointers are cleared before they go out
    // of scope.
    FloatingObjectVisibility::setTimeSources(nullptr, nullptr);
}

TEST(FloatingObjectVisibilityTest, ACardMovedToAnotherWindowIsTrackedThereWithoutARestart)
{
    VisibilityFixture f;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.area));
    QScrollArea other;
    auto *page = new QWidget;
    page->resize(200, 2000);
    other.setWidget(page);
    other.resize(220, 200);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    // The tracker is not started again after this. It has to notice the new parent and follow that
    // window by itself.
    f.card->setParent(page);
    EXPECT_FALSE(f.tracking->isVisible()) << "a reparented widget is hidden until shown";
    f.card->setGeometry(10, 10, 50, 50);
    f.card->show();
    // The new window's state may take some event processing to arrive, so this waits up to two
    // seconds instead of checking once.
    EXPECT_TRUE(QTest::qWaitFor([&f] { return f.tracking->isVisible(); }, 2000));

    // Scrolling the old area would have hidden the card before the move, so this shows that the
    // tracker let go of it.
    f.area.verticalScrollBar()->setValue(500);
    EXPECT_TRUE(f.tracking->isVisible()) << "the card's old window no longer counts";
    other.verticalScrollBar()->setValue(500);
    EXPECT_FALSE(f.tracking->isVisible()) << "scrolling the new window reaches the tracker";
}
