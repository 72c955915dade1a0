/*
 * Tests how blacked-out stretches are found in a text and replaced by block characters for export.
 * The ranges come first; masking and the count of hidden attachments both take them as input, so
 * they must belong to the same text.
 */
#include "model/export/markdown/MarkdownBlackout.h"
#include "model/inline/InlineItemMarkers.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TextAttributes blackout()
{
    TextAttributes attributes;
    attributes.set(TextAttribute::Blackout, qint64(1));
    return attributes;
}

// The alpha decides whether a black background counts as a blackout: 0.8 does, 0.4 does not.
TextAttributes blackBackground(double alpha)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::BackgroundColor, Rgb{0, 0, 0, alpha});
    return attributes;
}

TextAttachment image()
{
    return {AttachmentKind::Image, u"photo.png"_s, QByteArray("png"), std::nullopt};
}

QString blocks(int count)
{
    return QString(count, QChar(0x2588));
}

} // namespace

TEST(MarkdownBlackoutTest, ASentenceBecomesBlocksOfItsLengthKeepingBreaksAndEdgeSpaces)
{
    AttributedText text(u"Plan: "_s);
    // U+1F510 is two UTF-16 units and becomes two blocks.
    text.append(u" meet at\r\nthe 🔐 dock "_s, blackout());
    text.append(u"at noon."_s, {});

    const AttributedText masked = markdownBlackoutMasked(text, markdownBlackoutRanges(text));
    // "meet at" gives 7 blocks, and "the 🔐 dock" gives 3 + 1 + 2 + 1 + 4 = 11.
    const QString expected = u"Plan:  "_s + blocks(7) + u"\r\n"_s + blocks(11) + u" at noon."_s;
    EXPECT_EQ(masked.text(), expected);
    EXPECT_EQ(masked.length(), text.length());
    // The space at index 6 is left out, so the range starts at 7 and covers 7 + 2 + 11 = 20 units,
    // line break included.
    EXPECT_EQ(markdownBlackoutRanges(text), (QList<TextRange>{{7, 20}}));
    // Nothing of the stretch's formatting survives.
    EXPECT_TRUE(masked.attributesAt(7).isEmpty());
    EXPECT_EQ(markdownInlineText(text, markdownBlackoutRanges(text), 18), expected);
}

TEST(MarkdownBlackoutTest, NeighbouringRunsJoinAndABlankStretchStaysText)
{
    AttributedText text;
    text.append(u"ab"_s, blackout());
    text.append(u"cd"_s, blackBackground(0.8));
    text.append(u" x "_s, {});
    text.append(u"  "_s, blackout());
    text.append(u"ef"_s, blackBackground(0.4)); // too faint to be a blackout
    // Two kinds of blackout that touch form one range, while the two blacked-out spaces at index 7
    // give none.
    EXPECT_EQ(markdownBlackoutRanges(text), (QList<TextRange>{{0, 4}}));
    EXPECT_EQ(markdownBlackoutMasked(text, markdownBlackoutRanges(text)).text(), blocks(4) + u" x   ef"_s);
}

TEST(MarkdownBlackoutTest, ObjectsInsideAStretchAreCountedAmongAllObjects)
{
    AttributedText text;
    text.appendAttachment(image(), {});
    text.append(u" secret "_s, blackout());
    text.appendAttachment(image(), blackout());
    text.appendAttachment(InlineItemMarkers::ratingMarker(InlineRating::make()), blackout());
    text.append(u" open "_s, {});
    text.appendAttachment(image(), {});

    // Ordinals count from zero over all attachments: the open image is 0 and the last one 3.
    EXPECT_EQ(blackedOutAttachmentOrdinals(text, markdownBlackoutRanges(text)), (QSet<qsizetype>{1, 2}));
    // Their characters are masked; the others stay for the objects to take their places.
    EXPECT_EQ(markdownBlackoutMasked(text, markdownBlackoutRanges(text)).text(), u"\uFFFC "_s + blocks(9) + u" open \uFFFC"_s);
    EXPECT_TRUE(blackedOutAttachmentOrdinals(AttributedText(), {}).isEmpty());
}
