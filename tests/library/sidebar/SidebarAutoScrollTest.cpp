/*
 * Drags folder rows to the edges of a long list and checks how the list scrolls under the pointer.
 * A move near an edge sets a direction and a timer; a tick then leaves a scroll request in the
 * sidebar state, and the bar moves once that request is handed to SidebarScrolling. Time comes
 * from the host's manual scheduler, so a tick happens when a test advances it. The last two tests
 * call SidebarScrolling directly, without a drag.
 */
#include "SidebarDragFixture.h"
#include "library/sidebar/drag/SidebarAutoScroll.h"
#include "library/sidebar/drag/SidebarScrolling.h"

namespace {

// The sidebar's reaction to a new request, as the view makes it after each render.
void sidebarAutoScrollTestFollow(SidebarTestHost &host, std::optional<FolderScrollRequest> &seen)
{
    const std::optional<FolderScrollRequest> &request = host.sidebarState().folderScrollRequest;
    // Comparing with the last handled request keeps one that is still in the state from being
    // followed twice.
    if (request && request != seen)
        SidebarScrolling::followScrollRequest(host, *request);
    seen = request;
}

} // namespace

// 30 folders of 30 points in a 560-point list: rows 0 … 17 fully visible at the start.
class SidebarAutoScrollTest : public SidebarDragFixture
{
protected:
    void SetUp() override
    {
        // The folders must exist before build(), which lays out one row per ID in folderIDs.
        makeFolders(30);
        build();
    }
    QScrollBar &bar() { return *host.listScrollArea().verticalScrollBar(); }
};

TEST_F(SidebarAutoScrollTest, RestingAtTheBottomEdgeBringsInOneFolderPerTick)
{
    // With reduced motion the bar reaches its goal within the call, so its value can be read right
    // after a request is followed.
    host.motionReduced = true;
    std::optional<FolderScrollRequest> seen;
    press(rowCentre(0));
    moveTo(QPoint(120, 559));
    EXPECT_EQ(state.folderPointer.autoScroll, 1);
    EXPECT_TRUE(state.folderAutoScrollTimer.isPending());
    // Row 18 spans 540 to 570, so 559 is near its middle: a merge, not a drop between rows.
    EXPECT_EQ(state.folderMergeTargetID, folderIDs[18]);

    host.manualScheduler().advanceSeconds(0.1);
    ASSERT_TRUE(state.folderScrollRequest);
    EXPECT_EQ(state.folderScrollRequest->target, folderIDs[18]);
    EXPECT_FALSE(state.folderScrollRequest->toTop);
    sidebarAutoScrollTestFollow(host, seen);
    // Row 18 ends at 570, so the 560-point view must scroll by 10 to show it whole.
    EXPECT_EQ(bar().value(), 19 * rowHeight - 560);

    // The rows slid under the resting pointer: the next tick moves the drop index with them.
    host.manualScheduler().advanceSeconds(0.1);
    EXPECT_FALSE(state.folderMergeTargetID);
    // The pointer is now at 559 + 10 = 569 in the list, one point above the end of row 18, which
    // means a drop after that row.
    EXPECT_EQ(state.folderDropIndex, 19);
    EXPECT_EQ(state.folderScrollRequest->target, folderIDs[19]);
    const QUuid firstToken = seen->token;
    sidebarAutoScrollTestFollow(host, seen);
    EXPECT_NE(seen->token, firstToken);

    // Until the last folder is fully visible; the timer keeps running.
    for (int i = 0; i < 20; ++i) {
        // Ten of these ticks reach row 29; the spare ones show that the bar stays at 900 - 560 =
        // 340.
        host.manualScheduler().advanceSeconds(0.1);
        sidebarAutoScrollTestFollow(host, seen);
    }
    EXPECT_EQ(bar().value(), bar().maximum());
    EXPECT_EQ(state.folderScrollRequest->target, folderIDs[29]);
    EXPECT_TRUE(state.folderAutoScrollTimer.isPending());

    release(QPoint(120, 559));
    EXPECT_EQ(state.folderPointer.autoScroll, 0);
    EXPECT_FALSE(state.folderAutoScrollTimer.isPending());
}

TEST_F(SidebarAutoScrollTest, DirectionChangesReplaceTheTimerAndTheMiddleStopsIt)
{
    press(rowCentre(2));
    moveTo(QPoint(120, 540));
    // This copy still answers for the first timer after the state holds another one.
    const ScheduledWork down = state.folderAutoScrollTimer;
    moveTo(QPoint(120, 545)); // the same direction keeps its timer
    EXPECT_EQ(state.folderPointer.autoScroll, 1);
    EXPECT_TRUE(down.isPending());
    moveTo(QPoint(120, 10));
    EXPECT_EQ(state.folderPointer.autoScroll, -1);
    EXPECT_FALSE(down.isPending());
    EXPECT_TRUE(state.folderAutoScrollTimer.isPending());
    moveTo(QPoint(120, 300));
    EXPECT_EQ(state.folderPointer.autoScroll, 0);
    EXPECT_FALSE(state.folderAutoScrollTimer.isPending());
    moveTo(QPoint(330, 545)); // more than 40 points beside the list
    EXPECT_EQ(state.folderPointer.autoScroll, 0);
    release(QPoint(330, 545));
}

TEST_F(SidebarAutoScrollTest, TopEdgeAsksTheRowAboveToTheTop)
{
    bar().setValue(300); // rows 10 … 27 fully visible
    press(QPoint(120, 200));
    moveTo(QPoint(120, 20));
    host.manualScheduler().advanceSeconds(0.1);
    ASSERT_TRUE(state.folderScrollRequest);
    // Row 9 is the nearest one hidden above the view.
    EXPECT_EQ(state.folderScrollRequest->target, folderIDs[9]);
    EXPECT_TRUE(state.folderScrollRequest->toTop);
    release(QPoint(120, 20));
}

TEST_F(SidebarAutoScrollTest, ScrollRequestsSlideUnlessMotionIsReduced)
{
    SidebarScrolling::followScrollRequest(host, {folderIDs[10], true, QUuid::createUuid()});
    EXPECT_EQ(bar().value(), 0);
    host.manualScheduler().advanceSeconds(0.05);
    EXPECT_GT(bar().value(), 0);
    EXPECT_LT(bar().value(), 10 * rowHeight);
    host.manualScheduler().advanceSeconds(0.1);
    EXPECT_EQ(bar().value(), 10 * rowHeight);

    host.motionReduced = true;
    // Row 25 already shows at 300, yet it is aligned to the bottom edge: 780 - 560 = 220.
    SidebarScrolling::followScrollRequest(host, {folderIDs[25], false, QUuid::createUuid()});
    EXPECT_EQ(bar().value(), 26 * rowHeight - 560);
    // An ID without a row leaves the bar where it is.
    SidebarScrolling::followScrollRequest(host, {QUuid::createUuid(), true, QUuid::createUuid()});
    EXPECT_EQ(bar().value(), 26 * rowHeight - 560);
}

TEST_F(SidebarAutoScrollTest, NewFolderRowIsCentredOnce)
{
    state.pendingScrollFolderID = folderIDs[20];
    SidebarScrolling::centreFolder(host, folderIDs[20]);
    // 600 - 265 = 335, just within the maximum of 340.
    EXPECT_EQ(bar().value(), 20 * rowHeight + (rowHeight - 560) / 2);
    EXPECT_FALSE(state.pendingScrollFolderID);
    // Near the top the list cannot scroll past its start.
    SidebarScrolling::centreFolder(host, folderIDs[1]);
    EXPECT_EQ(bar().value(), 0);
}
