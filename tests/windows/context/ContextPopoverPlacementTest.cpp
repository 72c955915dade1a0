#include "windows/context/ContextPopoverPlacement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

const Rect screen(0, 0, 1440, 900);

} // namespace

TEST(ContextPopoverPlacementTest, TheLeftHalfPrefersTheLeftButTakesTheRightWhenTheLeftLacksRoom)
{
    const ContextPopoverPlacement::Placement placed =
        ContextPopoverPlacement::place(screen, Rect(100, 400, 300, 300), 500, 150, 50);
    EXPECT_EQ(placed.frame, Rect(414, 276, 392, 500));
    EXPECT_EQ(placed.anchor, (NoteContextPopoverAnchor{314, 76, true}));
}

TEST(ContextPopoverPlacementTest, SidesAreTriedInOrderThenTheRoomierOneClampedInside)
{
    struct Case
    {
        const char *name;
        Rect note;
        double anchorX;
        double x;
    };
    const Case cases[] = {
        {"left half, room on the left", Rect(800, 300, 300, 300), 20, 800 - 14 - 392},
        {"right half, room on the right", Rect(400, 300, 300, 300), 280, 700 + 14},
        {"right half, no room on the right", Rect(1100, 300, 300, 300), 280, 1100 - 14 - 392},
        // Neither side fits: the wider side (left here), clamped 14 points inside.
        {"no room on either side", Rect(300, 300, 900, 300), 280, 14},
        {"the middle prefers the right", Rect(100, 300, 300, 300), 150, 414},
        {"a position that is not a number", Rect(100, 300, 300, 300),
         std::numeric_limits<double>::quiet_NaN(), 414},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ContextPopoverPlacement::place(screen, c.note, 200, 150, c.anchorX).frame.x(),
                  c.x);
    }
}

TEST(ContextPopoverPlacementTest, ATallPanelIsKeptInsideTheScreenVertically)
{
    const Rect low = ContextPopoverPlacement::place(screen, Rect(100, 0, 300, 100), 700, 150, 200)
                         .frame;
    EXPECT_EQ(low.y(), 14);
    const Rect high =
        ContextPopoverPlacement::place(screen, Rect(100, 800, 300, 100), 700, 150, 200).frame;
    EXPECT_EQ(high.maxY(), 900 - 14);
}

TEST(ContextPopoverPlacementTest, AFittedHeightOfTenOrLessFallsBackTo700)
{
    EXPECT_EQ(ContextPopoverPlacement::panelHeight(10), 700);
    EXPECT_EQ(ContextPopoverPlacement::panelHeight(0), 700);
    EXPECT_EQ(ContextPopoverPlacement::panelHeight(std::numeric_limits<double>::quiet_NaN()), 700);
    EXPECT_EQ(ContextPopoverPlacement::panelHeight(10.2), 11);
    EXPECT_EQ(ContextPopoverPlacement::panelHeight(412), 412);
}

TEST(ContextPopoverPlacementTest, AMovedNoteCarriesThePanelUntilAnEdgePlacesItAnew)
{
    NoteContextPopoverAnchor anchor{314, 76, true};
    const Size panel(392, 500);
    EXPECT_EQ(anchor.placePanel(Rect(200, 350, 300, 300), panel, screen, 14, 24),
              Rect(514, 226, 392, 500));
    EXPECT_EQ(anchor, (NoteContextPopoverAnchor{314, 76, true})) << "the offsets stay";

    // Pushed against the right edge: the left side, which it prefers, has room now.
    const Rect placed = anchor.placePanel(Rect(1000, 350, 300, 300), panel, screen, 14, 24);
    EXPECT_EQ(placed.x(), 1000 - 14 - 392);
    EXPECT_EQ(anchor.xOffset, -406);
    EXPECT_TRUE(anchor.prefersLeft);
}
