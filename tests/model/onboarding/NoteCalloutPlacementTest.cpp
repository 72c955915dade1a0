/*
 * Checks on which side of a note each onboarding step puts its callout, and where the arrow then
 * points. Every case builds its inputs with one helper, changes at most a field or two, and reads
 * the edge, origin and panel size from the result. The y axis points up, so a note's top is its y
 * plus its height. The result is empty when a step cannot be placed, and its arrow is optional
 * too.
 */
#include "model/onboarding/NoteCalloutPlacement.h"

#include <gtest/gtest.h>

namespace {

using Edge = OnboardingCalloutArrow::Edge;

NoteCalloutPlacement::Inputs inputs(OnboardingStep step, Rect note)
{
    NoteCalloutPlacement::Inputs in;
    in.step = step;
    in.note = note;
    // The expected numbers below depend on this 1440 by 875 frame and the 326 by 168 callout.
    in.visibleFrame = Rect(0, 0, 1440, 875);
    in.callout = {326, 168};
    return in;
}

} // namespace

TEST(NoteCalloutPlacementTest, AFlushLeftNoteGetsItsCalloutOnTheRight)
{
    const auto placed = NoteCalloutPlacement::place(inputs(OnboardingStep::MoveNote,
                                                           Rect(0, 400, 300, 300)));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->arrow->edge, Edge::Leading);
    // The note ends at x = 300 and the gap is 3. The arrow adds 7 to the callout's width, which
    // makes the panel 333 wide.
    EXPECT_EQ(placed->origin.x, 303);
    EXPECT_EQ(placed->panelSize, (Size{333, 168}));
    // Level with the title bar, 16 points below the note's top.
    EXPECT_EQ(placed->origin.y + 168 - placed->arrow->position, 700 - 16);

    // With 600 points free on its left, the note gets the callout there, so left is preferred and
    // right is the fallback.
    const auto room = NoteCalloutPlacement::place(inputs(OnboardingStep::MoveNote,
                                                         Rect(600, 400, 300, 300)));
    EXPECT_EQ(room->arrow->edge, Edge::Trailing);
    EXPECT_EQ(room->origin.x, 600 - 3 - 333);
}

TEST(NoteCalloutPlacementTest, ResizeGoesAboveANoteAtTheBottom)
{
    const auto below =
        NoteCalloutPlacement::place(inputs(OnboardingStep::ResizeNote, Rect(500, 400, 300, 300)));
    EXPECT_EQ(below->arrow->edge, Edge::Top);
    // On a top edge the arrow position counts from the panel's left. It aims 14 points inside the
    // note's right edge at x = 800.
    EXPECT_EQ(below->arrow->position, 800 - 14 - below->origin.x);
    const auto above =
        NoteCalloutPlacement::place(inputs(OnboardingStep::ResizeNote, Rect(500, 20, 300, 300)));
    EXPECT_EQ(above->arrow->edge, Edge::Bottom);
    // Only 20 points are free below this note, too few for the callout. It stands 3 above the
    // note's top at 20 + 300 = 320.
    EXPECT_EQ(above->origin.y, 323);
}

TEST(NoteCalloutPlacementTest, NoteSettingsSideFollowsTheBadges)
{
    auto in = inputs(OnboardingStep::RightClickNote, Rect(600, 400, 300, 300));
    in.chromeBadgesOnLeft = true;
    EXPECT_EQ(NoteCalloutPlacement::place(in)->arrow->edge, Edge::Trailing);
    in.chromeBadgesOnLeft = false;
    EXPECT_EQ(NoteCalloutPlacement::place(in)->arrow->edge, Edge::Leading);
    // An unknown badge side is treated like badges on the right.
    in.chromeBadgesOnLeft.reset();
    EXPECT_EQ(NoteCalloutPlacement::place(in)->arrow->edge, Edge::Leading);
}

TEST(NoteCalloutPlacementTest, WithoutScreensTheFixedFrameStandsIn)
{
    auto in = inputs(OnboardingStep::MoveNote, Rect(1300, 400, 300, 300));
    // The note runs to x = 1600, past the 1440 limit that still holds without a frame, so the
    // callout has to go left.
    in.visibleFrame.reset();
    const auto placed = NoteCalloutPlacement::place(in);
    EXPECT_LE(placed->origin.x + placed->panelSize.width, 1440);
    EXPECT_EQ(placed->arrow->edge, Edge::Trailing);
    EXPECT_FALSE(NoteCalloutPlacement::place(inputs(OnboardingStep::NoteToolbar, Rect())));
    EXPECT_FALSE(NoteCalloutPlacement::place(inputs(OnboardingStep::YourNotes, Rect())));
}

TEST(NoteCalloutPlacementTest, SpringBubblesAimsAtTheCollapseCornerUntilItIsKnown)
{
    const auto placed = NoteCalloutPlacement::place(
        inputs(OnboardingStep::SpringBubbles, Rect(600, 400, 300, 300)));
    // The 44-point square at the note's top-left corner; the note lies right of it.
    EXPECT_EQ(placed->arrow->edge, Edge::Trailing);
    // The square is centred on the corner at x = 600, so it starts 22 to the left, at 578.
    EXPECT_EQ(placed->origin.x, 578 - 3 - 333);
}

TEST(NoteCalloutPlacementTest, FanWithoutFullPictureSitsUnderTheTop)
{
    const auto placed = NoteCalloutPlacement::place(inputs(OnboardingStep::FanMode, Rect()));
    EXPECT_FALSE(placed->arrow);
    // Without an arrow the panel keeps the plain callout size: half of 326 is 163 left of the
    // middle, and the top stays 8 below the frame's top.
    EXPECT_EQ(placed->origin, (Point{720 - 163, 875 - 168 - 8}));
}
