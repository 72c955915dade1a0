/*
 * Checks the geometry and look of a shape's mini: its size in the available width, its offset,
 * rotation and arrow outline, and its fill, label colour, label text, font and insets. The size
 * comes from the note's proportions and a fraction of a reference width, then passes through lower
 * and upper limits. Inputs outside their range, or not finite, are replaced by usable values, so
 * the results can go straight to drawing code.
 */
#include "model/objects/FloatingShape.h"
#include "model/previews/minis/ShapeMiniGeometry.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QRectF>
#include <gtest/gtest.h>
#include <limits>

namespace Geometry = ShapeMiniGeometry;

namespace {

// Both non-finite values are needed, because they behave differently in comparisons: infinity can
// be caught by an upper limit, while every ordered comparison with NaN is false.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

TEST(ShapeMiniGeometryTest, SizeKeepsTheNotesProportionsWithinTheirLimits)
{
    // The width is fraction times reference, and the height follows from the note's ratio: 0.5 *
    // 300 is 150, and 200 by 100 makes that 75 high. For 100 by 300 the height would be 450, so it
    // is cut to 150 and the width worked out again as 50. For 10 by 1000 that second width would
    // be 1.5, which the minimum raises to 12. The reference still outranks the minimum: with 10
    // available the width is 10.
    const struct
    {
        const char *what;
        double width, height, fraction, reference;
        QSizeF drawn;
    } cases[] = {
        {"fraction 0 counts as 0.05", 40, 40, 0, 300, {15, 15}},
        {"never narrower than 12", 40, 40, 0, 100, {12, 12}},
        {"the note's proportions", 200, 100, 0.5, 300, {150, 75}},
        {"a fraction above 1 counts as 1", 40, 20, 1.3, 200, {200, 100}},
        {"tall and thin: 150 high, width from the ratio", 10, 1000, 0.5, 300, {12, 150}},
        {"tall: width re-derived", 100, 300, 0.5, 300, {50, 150}},
        {"never wider than the reference", 40, 40, 0.5, 10, {10, 12}},
        {"sizes below 1 count as 1", 0, -5, 0.1, 300, {30, 30}},
        {"a size that is not a number counts as 1", notANumber, infinity, 0.1, 300, {30, 30}},
        {"a fraction that is not a number is the smallest", 40, 40, notANumber, 300, {15, 15}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Geometry::size(c.width, c.height, c.fraction, c.reference), c.drawn) << c.what;
}

TEST(ShapeMiniGeometryTest, FillIsTheNoteColourOfTheHexElseTheAccent)
{
    const Rgb accent{0.1, 0.2, 0.3};
    // hex() gives upper case without a hash sign, so the comparison doesn't depend on how the
    // input was written.
    EXPECT_EQ(Geometry::fillColor(QStringLiteral("#12ab9F"), accent).hex(), "12AB9F");
    EXPECT_EQ(Geometry::fillColor(QStringLiteral("12ab9"), accent).hex(), "808080");
    EXPECT_EQ(Geometry::fillColor(QStringLiteral("12ab9G"), accent).hex(), "808080");
    // An absent or empty hex takes the accent, while one that is present but unreadable gives mid
    // grey, 808080.
    EXPECT_EQ(Geometry::fillColor(std::nullopt, accent), accent);
    EXPECT_EQ(Geometry::fillColor(QString(), accent), accent);
}

TEST(ShapeMiniGeometryTest, LabelContrastsWithAFillAndTakesAnOutlinesColour)
{
    const Rgb yellow{1, 1, 0};
    const Rgb darkBlue{0, 0, 0.4};
    // On a fill the label is black or white, each slightly transparent. Without a fill there is
    // nothing to contrast with, so it takes the colour passed in unchanged.
    EXPECT_EQ(Geometry::labelColor(yellow, true), (Rgb{0, 0, 0, 0.84}));
    EXPECT_EQ(Geometry::labelColor(darkBlue, true), (Rgb{1, 1, 1, 0.96}));
    EXPECT_EQ(Geometry::labelColor(darkBlue, false), darkBlue);
    // Plain luminance, not linearised: this grey's 0.6 is light, though WCAG's 0.32 is not.
    EXPECT_EQ(Geometry::labelColor(Rgb{0.6, 0.6, 0.6}, true), (Rgb{0, 0, 0, 0.84}));
}

TEST(ShapeMiniGeometryTest, LabelIsTrimmedAndCutAtWholeCharacters)
{
    EXPECT_EQ(Geometry::label(QStringLiteral("\n  Hello  \n"), FloatingShapeKind::ellipse),
              "Hello");
    // An emoji shape has no label even when text is stored for it.
    EXPECT_EQ(Geometry::label(QStringLiteral("Hello"), FloatingShapeKind::emoji), "");

    // Each thumb with its skin tone is one character of four UTF-16 units.
    const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
    const QString label = Geometry::label(thumb.repeated(300), FloatingShapeKind::rectangle);
    // 256 characters are 1024 UTF-16 units here. A limit counted in units would keep just 64
    // thumbs, and at other lengths could split one from its skin tone.
    EXPECT_EQ(TextCharacters::graphemeCount(label), 256);
    EXPECT_EQ(label, thumb.repeated(256));
}

TEST(ShapeMiniGeometryTest, LabelFontAndInsetsFollowTheShapesSize)
{
    // The font doesn't simply scale with the shape: a square ten times larger goes from 7 to 12.
    EXPECT_DOUBLE_EQ(Geometry::labelFontSize({15, 15}), 7);
    EXPECT_DOUBLE_EQ(Geometry::labelFontSize({100, 50}), 9);
    EXPECT_DOUBLE_EQ(Geometry::labelFontSize({150, 150}), 12);
    // The horizontal inset grows with the width while the height stays at 20; the vertical one
    // grows with the height in the same way.
    EXPECT_DOUBLE_EQ(Geometry::labelHorizontalInset({20, 20}), 4);
    EXPECT_DOUBLE_EQ(Geometry::labelHorizontalInset({100, 20}), 12);
    EXPECT_DOUBLE_EQ(Geometry::labelVerticalInset({20, 20}), 3);
    EXPECT_DOUBLE_EQ(Geometry::labelVerticalInset({20, 100}), 10);
}

TEST(ShapeMiniGeometryTest, ShapeMovesAlongTheFreeWidthOnly)
{
    // The free width is 300 - 100 = 200, and the position picks a share of it, held between 0 and
    // 1. A shape wider than its space has no free width, so the offset is 0 instead of negative.
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(0.5, 300, 100), 100);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(1, 300, 100), 200);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(2, 300, 100), 200);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(-1, 300, 100), 0);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(notANumber, 300, 100), 0);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(1, 300, 300), 0);
    EXPECT_DOUBLE_EQ(Geometry::leadingOffset(1, 300, 320), 0);
}

