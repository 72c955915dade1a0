/*
 * Drags category rows with real mouse events and checks the drop target, the ghost, the cursor
 * stack and the stored order. A press and a move start the drag, further moves choose the row to
 * drop before, and the release writes the order and clears the drag state. Drop targets come from
 * the row frames held in the sidebar state, so these must be reported again after the list is
 * resized or scrolled.
 */
#include "SidebarDragFixture.h"
#include "library/sidebar/drag/SidebarDragGhost.h"
#include "library/sidebar/drag/SidebarScrolling.h"

// The seven category rows (0 … 210) above two folder rows.
class SidebarCategoryDragTest : public SidebarDragFixture
{
protected:
    void SetUp() override
    {
        // Must be set before build(), which reads it to decide whether to lay out category rows.
        withCategories = true;
        makeFolders(2);
        build();
    }
    // The lookup gives null when there is no such child, so call this only where the ghost widget
    // exists.
    SidebarDragGhost &ghost() { return *host.sidebarWidget().findChild<SidebarDragGhost *>(); }
};

TEST_F(SidebarCategoryDragTest, RecentlyEditedDraggedAboveAllNotesLeadsTheStoredOrder)
{
    press(rowCentre(5));
    moveTo(QPoint(120, 100));
    EXPECT_EQ(state.draggingCategory, "recent");
    // Row 3 spans 90 to 120 with its midpoint at 105; 100 lies above that, so the drop goes before
    // it.
    EXPECT_EQ(state.categoryDropBefore, "reminders");
    ASSERT_TRUE(state.folderGhost);
    EXPECT_EQ(state.folderGhost->name, "Recently Edited");
    EXPECT_EQ(state.folderGhost->symbol, SidebarCategories::categoryById(u"recent")->symbol);
    EXPECT_EQ(state.folderGhost->emoji, std::nullopt);
    // The ghost starts at the top left corner of the dragged row: 5 * 30 = 150.
    EXPECT_EQ(state.folderGhost->origin, Point(0, 150));
    EXPECT_EQ(state.folderGhost->tint.alphaF(), 1);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore + 1);
    moveTo(QPoint(120, 5));
    EXPECT_EQ(state.categoryDropBefore, "all");
    release(QPoint(120, 5));

    EXPECT_EQ(host.categoryOrderText, "recent,all,favorites,stacks,reminders,locked,deleted");
    EXPECT_FALSE(state.draggingCategory);
    EXPECT_FALSE(state.categoryDropBefore);
    EXPECT_FALSE(ghost().isVisible()); // a category's ghost goes at once
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    // The row received the press, but a drag must not also select it.
    EXPECT_EQ(static_cast<SidebarDragFixtureRow *>(categoryRows.value("recent"))->clicks, 0);
}

TEST_F(SidebarCategoryDragTest, ReleasedBelowTheLastMidpointGoesLastButBeforeDeleted)
{
    // The midpoint of "deleted" is 195, and there is no place after it to drop into.
    drag(rowCentre(0), QPoint(120, 205)); // "all" into the lower half of "deleted"
    EXPECT_EQ(host.categoryOrderText, "favorites,stacks,reminders,locked,recent,all,deleted");
}

TEST_F(SidebarCategoryDragTest, ReleasedOffTheCategoriesKeepsItsPlace)
{
    drag(rowCentre(1), QPoint(120, 211)); // below the last category frame: no slack
    EXPECT_EQ(host.categoryOrderText, "");
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}

TEST_F(SidebarCategoryDragTest, RecentlyDeletedNeverMoves)
{
    // For another row, this release point would mean the first place.
    drag(rowCentre(6), QPoint(120, 5));
    EXPECT_FALSE(state.draggingCategory);
    EXPECT_FALSE(state.folderGhost);
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_FALSE(state.folderAutoScrollTimer.isPending());
    EXPECT_EQ(host.categoryOrderText, "");
}

TEST_F(SidebarCategoryDragTest, RowsMovingUnderTheRestingPointerMoveTheDropTarget)
{
    host.listScrollArea().resize(280, 120); // four rows visible
    // The resize only posts a layout request; it has to be handled before the frames are measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    host.reportFrames();
    press(rowCentre(0));
    moveTo(QPoint(120, 50));
    // 50 is past the midpoint of row 1 at 45, so the target is row 2.
    EXPECT_EQ(state.categoryDropBefore, "stacks");
    host.listScrollArea().verticalScrollBar()->setValue(30);
    // Scrolling refreshes the frames but sends no mouse move, so the tracker has to be told. At 50
    // + 30 = 80 the pointer is past the midpoint of row 2 at 75.
    tracker->categoryFramesChanged();
    EXPECT_EQ(state.categoryDropBefore, "reminders");
    release(QPoint(120, 50));
}

TEST_F(SidebarCategoryDragTest, AtTheBottomEdgeTheNextCategoryIsCentred)
{
    host.listScrollArea().resize(280, 120); // rows 0 … 3 fully visible
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    host.reportFrames();
    press(rowCentre(0));
    moveTo(QPoint(120, 110));
    host.manualScheduler().advanceSeconds(0.1);
    EXPECT_EQ(state.categoryScrollTarget, "locked");
    SidebarScrolling::centreCategory(host, "locked");
    // 120 + 15 - 60 = 75 puts the middle of row 4 at the middle of the view.
    EXPECT_EQ(host.listScrollArea().verticalScrollBar()->value(), 4 * rowHeight + 15 - 60);
    host.manualScheduler().advanceSeconds(0.1);
    // The view now covers 75 to 195, which shows row 5 whole and cuts row 6, so row 6 is next.
    EXPECT_EQ(state.categoryScrollTarget, "deleted");
    release(QPoint(120, 110));
    EXPECT_FALSE(state.folderAutoScrollTimer.isPending());
}
