/*
 * Moves a simulated pointer around a hover probe and counts the enter and exit reports. The
 * pointer changes nothing by itself: a report comes when the probe syncs, is hidden or follows a
 * change of application state.
 */
#include "editor/title/MirvoTitleHoverProbe.h"

#include <gtest/gtest.h>

namespace {

// A probe over a shown window's top, with the pointer where the test puts it.
class MirvoTitleHoverProbeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        probe = new MirvoTitleHoverProbe(&window);
        probe->setGeometry(0, 0, 200, 40);
        probe->pointerLocation = [this] { return pointer; };
        // Starts outside the 200 by 100 window, so showing it counts no enter.
        pointer = window.mapToGlobal(QPoint(300, 300));
        probe->onEnter = [this] { ++enters; };
        probe->onExit = [this] { ++exits; };
        window.show();
    }
    void pointAt(QPoint local) { pointer = window.mapToGlobal(local); }

    QWidget window;
    MirvoTitleHoverProbe *probe = nullptr;
    QPoint pointer;
    int enters = 0;
    int exits = 0;
};

} // namespace

TEST_F(MirvoTitleHoverProbeTest, EnteringAndLeavingReportOncePerChange)
{
    pointAt({50, 20});
    probe->syncHoverState();
    probe->syncHoverState();
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(probe->isMouseInside());
    // Still inside the window, but below the probe's height of 40.
    pointAt({50, 70});
    probe->syncHoverState();
    EXPECT_EQ(exits, 1);
}

TEST_F(MirvoTitleHoverProbeTest, AHiddenProbeCountsThePointerOutside)
{
    pointAt({50, 20});
    probe->syncHoverState();
    // Hiding reports the exit by itself; the sync that follows finds nothing new.
    probe->hide();
    EXPECT_EQ(exits, 1);
    probe->syncHoverState();
    EXPECT_EQ(exits, 1);
}

TEST_F(MirvoTitleHoverProbeTest, RefreshingStoresThePointerWithoutReporting)
{
    pointAt({50, 20});
    EXPECT_TRUE(probe->refreshMouseInside());
    EXPECT_EQ(enters, 0);
    EXPECT_TRUE(probe->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(MirvoTitleHoverProbeTest, LeavingTheApplicationReportsAnExitWhereverThePointerIs)
{
    pointAt({50, 20});
    probe->followApplicationState(Qt::ApplicationActive);
    probe->syncHoverState();
    probe->followApplicationState(Qt::ApplicationInactive);
    // Going from inactive to hidden adds no second exit. The pointer still counts as inside, so
    // reactivation reports a second enter.
    probe->followApplicationState(Qt::ApplicationHidden);
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(probe->isMouseInside());
    probe->followApplicationState(Qt::ApplicationActive);
    EXPECT_EQ(enters, 2);
}
