/*
 * Checks the two steps of a marquee selection: spanning turns a fixed corner and the pointer into
 * a rectangle, and select adds the cards that rectangle overlaps to a baseline set.
 */
#include "library/cards/MarqueeSelection.h"

#include <gtest/gtest.h>

TEST(MarqueeSelectionTest, TheRectangleSpansTheCornerAndThePointerInAnyDirection)
{
    EXPECT_EQ(MarqueeSelection::spanning({100, 200}, {40, 260}), Rect(40, 200, 60, 60));
    EXPECT_EQ(MarqueeSelection::spanning({40, 260}, {100, 200}), Rect(40, 200, 60, 60));
    EXPECT_EQ(MarqueeSelection::spanning({5, 5}, {5, 5}), Rect(5, 5, 0, 0));
}

TEST(MarqueeSelectionTest, TheBaselineStaysAndCoveredCardsAreAdded)
{
    const QUuid kept = QUuid::createUuid(), covered = QUuid::createUuid(),
                beside = QUuid::createUuid();
    const QHash<QUuid, Rect> frames = {{kept, Rect(0, 0, 100, 100)},
                                       {covered, Rect(0, 200, 100, 100)},
                                       {beside, Rect(200, 200, 100, 100)}};
    // This is x 50 to 150 and y 150 to 250. It overlaps covered, which starts at y 200, but ends
    // above nothing of kept, whose bottom is y 100, and stops short of beside at x 200.
    const Rect marquee = MarqueeSelection::spanning({50, 150}, {150, 250});

    EXPECT_EQ(MarqueeSelection::select({kept}, frames, marquee), (QSet<QUuid>{kept, covered}));
    EXPECT_EQ(MarqueeSelection::select({}, frames, marquee), QSet<QUuid>{covered});
    // Touching an edge is not covering.
    EXPECT_EQ(MarqueeSelection::select({}, frames, Rect(100, 0, 100, 150)), QSet<QUuid>{});
    EXPECT_EQ(MarqueeSelection::select({kept}, {}, marquee), QSet<QUuid>{kept});
}
