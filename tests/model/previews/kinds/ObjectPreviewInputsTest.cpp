/*
 * Checks the calculations that turn code text and object positions into preview values. Code is
 * trimmed and then cut by lines and by characters. Positions and widths become shares of the
 * column, with limits that keep odd input usable.
 */
#include "model/previews/kinds/ObjectPreviewInputs.h"

#include <gtest/gtest.h>

using namespace ObjectPreviewInputs;
using Side = StructuredCardPreview::SideTextEdge;

TEST(ObjectPreviewInputsTest, CodeExcerptKeepsEightLinesAndCutsLongOnes)
{
    QStringList twenty;
    for (int i = 1; i <= 20; ++i)
        twenty.append(u"line "_qs + QString::number(i));
    // The blank lines around the code are trimmed before counting, so 20 lines less the 8 kept
    // leaves 12 hidden.
    const CodeExcerpt excerpt = codeExcerpt(u"\n  "_qs + twenty.join(u'\n') + u"\n\n"_qs);
    EXPECT_EQ(excerpt.excerpt, twenty.first(8).join(u'\n'));
    EXPECT_EQ(excerpt.hiddenLineCount, 12);

    // The ellipsis counts towards the limit of 80: 79 letters plus the mark.
    EXPECT_EQ(codeExcerpt(QString(100, u'x')).excerpt, QString(79, u'x') + QChar(0x2026));
    EXPECT_EQ(codeExcerpt(QString(80, u'x')).excerpt, QString(80, u'x'));
    // A cut never splits a character made of two code units.
    const QString faces = QString(78, u'x') + u"\U0001F600\U0001F600\U0001F600"_qs;
    // The input has 81 characters, so 78 letters, one face and the ellipsis make 80, although the
    // face takes two code units.
    EXPECT_EQ(codeExcerpt(faces).excerpt, QString(78, u'x') + u"\U0001F600\u2026"_qs);
    EXPECT_EQ(codeExcerpt(u"  "_qs), (CodeExcerpt{QString(), 0}));
}

TEST(ObjectPreviewInputsTest, GeometryFractionsAndSides)
{
    EXPECT_EQ(NoteGeometry::ofFrameWidth(30).contentWidth, 1);
    EXPECT_EQ(NoteGeometry::ofFrameWidth(0).noteWidth, 1);
    // The frame loses 21 points on both sides, 342 - 42 = 300; a frame of 30 would go negative, so
    // the width stops at 1.
    EXPECT_EQ(NoteGeometry::ofFrameWidth(342).contentWidth, 300);

    const DividerFractions unsized = dividerFractions(std::nullopt, 40.0, 400);
    EXPECT_FALSE(unsized.width);
    // Without a width the given position is ignored and the divider is centred.
    EXPECT_EQ(unsized.centre, 0.5);
    EXPECT_EQ(dividerFractions(100.0, 900.0, 400).centre, 1);
    EXPECT_EQ(dividerFractions(100.0, std::nullopt, 400).centre, 0.5);
    EXPECT_EQ(dividerFractions(100.0, 50.0, 400).width, 0.25);
    // The position is the left edge: (50 + 100 / 2) / 400 = 0.25.
    EXPECT_EQ(dividerFractions(100.0, 50.0, 400).centre, 0.25);

    // Column 300: an object at the left leaves text the right, one at the right the left;
    // one wide in the middle leaves neither 80 points.
    EXPECT_EQ(textSide(21, 100, 300), Side::trailing);
    EXPECT_EQ(textSide(221, 100, 300), Side::leading);
    // Less the 21 point inset the object starts at 25 and ends at 275, leaving 25 points on both
    // sides.
    EXPECT_EQ(textSide(46, 250, 300), std::nullopt);

    // Media may exceed the column by 18 points, so 500 is held to 300 + 18.
    EXPECT_EQ(displayedMediaWidth(500, 300), 318);
    EXPECT_EQ(displayedMediaWidth(200, 300), 200);
}
