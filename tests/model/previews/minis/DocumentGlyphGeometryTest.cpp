/*
 * Checks the ink colour and the outlines of a small document symbol. The ink is chosen from the
 * brightness of the sheet, while the sheet and fold paths are built from the same rectangle and
 * fold size so that they meet along one diagonal. Points just inside and just outside the edges
 * pin down the shapes.
 */
#include "model/previews/minis/DocumentGlyphGeometry.h"

#include <QtCore/QRectF>
#include <QtGui/QPainterPath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr Rgb blackInk{0, 0, 0, 0.82};
constexpr Rgb whiteInk{1, 1, 1, 0.96};

} // namespace

TEST(DocumentGlyphGeometryTest, InkIsBlackOnlyAboveTheLumaThreshold)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        Rgb sheet;
        Rgb ink;
    } cases[] = {
        {{1, 1, 1, 1}, blackInk},
        {{0, 0, 0, 1}, whiteInk},
        {{0.54, 0.54, 0.54, 1}, whiteInk},
        {{0.56, 0.56, 0.56, 1}, blackInk},
        // Green weighs most: luma 0.587.
        {{0, 1, 0, 1}, blackInk},
        {{1, 0, 1, 1}, whiteInk},
        // Opacity plays no part.
        {{1, 1, 1, 0.1}, blackInk},
        {{nan, 0, 0, 1}, whiteInk},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DocumentGlyphGeometry::ink(c.sheet), c.ink) << c.sheet.hex().toStdString();
}

TEST(DocumentGlyphGeometryTest, SheetHasItsTopTrailingCornerCutByTheFold)
{
    const QRectF rect(0, 0, 32, 39);
    // With a fold of 9 the cut runs from (23, 0) to (32, 9). The point (22.5, 0.5) lies just left
    // of it and belongs to the sheet.
    const QPainterPath sheet = DocumentGlyphGeometry::sheet(rect, 4.5, 9);
    EXPECT_EQ(sheet.boundingRect(), rect);
    EXPECT_TRUE(sheet.contains(QPointF(16, 20)));
    EXPECT_TRUE(sheet.contains(QPointF(22.5, 0.5)));
    // Past the diagonal, and in the rounded corners.
    EXPECT_FALSE(sheet.contains(QPointF(31, 1)));
    EXPECT_FALSE(sheet.contains(QPointF(0.3, 0.3)));
    EXPECT_FALSE(sheet.contains(QPointF(31.7, 38.7)));
    // Just below the lower end of the cut, at y 9.5, the sheet is at its full width again.
    EXPECT_TRUE(sheet.contains(QPointF(31.5, 9.5)));

    const QPainterPath fold = DocumentGlyphGeometry::fold(rect, 9);
    // The fold fills the lower left half of the 9 by 9 corner square, so (24, 8) is in it and (31,
    // 1), beyond the diagonal, is not.
    EXPECT_EQ(fold.boundingRect(), QRectF(23, 0, 9, 9));
    EXPECT_TRUE(fold.contains(QPointF(24, 8)));
    EXPECT_FALSE(fold.contains(QPointF(31, 1)));
}
