/*
 * Pins down the small text functions that the Markdown export builds its lines from: escaping,
 * link destinations, numbers, line tests, footnote markers and checklist rows. They are called
 * directly with literal input, so a failure here points at the function and not at a section using
 * it. Footnote numbers are computed once from the note's list and then handed to the marker and
 * checklist functions.
 */
#include "model/export/markdown/MarkdownText.h"
#include "model/inline/InlineChecklistItem.h"
#include "model/inline/InlineFootnote.h"

#include <QtCore/QUuid>
#include <limits>
#include <utility>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(MarkdownText, AttachmentLinksEncodeWhatWouldEndTheDestination)
{
    // Spaces, parentheses and # are encoded, while &, ;, = and @ stay readable. A letter outside
    // ASCII is encoded per UTF-8 byte, so é becomes %C3%A9.
    EXPECT_EQ(markdownAttachmentLink(u"my photo (1).png"_s),
              u"attachments/my%20photo%20%281%29.png");
    EXPECT_EQ(markdownAttachmentLink(u"a&b;c=d@e.txt"_s), u"attachments/a&b;c=d@e.txt");
    EXPECT_EQ(markdownAttachmentLink(u"caf\u00E9 #1.pdf"_s), u"attachments/caf%C3%A9%20%231.pdf");
}

TEST(MarkdownText, NumbersAreWholeWithinAHundredthElseOneDecimal)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // 12.004 and 11.996 both lie within a hundredth of 12. -0.004 must not become "-0", and 1e20
    // and -1e19 do not fit a 64-bit integer, so they cannot pass through one.
    const std::pair<double, const char *> cases[] = {
        {12.004, "12"},   {11.996, "12"},    {12.34, "12.3"},   {0, "0"},
        {-0.004, "0"},    {-2.5, "-2.5"},    {1e20, "100000000000000000000"},
        {-1e19, "-10000000000000000000"},    {infinity, "0"},   {-infinity, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(markdownNumberText(value), QLatin1StringView(text)) << value;
}

TEST(MarkdownText, ValueTextIsOneEscapedLine)
{
    // Each break character becomes its own space, hence two spaces for "\r\n".
    EXPECT_EQ(markdownSingleLine(u"  a\nb\r\nc\u2028d  "), u"a b  c d");
    EXPECT_EQ(markdownBackslashEscaped(u"\\`*_[]<>!#|~& ok"),
              u"\\\\\\`\\*\\_\\[\\]\\<\\>\\!\\#\\|\\~\\& ok");
    EXPECT_EQ(markdownValueText(u" a*b\nc "), u"a\\*b c");
    EXPECT_EQ(markdownAutolink(u"https://x.example/<a>"_s), u"<https://x.example/%3Ca%3E>");
    EXPECT_EQ(markdownMissingLine(u"a_b.mov"_s, u" [Footnote 1]"_s),
              u"- a\\_b.mov *(missing)* [Footnote 1]");
}

TEST(MarkdownText, LineKindsJudgedAsTheBodyNeedsThem)
{
    EXPECT_TRUE(isMarkdownHeadingLine(u"## Notes"));
    EXPECT_FALSE(isMarkdownHeadingLine(u"#tag"));
    EXPECT_FALSE(isMarkdownHeadingLine(u"#"));
    // A no-break space counts as blank, but a string with a line break does not.
    EXPECT_TRUE(isBlankMarkdownLine(u" \t\u00A0"));
    EXPECT_FALSE(isBlankMarkdownLine(u" \n "));
    // U+FDD0 is a Unicode noncharacter, not meant for ordinary text.
    EXPECT_EQ(markdownDividerMarker(), QString(QChar(0xFDD0)));
}

TEST(MarkdownText, ChecklistLinesAndFootnoteMarkersFollowTheNumbering)
{
    const QUuid blank = QUuid::createUuid();
    // Gets number 2 although it is third, because the blank footnote before it takes no number.
    const QUuid second = QUuid::createUuid();
    const QList<InlineFootnote> footnotes{{QUuid::createUuid(), u"First"_s}, {blank, u"   "_s},
                                          {second, u"Line"_s}};
    const MarkdownFootnoteNumbers numbers = markdownFootnoteNumbers(footnotes);
    EXPECT_EQ(markdownFootnoteMarker(second, numbers), u" [Footnote 2]");
    EXPECT_EQ(markdownFootnoteMarker(blank, numbers), u"");
    EXPECT_EQ(markdownFootnoteMarker(std::nullopt, numbers), u"");

    InlineChecklistItem buy = InlineChecklistItem::make(u"Buy"_s);
    // Two levels make four spaces.
    buy.indent = 2;
    InlineChecklistItem done = InlineChecklistItem::make(u" a*b \n"_s);
    done.isChecked = true;
    done.footnoteID = second;
    const InlineChecklistItem empty = InlineChecklistItem::make(u"  "_s);
    EXPECT_EQ(markdownChecklistItemLine(buy, numbers), u"    - [ ] Buy"_s);
    EXPECT_EQ(markdownChecklistItemLine(empty, numbers), std::nullopt);
    EXPECT_EQ(markdownChecklistItemLines({buy, empty, done}, numbers),
              (QStringList{u"    - [ ] Buy"_s, u"- [x] a\\*b [Footnote 2]"_s}));

    InlineChecklistItem counted = InlineChecklistItem::make(u"Run"_s);
    counted.progressEnabled = true;
    EXPECT_EQ(markdownChecklistItemLine(counted, numbers),
              u"- [ ] Run *("_s + counted.progressLabel() + u")*"_s);
}
