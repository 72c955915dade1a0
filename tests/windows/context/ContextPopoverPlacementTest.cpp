/*
 * Checks where a popover panel 392 wide is put beside a note on a screen.
 * ContextPopoverPlacement::place makes the first placement from the note, the panel height and a
 * position in the note, and returns a frame with an anchor. placeContextPopover takes such an
 * anchor by reference, so state passes from one call to the next: offsets that still fit are kept,
 * otherwise a full placement rewrites them. The expected numbers follow from a margin of 14 and a
 * vertical offset of 24, with y growing upwards.
 */
#include "windows/context/ContextPopoverPlacement.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// With the margin of 14, a panel may span x from 14 to 1426 and y from 14 to 886.
const Rect screen(0, 0, 1440, 900);

} // namespace

// Position 50 lies in the left half of a note 300 wide, but the left side would start at 100 - 14
// - 392 = -306. The right side starts at 400 + 14 = 414.
TEST(ContextPopoverPlacementTest, TheLeftHalfPrefersTheLeftButTakesTheRightWhenTheLeftLacksRoom)
{
    const ContextPopoverPlacement::Placement placed =
        ContextPopoverPlacement::place(screen, Rect(100, 400, 300, 300), 500, 150, 50);
    EXPECT_EQ(placed.frame, Rect(414, 276, 392, 500));
    // The offsets run from the note to the panel: 414 - 100 = 314 between left edges and 776 - 700
    // = 76 between top edges. The flag stays true although the panel landed on the right, so here
    // it records the side asked for.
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
    // In the fourth row the note spans 300 to 1200, leaving 300 on the left and 240 on the right.
    // Neither holds 392 plus margins, and the left position of -106 is clamped to 14.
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

// A panel 700 high set around a note at the bottom or top of the screen would cross that edge, so
// the near edge of the panel stops 14 inside it.
TEST(ContextPopoverPlacementTest, ATallPanelIsKeptInsideTheScreenVertically)
{
    const Rect low = ContextPopoverPlacement::place(screen, Rect(100, 0, 300, 100), 700, 150, 200)
                         .frame;
    EXPECT_EQ(low.y(), 14);
    const Rect high =
        ContextPopoverPlacement::place(screen, Rect(100, 800, 300, 100), 700, 150, 200).frame;
    EXPECT_EQ(high.maxY(), 900 - 14);
}

// Exactly 10 still falls back, and so does NaN. 10.2 is past the limit and goes up to the next
// whole number, where rounding to the nearest would give 10.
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
    // Kept offsets give x = 200 + 314 = 514 and a top edge of 650 + 76 = 726, which is y = 226 for
    // a height of 500.
    EXPECT_EQ(placeContextPopover(Rect(200, 350, 300, 300), panel, screen, 14, 24, anchor),
              Rect(514, 226, 392, 500));
    EXPECT_EQ(anchor, (NoteContextPopoverAnchor{314, 76, true})) << "the offsets stay";

    // Pushed against the right edge: the left side, which it prefers, has room now.
    const Rect placed =
        placeContextPopover(Rect(1000, 350, 300, 300), panel, screen, 14, 24, anchor);
    EXPECT_EQ(placed.x(), 1000 - 14 - 392);
    EXPECT_EQ(anchor.xOffset, -406);
    EXPECT_TRUE(anchor.prefersLeft);
}

TEST(ContextPopoverPlacementTest, AFullPlacementStandsBesideTheNoteAndRecordsItsOffsets)
{
    // Offsets that no longer fit force the full placement.
    NoteContextPopoverAnchor anchor{5000, 0, false};
    // The panel's middle sits 24 below the note's middle: 500 - 24 - 250 = 226. Its top at 726 is
    // 26 above the note's top at 700, which is the recorded y offset.
    EXPECT_EQ(placeContextPopover(Rect(500, 300, 300, 400), Size(392, 500), screen, 14, 24,
                                  anchor),
              Rect(814, 226, 392, 500));
    EXPECT_EQ(anchor, (NoteContextPopoverAnchor{314, 26, false}));
}

