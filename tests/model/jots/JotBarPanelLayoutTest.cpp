/*
 * Checks the size and place of the jot bar panel. Heights are worked out from a description of the
 * content, the dropdown's row count from the room available, and the frame from the old frame, a
 * new height and the visible area. Vertical positions grow upwards, so the top edge is the largest
 * y.
 */
#include "model/jots/JotBarPanelLayout.h"

#include <gtest/gtest.h>

using namespace JotBarPanelLayout;

TEST(JotBarPanelLayoutTest, HeightFollowsLinesSurfaceAndConfirmation)
{
    EXPECT_DOUBLE_EQ(panelHeight({}), 176.715);
    Content confirmed;
    confirmed.confirmed = true;
    confirmed.surface = JotBarSurface::destination;
    EXPECT_DOUBLE_EQ(panelHeight(confirmed), 124.95);

    Content dropdown;
    dropdown.surface = JotBarSurface::destination;
    dropdown.destinationRows = 9;
    dropdown.dropdownMaxRows = 3;
    // Nine rows are cut to the three allowed, which gives 240.0825 in all.
    EXPECT_DOUBLE_EQ(contentHeight(dropdown), 62.475 + 3 * 44.625 + 17.85 + 25.8825);

    Content repeating;
    repeating.surface = JotBarSurface::reminderConfirm;
    const double once = contentHeight(repeating);
    repeating.detectedRecurrence = true;
    EXPECT_NEAR(contentHeight(repeating) - once, 12.495, 1e-9);
}

TEST(JotBarPanelLayoutTest, DropdownRowsCountWhatFitsBelowTheTopEdge)
{
    EXPECT_EQ(dropdownRowsThatFit(300, 0, 2), 2);
    EXPECT_EQ(dropdownRowsThatFit(100, 0, 1), 1);
    // Six rows are the limit, even with 2000 points of room.
    EXPECT_EQ(dropdownRowsThatFit(2000, 0, 1), 6);
}

TEST(JotBarPanelLayoutTest, FrameKeepsItsTopEdgeAndStaysInsideTheVisibleFrame)
{
    const Rect visible(0, 0, 1440, 900);
    // The top stays at 500 + 176.715 = 676.715, so the extra height goes downwards and y becomes
    // 376.715.
    const Rect grown = resizedFrame(Rect(1000, 500, panelWidth, 176.715), 300, visible);
    EXPECT_DOUBLE_EQ(grown.maxY(), 676.715);
    EXPECT_DOUBLE_EQ(grown.maxX(), 1440) << "pulled back from the right edge";
    EXPECT_DOUBLE_EQ(resizedFrame(Rect(50, 0, 10, 10), 10, Rect(20, 0, 600, 900)).x(), 20);

    const Point raised = clampedOrigin({100, 50}, {panelWidth, 176.715}, visible);
    EXPECT_DOUBLE_EQ(raised.y, 0) << "the whole panel inside the frame";
}
