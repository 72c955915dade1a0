/*
 * Tests where floating dividers fall between the lines of a text and how marker lines are then
 * inserted at those places.
 */
#include "model/export/markdown/MarkdownDividerMarkers.h"
#include "model/objects/FloatingDivider.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QList<FloatingDivider> dividersAt(std::initializer_list<double> ys)
{
    QList<FloatingDivider> dividers;
    for (double y : ys) {
        FloatingDivider divider;
        divider.y = y;
        dividers.append(divider);
    }
    return dividers;
}

} // namespace

TEST(MarkdownDividerMarkersTest, ADividerGoesBeforeTheFirstLineAtLeast22PointsBelowIt)
{
    // "one\ntwo\nthree": lines start at 0, 4 and 8, their tops at 8, 30 and 52.
    const QList<MarkdownTextLine> lines{{0, 8}, {4, 30}, {8, 52}};
    // A line qualifies when its top is at least y + 22: 8 needs 30, 9 needs 31 and so takes the
    // line at 52, 31 needs 53 and falls to the text's end at 13.
    EXPECT_EQ(markdownDividerLocations(lines, dividersAt({8, 9, 31, -40}), 13),
              (QList<qsizetype>{4, 8, 13, 0}));
    EXPECT_EQ(markdownDividerLocations({}, dividersAt({0}), 0), (QList<qsizetype>{0}));
}

TEST(MarkdownDividerMarkersTest, MarkerLinesAreInsertedAsPlainTextAndAtTheEndAfterALineFeed)
{
    TextAttributes bold;
    bold.set(TextAttribute::FontWeight, qint64(700));
    const AttributedText text(u"one\ntwo"_s, bold);
    // Locations may come unsorted and repeated; each one yields a marker.
    const AttributedText marked = insertingMarkdownDividerMarkers(text, {7, 4, 4});
    EXPECT_EQ(marked.text(), u"one\n\uFDD0\n\uFDD0\ntwo\n\uFDD0"_s);
    EXPECT_TRUE(marked.attributesAt(4).isEmpty());
    // Two markers with their line feeds shift "two" from 4 to 8.
    EXPECT_EQ(marked.attributesAt(8), bold);
}