TEST(ContextPopoverPlacementTest, TheSideThePanelLandsOnBecomesTheNextPreference)
{
    const Size panel(392, 500);
    NoteContextPopoverAnchor anchor{5000, 0, false};
    // Near the right edge the right side does not fit: the left does, and is remembered.
    placeContextPopover(Rect(1000, 300, 300, 400), panel, screen, 14, 24, anchor);
    EXPECT_EQ(anchor, (NoteContextPopoverAnchor{-406, 26, true}));

    // Back in the middle the offsets still fit and are kept ...
    EXPECT_EQ(placeContextPopover(Rect(600, 300, 300, 400), panel, screen, 14, 24, anchor).x(),
              194);
    // ... and a later full placement tries the left first.
    anchor.xOffset = 5000;
    // The right side would fit too, at 900 + 14 = 914, so 194 shows that the remembered left was
    // tried first.
    EXPECT_EQ(placeContextPopover(Rect(600, 300, 300, 400), panel, screen, 14, 24, anchor).x(),
              194);
    EXPECT_TRUE(anchor.prefersLeft);

    // Neither side fits: the roomier side, clamped over the note, keeps the preference.
    NoteContextPopoverAnchor wide{5000, 0, true};
    const Rect clamped =
        placeContextPopover(Rect(300, 300, 900, 400), panel, Rect(0, 0, 1300, 900), 14, 24, wide);
    EXPECT_EQ(clamped.x(), 14) << "the left has 300 of room, the right 100";
    EXPECT_TRUE(wide.prefersLeft);
    // The geometry is unchanged and the left is still the roomier side, yet false survives: a
    // clamped panel covers the note and does not count as standing on a side.
    wide = {5000, 0, false};
    placeContextPopover(Rect(300, 300, 900, 400), panel, Rect(0, 0, 1300, 900), 14, 24, wide);
    EXPECT_FALSE(wide.prefersLeft);
}

TEST(ContextPopoverPlacementTest, UnusableMarginsOffsetsAndSizesFallBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Rect note(500, 300, 300, 400);
    struct Case
    {
        const char *name;
        Size panel;
        double margin;
        double offset;
        Rect expected;
    };
    // Without an offset the panel is centred on the note, so y = 500 - 250 = 250. A panel 1 by 1
    // is centred the same way, at 500 - 0.5 = 499.5.
    const Case cases[] = {
        {"negative margin counts as 0", Size(392, 500), -5, 24, Rect(800, 226, 392, 500)},
        {"non-finite margin counts as 0", Size(392, 500), nan, 24, Rect(800, 226, 392, 500)},
        {"non-finite offset counts as 0", Size(392, 500), 14, inf, Rect(814, 250, 392, 500)},
        {"non-finite size is 1 by 1", Size(nan, inf), 14, 0, Rect(814, 499.5, 1, 1)},
        {"a tiny size is 1 by 1", Size(0.25, 0.5), 14, 0, Rect(814, 499.5, 1, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a new anchor, because the call overwrites the offsets that force a full
        // placement.
        NoteContextPopoverAnchor anchor{5000, 0, false};
        EXPECT_EQ(placeContextPopover(note, c.panel, screen, c.margin, c.offset, anchor),
                  c.expected);
    }
}

TEST(ContextPopoverPlacementTest, AnEmptyPanelNeverKeepsItsOffsets)
{
    // Offsets that would fit for a real panel.
    for (const Size panel : {Size(0, 500), Size(392, 0), Size(392, std::nan(""))}) {
        NoteContextPopoverAnchor anchor{314, 26, false};
        const Rect placed =
            placeContextPopover(Rect(500, 300, 300, 400), panel, screen, 14, 24, anchor);
        // A NaN height would fail this comparison as well, so both sides must come back as real
        // sizes.
        EXPECT_GE(placed.width(), 1);
        EXPECT_GE(placed.height(), 1);
        EXPECT_EQ(placed.x(), 814);
    }
}

// The highest x that keeps the right margin is 300 - 14 - 392 = -106, below the lowest allowed 14.
// The lower bound wins, so the panel overflows on the far sides.
TEST(ContextPopoverPlacementTest, AScreenTooSmallForThePanelPinsItToTheMargin)
{
    NoteContextPopoverAnchor anchor{0, 0, false};
    const Rect placed =
        placeContextPopover(Rect(20, 20, 100, 100), Size(392, 500), Rect(0, 0, 300, 400), 14, 24,
                            anchor);
    EXPECT_EQ(placed.x(), 14);
    EXPECT_EQ(placed.y(), 14);
}

TEST(ContextPopoverPlacementTest, TheTitleBandIsTheTopOfTheContainer)
{
    struct Case
    {
        double y;
        double container;
        double band;
        bool within;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // For a container of 455 and a band of 32 the range is 423 to 455, both ends included. A band
    // of 600 covers the whole container but reaches no further, so 0 is inside and -1 is not. An
    // empty band or container, or NaN anywhere, gives false.
    const Case cases[] = {
        {423, 455, 32, true},   {455, 455, 32, true},    {440, 455, 32, true},
        {422.9, 455, 32, false}, {455.1, 455, 32, false}, {0, 455, 600, true},
        {10, 455, 0, false},    {0, 0, 32, false},       {nan, 455, 32, false},
        {440, 455, nan, false}, {440, nan, 32, false},   {-1, 455, 600, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " in " << c.container << " band " << c.band);
        EXPECT_EQ(isWithinTitleBand(c.y, c.container, c.band), c.within);
    }
}
