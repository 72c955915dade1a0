/*
 * Checks the label rules of shapes with plain numbers and no real font. labelRect turns a figure's
 * size into the rectangle its text may fill, and Fitter then looks for a point size at which the
 * text fits there, asking a measuring function that the caller passes in. oneLine plays that part
 * here, so the expected values can be worked out by hand.
 */
#include "objects/text/ShapeLabelLayout.h"

#include <gtest/gtest.h>

using namespace ShapeLabelLayout;

namespace {

// A text of n characters is n × 0.6 × size wide on one line.
Size oneLine(const QString &text, double pointSize, double)
{
    // The offered width is ignored, so text never wraps here and only a smaller size can make it
    // fit.
    return {text.size() * 0.6 * pointSize, pointSize * 1.2};
}

} // namespace

TEST(ShapeLabelLayoutTest, LabelRectanglesFollowTheFigure)
{
    const auto expectNear = [](const Rect &actual, const Rect &expected) {
        EXPECT_NEAR(actual.x(), expected.x(), 1e-9);
        EXPECT_NEAR(actual.y(), expected.y(), 1e-9);
        EXPECT_NEAR(actual.width(), expected.width(), 1e-9);
        EXPECT_NEAR(actual.height(), expected.height(), 1e-9);
    };
    expectNear(labelRect(FloatingShapeKind::ellipse, {100, 30}), {17, 6, 66, 18});
    expectNear(labelRect(FloatingShapeKind::rectangle, {200, 100}), {14, 8, 172, 84});
    expectNear(labelRect(FloatingShapeKind::triangle, {100, 100}), {20, 30, 60, 56});
    expectNear(labelRect(FloatingShapeKind::emoji, {80, 60}), {0, 0, 80, 60});
    const Rect arrow = labelRect(FloatingShapeKind::arrow, {200, 100});
    EXPECT_DOUBLE_EQ(arrow.minX(), 10);
    EXPECT_DOUBLE_EQ(arrow.width(), 200 - 84 - 20);
    EXPECT_DOUBLE_EQ(arrow.height(), 44 - 4);
}

TEST(ShapeLabelLayoutTest, FittedSizeStaysWithinItsCeilingAndFloor)
{
    Fitter fitter;
    // A 30-point-tall ellipse: an 18-point label rectangle, so at most 12.6 points.
    const Rect ellipse = labelRect(FloatingShapeKind::ellipse, {200, 30});
    // The ceiling is 0.7 of the rectangle's height, 18 × 0.7 = 12.6, which is below the font's 14.
    // "Hi" at 12.6 measures 15.12 × 15.12 and fits, so the result must come close to the ceiling.
    const double small = fitter.fittedPointSize(QStringLiteral("Hi"), ellipse.size,
                                                QStringLiteral("Sans"), 14, oneLine);
    EXPECT_LE(small, 12.6);
    EXPECT_GT(small, 12);
    // Never above the label font's own size.
    EXPECT_LE(fitter.fittedPointSize(QStringLiteral("Hi"), {300, 200}, QStringLiteral("Sans"), 14,
                                     oneLine),
              14);
    // A label that fits nowhere is drawn at 8 points.
    EXPECT_EQ(fitter.fittedPointSize(QString(200, QLatin1Char('w')), {40, 40},
                                     QStringLiteral("Sans"), 14, oneLine),
              8);
    // Empty text takes the ceiling.
    EXPECT_EQ(fitter.fittedPointSize(QString(), {100, 100}, QStringLiteral("Sans"), 14, oneLine),
              14);
}

TEST(ShapeLabelLayoutTest, OneAnswerIsKeptForAnUnchangedLabel)
{
    Fitter fitter;
    int measurements = 0;
    const auto counting = [&](const QString &text, double size, double width) {
        ++measurements;
        return oneLine(text, size, width);
    };
    const QString text = QStringLiteral("Label");
    fitter.fittedPointSize(text, {100, 40}, QStringLiteral("Sans"), 14, counting);
    // One fit costs 8 measurements, even though "Label" already fits at 14, being 42 × 16.8 in 100
    // × 40. The same arguments again cost none; one more point of width costs another 8.
    EXPECT_EQ(measurements, 8);
    fitter.fittedPointSize(text, {100, 40}, QStringLiteral("Sans"), 14, counting);
    EXPECT_EQ(measurements, 8);
    fitter.fittedPointSize(text, {101, 40}, QStringLiteral("Sans"), 14, counting);
    EXPECT_EQ(measurements, 16);
}

TEST(ShapeLabelLayoutTest, DisplayTextIsTrimmedAndCut)
{
    EXPECT_EQ(displayText(QStringLiteral("  Hi\n")), QStringLiteral("Hi"));
    const QString shown = displayText(QString(3000, QLatin1Char('a')));
    // 2048 characters are kept and the ellipsis comes after them.
    EXPECT_EQ(shown.size(), 2049);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
}

TEST(ShapeLabelLayoutTest, LabelColourFollowsTheFill)
{
    // With the flag set, a light fill gets a near-black label and a dark one a near-white label;
    // without it the colour comes back as given.
    EXPECT_EQ(labelColor(true, {1, 1, 0.8}), (Rgb{0, 0, 0, 0.84}));
    EXPECT_EQ(labelColor(true, {0.1, 0.1, 0.4}), (Rgb{1, 1, 1, 0.96}));
    EXPECT_EQ(labelColor(false, {0.2, 0.4, 0.6}), (Rgb{0.2, 0.4, 0.6}));
}
