/*
 * Checks that shape figures are listed in the order of their names, without the sticker, and that
 * the name comparison is strict.
 */
#include "model/objects/FloatingShape.h"

#include <gtest/gtest.h>

using Kind = FloatingShapeKind;

TEST(FloatingShapeKindsTest, FiguresAreListedByNameWithoutTheSticker)
{
    const QList<Kind> expected{Kind::arrow,     Kind::diamond,          Kind::ellipse,
                               Kind::rectangle, Kind::roundedRectangle, Kind::triangle};
    EXPECT_EQ(FloatingShapeKinds::figuresByName(), expected);
    EXPECT_EQ(FloatingShapeKinds::displayName(Kind::roundedRectangle),
              QStringLiteral("Rounded Rectangle"));
}

TEST(FloatingShapeKindsTest, NameOrderIsStrict)
{
    EXPECT_TRUE(FloatingShapeKinds::sortsBeforeByName(Kind::arrow, Kind::triangle));
    EXPECT_FALSE(FloatingShapeKinds::sortsBeforeByName(Kind::triangle, Kind::arrow));
    // A comparison that gives true for equal items breaks std::sort, which needs a strict order.
    EXPECT_FALSE(FloatingShapeKinds::sortsBeforeByName(Kind::ellipse, Kind::ellipse));
}
