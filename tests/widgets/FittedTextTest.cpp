/*
 * Checks how text is made to fit a width: fit() shrinks the font down to a given fraction of its
 * size and cuts the text only when that is not enough, while frameWidth() widens a frame that is
 * too narrow for its text. Widths are measured from the font in use, so the cases do not depend on
 * its metrics.
 */
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/FittedText.h"

#include <QtGui/QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FittedTextTest, ShrinksDownToTheSmallestSizeAllowedThenCutsShort)
{
    const QString words = u"More Fonts…"_s;
    const QFont full = Fonts::system(20);
    const double natural = QFontMetricsF(full).horizontalAdvance(words);
    // The least scale is 0.6, or 12 of 20 points. Shrinking alone reaches 0.85 of the natural
    // width, but not 0.3, so the last case is cut as well.
    const struct
    {
        double width;
        bool shrunk;
        bool cut;
    } cases[] = {
        {natural + 5, false, false},
        {natural * 0.85, true, false},
        {natural * 0.3, true, true},
    };
    for (const auto &c : cases) {
        const FittedText fitted = FittedText::fit(words, full, c.width, 0.6);
        EXPECT_EQ(Fonts::points(fitted.font) < 20, c.shrunk) << c.width;
        EXPECT_GE(Fonts::points(fitted.font), 20 * 0.6) << c.width;
        EXPECT_EQ(fitted.text != words, c.cut) << c.width;
        EXPECT_LE(QFontMetricsF(fitted.font).horizontalAdvance(fitted.text), c.width) << c.width;
        EXPECT_GT(fitted.font.pixelSize(), 0) << "a pixel-sized font stays in pixels";
    }

    // QFont holds its size in pixels or in points and gives -1 for the other, so fit() must scale
    // the one that is set.
    QFont inPoints = full;
    inPoints.setPointSizeF(20);
    const FittedText fitted = FittedText::fit(words, inPoints, natural * 0.5, 0.5);
    EXPECT_EQ(fitted.font.pixelSize(), -1) << "a point-sized font stays in points";
    EXPECT_LT(fitted.font.pointSizeF(), 20);
}

TEST(FittedTextTest, AFrameHoldsItsTextInAWiderFont)
{
    const QFont font = Fonts::system(11);
    // Rounded up, since a whole number below the measured width would clip the text.
    const int needed = int(std::ceil(QFontMetricsF(font).horizontalAdvance(u"100%"_s)));
    EXPECT_EQ(FittedText::frameWidth(font, u"100%"_s, needed + 6), needed + 6);
    EXPECT_EQ(FittedText::frameWidth(font, u"100%"_s, needed - 6), needed);
}
