/*
 * Pins down the arithmetic of note placement with plain values, without windows or a store. Each
 * test builds a screen layout and compares exact frames: the area and size used for new notes, the
 * cascade of free slots, the fitting of frames that stick out, and the choice of screen. The
 * origin is at the bottom left and y grows upward, so a cascade going down the screen has falling
 * y values, and a top inset is taken from the area's upper edge.
 */
#include "TestValues.h"
#include "model/placement/NotePlacement.h"
#include "windows/placement/CurrentScreens.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace NotePlacement;

namespace {

// The same size that non-finite preferences fall back to, so expectations of 330 by 480 hold in
// both cases.
constexpr Size defaultPreference{330, 480};

// Full and visible frame are equal here, so the expected numbers contain no panel height.
ScreenLayout oneScreen(Rect visible, Point pointer = {10, 10})
{
    return {{{visible, visible}}, 0, pointer};
}

} // namespace

TEST(NotePlacementTest, PlacementAreaFallsBackWhenNoScreenOrInvalidCandidate)
{
    const ScreenLayout none;
    // A candidate area counts if its numbers are finite and its size is positive. Otherwise the
    // screen is used, and without a screen a fixed 1400 by 900.
    EXPECT_EQ(placementScreenFrame(none), Rect(0, 0, 1400, 900));
    EXPECT_EQ(placementScreenFrame(none, Rect(0, 0, 0, 500)), Rect(0, 0, 1400, 900));
    EXPECT_EQ(placementScreenFrame(none, Rect(notANumber, 0, 10, 10)), Rect(0, 0, 1400, 900));

    const ScreenLayout screen = oneScreen({0, 0, 1440, 875});
    EXPECT_EQ(placementScreenFrame(screen, Rect(0, 0, -5, 10)), Rect(0, 0, 1440, 875));
    EXPECT_EQ(placementScreenFrame(screen, Rect(5, 5, 100, 100)), Rect(5, 5, 100, 100));
}

TEST(NotePlacementTest, DefaultSizeFollowsPreferenceWithinBounds)
{
    const ScreenLayout large = oneScreen({0, 0, 2560, 1400});
    // Each side is bounded by itself: width from 220 to 600, height from 52 to 800.
    EXPECT_EQ(defaultNoteSize(large, {infinity, notANumber}), Size(330, 480));
    EXPECT_EQ(defaultNoteSize(large, {100, 10}), Size(220, 52));
    EXPECT_EQ(defaultNoteSize(large, {900, 1200}), Size(600, 800));
    // The area also limits the size, less 8 points on either side: 500 - 16 = 484.
    EXPECT_EQ(defaultNoteSize(large, {900, 300}, Rect(0, 0, 500, 900)), Size(484, 300));
    // A screen narrower than 236 still gets the smallest note.
    EXPECT_EQ(defaultNoteSize(large, {330, 480}, Rect(0, 0, 200, 900)).width, 220);
}

TEST(NotePlacementTest, FittedFrameKeepsTheNoteInsideTheArea)
{
    const ScreenLayout screen = oneScreen({0, 0, 1440, 900});
    // No origin and no size: default size at the top-left inset.
    EXPECT_EQ(fittedNoteFrame(screen, defaultPreference, Rect(notANumber, notANumber, 0, 0)),
              Rect(24, 396, 330, 480));
    // Off the right and bottom edges: pulled back to the 8-point margin.
    EXPECT_EQ(fittedNoteFrame(screen, defaultPreference, Rect(1400, -300, 330, 480)),
              Rect(1440 - 330 - 8, 8, 330, 480));
    // Existing notes may exceed the default cap, not the screen less 16.
    EXPECT_EQ(fittedNoteFrame(screen, defaultPreference, Rect(50, 50, 1000, 2000)),
              Rect(50, 8, 1000, 884));
    // A narrow area has an empty horizontal range: x sits at the low end.
    EXPECT_EQ(
        fittedNoteFrame(screen, defaultPreference, Rect(500, 100, 300, 100), Rect(100, 0, 200, 900))
            .x(),
        108);
}

TEST(NotePlacementTest, NewNotesCascadeFromTheTopLeftCorner)
{
    const ScreenLayout screen = oneScreen({0, 0, 1440, 900});
    const Rect first = nextNewNoteFrame(screen, defaultPreference, {});
    EXPECT_EQ(first, Rect(24, 396, 330, 480));
    // One step is 28 points right and 28 down, which gives 24 + 28 = 52 and 396 - 28 = 368.
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, {first.origin}), Rect(52, 368, 330, 480));

    // 11.9 away on both axes still blocks the slot; 12 on either axis does not.
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, {{24 + 11.9, 396 - 11.9}}).x(), 52);
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, {{24 + 12, 396}}).x(), 24);
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, {{24, 396 + 12}}).x(), 24);
}

