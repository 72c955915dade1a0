/*
 * Checks where a divider line sits inside its strip. The length is the width fraction times the
 * strip width, held between 10 and the strip width; the line is then centred on the centre
 * fraction and pushed back inside if it would stick out.
 */
#include "model/previews/minis/DividerMiniGeometry.h"

#include <gtest/gtest.h>
#include <limits>

TEST(DividerMiniGeometryTest, LineLengthAndCentreStayInsideTheStrip)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char *what;
        std::optional<double> widthFraction;
        double centerFraction;
        double stripWidth;
        // For 0.1 and 0.25 on a strip of 300, the length is 30 and the centre 75, so the left edge
        // is 60. A fraction of 0.01 gives 3, raised to 10. On a strip of 6 the strip's own width
        // wins over the minimum of 10.
        double left, length;
    } cases[] = {
        {"no fraction spans the strip", std::nullopt, 0.1, 300, 0, 300},
        {"never shorter than 10", 0.01, 0.5, 300, 145, 10},
        {"never longer than the strip", 1.3, 0.8, 300, 0, 300},
        {"a centre at 0 puts the line at the edge", 1.0 / 3, 0, 300, 0, 100},
        {"a centre at 1 puts it at the other edge", 1.0 / 3, 1, 300, 200, 100},
        {"the centre where the note has it", 0.1, 0.25, 300, 60, 30},
        {"a strip under 10 takes a line of its width", 0.5, 0.5, 6, 0, 6},
        {"a fraction that is not a number spans the strip", notANumber, 0.5, 300, 0, 300},
        {"a centre that is not a number is the middle", 0.1, notANumber, 300, 135, 30},
    };
    for (const auto &c : cases) {
        const QRectF line = DividerMiniGeometry::lineRect(c.widthFraction, c.centerFraction,
                                                          QSizeF(c.stripWidth, 8));
        EXPECT_NEAR(line.left(), c.left, 1e-9) << c.what;
        EXPECT_NEAR(line.width(), c.length, 1e-9) << c.what;
        EXPECT_DOUBLE_EQ(line.top(), 3.25) << c.what;
        EXPECT_DOUBLE_EQ(line.height(), 1.5) << c.what;
    }
}
