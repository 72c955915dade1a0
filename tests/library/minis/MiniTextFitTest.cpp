/*
 * Checks the order in which a text is made to fit a width: it keeps its font if it can, then
 * shrinks down to the given share of its size, and only then loses its end.
 */
#include "library/minis/MiniTextFit.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <gtest/gtest.h>

TEST(MiniTextFitTest, ShortTextKeepsItsFontOnOneLine)
{
    const QFont font = Fonts::system(12, QFont::Medium);
    const MiniFittedText fitted = MiniTextFit::fit(QStringLiteral("Hi"), font, 200, 4, 0.5);
    EXPECT_EQ(Fonts::points(fitted.font), 12);
    EXPECT_EQ(fitted.lines, QStringList{QStringLiteral("Hi")});
}

TEST(MiniTextFitTest, ShrinksBeforeItCuts)
{
    const QFont font = Fonts::system(12);
    const QString text = QStringLiteral("word word word word");
    const double fullWidth = QFontMetricsF(font).horizontalAdvance(text);
    // Too wide for one line at 12 pt, not at 9.
    const MiniFittedText shrunk = MiniTextFit::fit(text, font, fullWidth * 0.8, 1, 0.5);
    EXPECT_LT(Fonts::points(shrunk.font), 12);
    // The lowest size is the 0.5 share of 12 pt, so 6.
    EXPECT_GE(Fonts::points(shrunk.font), 6);
    EXPECT_EQ(shrunk.lines, QStringList{text});
}

TEST(MiniTextFitTest, CutsTheLastLineWhenEvenHalfSizeIsTooBig)
{
    const QFont font = Fonts::system(12);
    const QString text =
        QStringLiteral("one two three four five six seven eight nine ten ").repeated(8);
    const MiniFittedText cut = MiniTextFit::fit(text, font, 80, 4, 0.5);
    EXPECT_EQ(Fonts::points(cut.font), 6);
    ASSERT_EQ(cut.lines.size(), 4);
    EXPECT_TRUE(cut.lines.back().endsWith(QChar(0x2026)));
    // The ellipsis is part of the line, so the width limit holds with it included.
    EXPECT_LE(QFontMetricsF(cut.font).horizontalAdvance(cut.lines.back()), 80);

    // A box too low for four lines keeps the ones that fit.
    const MiniFittedText low = MiniTextFit::fit(text, font, 80, 4, 0.5, cut.lineHeight * 2.5);
    // The height is 2.5 lines of the 6 pt size, so two whole lines stay and the half line holds
    // none.
    EXPECT_EQ(low.lines.size(), 2);
}