TEST(NotePlacementTest, CascadeMovesToTheNextPassAndFinallyReusesTheFirstSlot)
{
    const ScreenLayout screen = oneScreen({0, 0, 1440, 900});
    QList<Point> taken;
    Rect frame;
    // 900 high: slots 0...13 fit in the first pass (y = 396 - 28j >= 24).
    for (int i = 0; i < 14; ++i) {
        frame = nextNewNoteFrame(screen, defaultPreference, taken);
        taken.append(frame.origin);
    }
    // Slot 13 has y 32. Another step would give 4, below the limit of 24, so the next pass starts
    // half a step in, at 24 + 14 = 38 and 396 - 14 = 382.
    EXPECT_EQ(frame, Rect(24 + 28 * 13, 396 - 28 * 13, 330, 480));
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, taken), Rect(38, 382, 330, 480));

    // Enough rounds to use up the slots of the later passes. From then on the first slot is handed
    // out again, although it is taken.
    for (int i = 0; i < 200; ++i)
        taken.append(nextNewNoteFrame(screen, defaultPreference, taken).origin);
    EXPECT_EQ(nextNewNoteFrame(screen, defaultPreference, taken), Rect(24, 396, 330, 480));
}

TEST(NotePlacementTest, NewNoteUsesTheScreenUnderThePointer)
{
    const ScreenInfo left{{0, 0, 1440, 900}, {0, 0, 1440, 875}};
    const ScreenInfo right{{1440, 100, 1920, 1080}, {1440, 100, 1920, 1055}};
    ScreenLayout layout{{left, right}, 0, {2000, 500}};
    // The right display's visible top is 100 + 1055 = 1155, so y is 1155 - 24 - 480 = 651.
    EXPECT_EQ(nextNewNoteFrame(layout, defaultPreference, {}),
              Rect(1464, 100 + 1055 - 24 - 480, 330, 480));
    // No display contains this point, and placement falls back to the left one.
    layout.pointer = {-50, -50};
    EXPECT_EQ(nextNewNoteFrame(layout, defaultPreference, {}), Rect(24, 875 - 504, 330, 480));
}

TEST(NotePlacementTest, FrameOnVisibleScreenKeepsFramesThatShowEnough)
{
    const ScreenLayout screen = oneScreen({0, 0, 1440, 900}, {700, 400});
    // Smaller than the 80 by 40 points normally asked for, but wholly visible, so it stays
    // unchanged.
    const Rect small{100, 100, 79, 30};
    EXPECT_EQ(frameOnVisibleScreen(screen, defaultPreference, small), small);

    // Just 79 points show, one too few, so the frame is pulled in until it keeps the 8 point
    // margin. With 80 it may hang over the edge.
    const Rect barelyOn{1440 - 79, 100, 330, 480};
    EXPECT_EQ(frameOnVisibleScreen(screen, defaultPreference, barelyOn),
              Rect(1440 - 330 - 8, 100, 330, 480));
    const Rect enoughOn{1440 - 80, 100, 330, 480};
    EXPECT_EQ(frameOnVisibleScreen(screen, defaultPreference, enoughOn), enoughOn);

    // Implausible frames are fitted even though a huge screen would hold them.
    const ScreenLayout huge = oneScreen({0, 0, 5'000'000, 5'000'000});
    EXPECT_EQ(frameOnVisibleScreen(huge, defaultPreference, Rect(2'000'000, 10, 330, 480)).x(),
              2'000'000);
    EXPECT_FALSE(isPlausibleNoteFrame(Rect(2'000'000, 10, 330, 480)));
    EXPECT_EQ(frameOnVisibleScreen(screen, defaultPreference, Rect(2'000'000, 10, 330, 480)),
              Rect(1440 - 330 - 8, 10, 330, 480));
    // No screen at all: the frame stays as it is.
    EXPECT_EQ(frameOnVisibleScreen(ScreenLayout{}, defaultPreference, barelyOn), barelyOn);
}

// The limit of one million is exclusive for position and size alike, and a size must be above
// zero.
TEST(NotePlacementTest, PlausibilityAndVisibilityRejectBadNumbers)
{
    for (const Rect &bad :
         {Rect(notANumber, 0, 10, 10), Rect(0, 0, infinity, 10), Rect(0, 0, 0, 10),
          Rect(0, -1'000'000, 10, 10), Rect(0, 0, 10, 1'000'000)})
        EXPECT_FALSE(isPlausibleNoteFrame(bad));
    EXPECT_TRUE(isPlausibleNoteFrame(Rect(-999'999, 0, 999'999, 1)));

    const QList<Rect> screens{{0, 0, 100, 100}};
    EXPECT_FALSE(frameIsOnScreens(screens, {10, 10, 50, 50}, notANumber, 10));
    EXPECT_FALSE(frameIsOnScreens(screens, {10, 10, 50, 50}, -1, 10));
    EXPECT_FALSE(frameIsOnScreens(screens, {10, 10, notANumber, 50}, 1, 1));
    EXPECT_FALSE(frameIsOnScreens({{0, 0, 0, 100}}, {10, 10, 50, 50}, 1, 1));
    // The required overlap is capped at the frame's own size: 50 points of width satisfy a demand
    // for 80.
    EXPECT_TRUE(frameIsOnScreens(screens, {10, 10, 50, 50}, 80, 40));
    // A frame touching the edge meets the screen with a zero-wide overlap; one beyond does not.
    EXPECT_TRUE(frameIsOnScreens(screens, {100, 10, 50, 50}, 0, 0));
    EXPECT_FALSE(frameIsOnScreens(screens, {101, 10, 50, 50}, 0, 0));
}