TEST(ShapeMiniGeometryTest, RotationThatIsNotANumberIsNone)
{
    EXPECT_DOUBLE_EQ(Geometry::rotation(1.5708), 1.5708);
    EXPECT_DOUBLE_EQ(Geometry::rotation(notANumber), 0);
    // An infinite angle has no direction to draw, so it becomes 0 like NaN.
    EXPECT_DOUBLE_EQ(Geometry::rotation(-infinity), 0);
}

TEST(ShapeMiniGeometryTest, ArrowPointsRightAcrossItsRectangle)
{
    const QList<QPointF> wide = Geometry::arrowPoints(QRectF(0, 0, 100, 50));
    // Seven corners, clockwise from the shaft's upper left, with the tip at (100, 25). The head is
    // 42 long, 0.42 of the width, which is less than 0.9 of the height, 45.
    const QList<QPointF> expected{{0, 14},  {58, 14}, {58, 0}, {100, 25},
                                  {58, 50}, {58, 36}, {0, 36}};
    // Stops the test on a wrong count, so the loop can't read past the end of the shorter list.
    ASSERT_EQ(wide.size(), expected.size());
    for (qsizetype i = 0; i < wide.size(); ++i) {
        EXPECT_NEAR(wide[i].x(), expected[i].x(), 1e-9) << i;
        EXPECT_NEAR(wide[i].y(), expected[i].y(), 1e-9) << i;
    }
    // A narrow rectangle's head is 0.9 of its height long, measured from its own corner.
    EXPECT_NEAR(Geometry::arrowPoints(QRectF(10, 10, 200, 20))[1].x(), 192, 1e-9);
}