TEST(NotePlacementTest, ScreenIndexPrefersLargestOverlapAndBreaksTiesTowardPreference)
{
    const QList<Rect> screens{{0, 0, 1000, 800}, {1000, 0, 1000, 800}};
    // The frame spans x 900 to 1100 and overlaps both screens by 100 points, so the preferred
    // index settles the tie, or the first screen if none is given.
    const Rect split{900, 100, 200, 200};
    EXPECT_EQ(screenIndexForFrame(screens, {}, split), 0);
    EXPECT_EQ(screenIndexForFrame(screens, 1, split), 1);
    EXPECT_EQ(screenIndexForFrame(screens, 0, {1500, 100, 10, 10}), 1);
    // With no overlap the preference is the answer, provided it is a valid index. Index 2 of two
    // screens gives nothing.
    EXPECT_EQ(screenIndexForFrame(screens, 1, {5000, 0, 10, 10}), 1);
    EXPECT_EQ(screenIndexForFrame(screens, 2, {5000, 0, 10, 10}), std::nullopt);
    EXPECT_EQ(screenIndexForFrame(screens, {}, {notANumber, 0, 10, 10}), std::nullopt);
}

TEST(NotePlacementTest, CascadeSlotsAndCopies)
{
    const Rect visible{0, 0, 1440, 900};
    EXPECT_EQ(cascadeSlotFrame(0, visible, {330, 480}), Rect(24, 396, 330, 480));
    EXPECT_EQ(cascadeSlotFrame(2, visible, {330, 480}), Rect(80, 340, 330, 480));
    // The index is held between 0 and 20 rather than wrapped, so 99 equals 20 and -3 equals 0.
    EXPECT_EQ(cascadeSlotFrame(99, visible, {330, 480}), cascadeSlotFrame(20, visible, {330, 480}));
    // An oversized note is cut to nine tenths of the area, 1296 by 810, and y is 900 - 24 - 810 =
    // 66.
    EXPECT_EQ(cascadeSlotFrame(-3, visible, {5000, 5000}), Rect(24, 66, 1296, 810));
    // Below a top panel: the 25th window stands 20 steps on, held at the bottom margin.
    const Rect belowPanel{0, 0, 1440, 875};
    EXPECT_EQ(cascadeSlotFrame(1, belowPanel, {300, 300}), Rect(52, 523, 300, 300));
    EXPECT_EQ(cascadeSlotFrame(24, belowPanel, {300, 300}), Rect(584, 24, 300, 300));

    const ScreenLayout screen = oneScreen(visible);
    // A copy stands 22 right and 22 down of its source, then is kept 12 points from the edges: in
    // the last case 5 - 22 = -17 becomes 12.
    EXPECT_EQ(copiedNoteFrame(screen, {100, 300, 330, 480}), Rect(122, 278, 330, 480));
    EXPECT_EQ(copiedNoteFrame(screen, {1440 - 330, 300, 330, 480}),
              Rect(1440 - 330 - 12, 278, 330, 480));
    EXPECT_EQ(copiedNoteFrame(screen, {10, 5, 330, 480}), Rect(32, 12, 330, 480));
}

TEST(NotePlacementTest, SeveralOpenedNotesFormACentredCascade)
{
    const QList<Point> origins = centredCascadeOrigins({0, 0, 1440, 900}, 3, {330, 480});
    ASSERT_EQ(origins.size(), 3);
    // dx = 46 and dy = 16 (both clamped); span (422, 32) centred on (720, 210).
    EXPECT_EQ(origins.at(0), Point(720 - 211, 210 + 16));
    EXPECT_EQ(origins.at(1), Point(720 - 211 + 46, 210));
    EXPECT_EQ(origins.at(2), Point(720 - 211 + 92, 210 - 16));
    // Crowded screens use the smallest steps.
    const QList<Point> tight = centredCascadeOrigins({0, 0, 400, 500}, 4, {330, 480});
    EXPECT_EQ(tight.at(1).x - tight.at(0).x, 8);
    EXPECT_EQ(tight.at(0).y - tight.at(1).y, 4);
    EXPECT_TRUE(centredCascadeOrigins({0, 0, 400, 500}, 0, {330, 480}).isEmpty());
}
