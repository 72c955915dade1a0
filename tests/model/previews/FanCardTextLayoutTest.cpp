/*
 * Pins how a card's text is broken into lines, cut back into its parts and searched by height. The
 * part tests join a plan into one attributed line through writtenLine, linking just the text
 * parts, then ask for single parts back; a link in the result shows that it was cut from the line,
 * and a missing link shows the plain fallback. The height test lays out a real QTextDocument and
 * takes its expected values from that layout, so its thresholds follow the font in use.
 */
#include "model/previews/fan/FanFullPreview.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Breaks = FanCardTextLayout::LineBreaks;

TEST(FanCardTextLayoutTest, InsertingLineBreaks)
{
    struct Case
    {
        QString text;
        QList<qsizetype> offsets;
        // The expected offsets are sorted and count in the original text, not in the result:
        // breaks at 3 and 7 are reported as such, although the second line feed ends up at index 8
        // of the new text.
        Breaks broken;
    } cases[] = {
        // Offsets at either end, doubled and past the end: one break.
        {u"abcdefghij"_s, {0, 5, 5, 99}, {u"abcde\nfghij"_s, {5}}},
        {u"abcdefghij"_s, {7, 3}, {u"abc\ndefg\nhij"_s, {3, 7}}},
        // Right after an existing line feed: nothing to add.
        {u"abc\ndef"_s, {4}, {u"abc\ndef"_s, {}}},
        {u"abc\ndef"_s, {-1, 10}, {u"abc\ndef"_s, {}}},
        {QString(), {0}, {QString(), {}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanCardTextLayout::insertingLineBreaks(c.text, c.offsets), c.broken)
            << c.text.toStdString();
}

namespace {

using LinePart = FanInlineReminderLinePlan::Part;

// The link makes attributes visible to the comparisons: plain text with the same letters is not
// equal to this.
AttributedText linked(const QString &text)
{
    TextAttributes attributes;
    attributes.set(TextAttribute::Link, u"https://example.com"_s);
    return AttributedText(text, attributes);
}

// The line's written forms one after another, the text parts linked.
AttributedText writtenLine(const QList<LinePart> &parts)
{
    AttributedText line;
    for (const LinePart &part : parts) {
        if (const auto *text = std::get_if<QString>(&part))
            line.append(linked(*text));
        else if (const auto *reminder = std::get_if<FanInlineReminderPreview>(&part))
            line.append(AttributedText(reminder->displayText));
        else
            line.append(AttributedText(std::get<FanInlineTallyPreview>(part).writtenForm()));
    }
    return line;
}

} // namespace

TEST(FanCardTextLayoutTest, TextPartsComeFromTheAttributedLineWhereItAgrees)
{
    // 4 characters, a tally written in 5, then 7 characters starting at character 9.
    const QList<LinePart> parts{u"Buy "_s, FanInlineTallyPreview{QUuid::createUuid(), 2},
                                u"milk ok"_s};
    const AttributedText line = writtenLine(parts);
    ASSERT_EQ(line.text(), u"Buy \u2212 2 +milk ok"_s);
    // Guards the checks below: if the links were lost while joining, the line would equal its
    // plain text and nothing here would prove that attributes survive the cut.
    ASSERT_NE(line, AttributedText(line.text()));

    EXPECT_EQ(FanCardTextLayout::attributedTextPart(2, parts, line), linked(u"milk ok"_s));
    EXPECT_EQ(FanCardTextLayout::attributedTextPart(0, parts, line), linked(u"Buy "_s));
    // A part that is not text gives an empty result, although its written form takes up characters
    // in the line.
    EXPECT_EQ(FanCardTextLayout::attributedTextPart(1, parts, line), AttributedText());

    // In each case the part falls back to the plan's own text without the link. The last line has
    // the right length and differs just in its capitals, so a matching length is not enough to cut
    // from it.
    struct Case
    {
        const char *what;
        std::optional<AttributedText> paragraph;
    } plainCases[] = {
        {"no attributed line", std::nullopt},
        {"a line shorter than the plan", linked(u"Buy \u2212 2 +milk"_s)},
        {"a line that changed since", linked(u"Buy \u2212 2 +MILK OK"_s)},
    };
    for (const Case &c : plainCases)
        EXPECT_EQ(FanCardTextLayout::attributedTextPart(2, parts, c.paragraph),
                  AttributedText(u"milk ok"_s))
            << c.what;
}

TEST(FanCardTextLayoutTest, TextPartsAreCutByCharactersNotCodeUnits)
{
    // A toned emoji is one character of four code units; a family emoji one of eight.
    const QList<LinePart> parts{u"👍🏽 "_s,
                                FanInlineReminderPreview{QUuid::createUuid(), u"⏰ 9:00"_s, true},
                                u"call 👨‍👩‍👧"_s};
    const AttributedText line = writtenLine(parts);

    // The part starts at character 2 + 6 = 8 but at code unit 5 + 6 = 11. Cutting at code unit 8
    // would begin inside the reminder's written form.
    EXPECT_EQ(FanCardTextLayout::attributedTextPart(2, parts, line),
              linked(u"call 👨‍👩‍👧"_s));
    EXPECT_EQ(FanCardTextLayout::attributedTextPart(1, parts, line), AttributedText());
    // An index one past the last part gives an empty result as well.
    EXPECT_EQ(FanCardTextLayout::attributedTextPart(3, parts, line), AttributedText());
}

TEST(FanCardTextLayoutTest, LineStartAtOrBelowFindsTheFirstLineReachingTheHeight)
{
    QTextDocument document;
    document.setPlainText(u"one two three four five six seven\nsecond\nthird"_s);
    document.setTextWidth(80);
    QAbstractTextDocumentLayout &layout = *document.documentLayout();
    const QTextBlock first = document.firstBlock();
    const QTextBlock second = first.next();
    const double firstTop = layout.blockBoundingRect(first).top();
    const double secondTop = layout.blockBoundingRect(second).top();
    // The width of 80 has to wrap the first paragraph, or there is no second line to take the
    // expected values from.
    ASSERT_GT(first.layout()->lineCount(), 1);
    const QTextLine wrapped = first.layout()->lineAt(1);

    // A line matches once its top plus yOffset has reached the threshold, and the first match
    // wins. Half a unit above the wrapped line's top still gives that line, because the line
    // before it starts higher up.
    struct Case
    {
        double yOffset;
        double threshold;
        // Counts from the start of the document, not of the block: the second block starts at 34,
        // after 33 characters and the separator. textStart() counts within its block and fits here
        // because the first block starts at 0.
        std::optional<qsizetype> start;
    } cases[] = {
        {0, 0, 0},
        {0, firstTop + wrapped.y(), wrapped.textStart()},
        {0, firstTop + wrapped.y() - 0.5, wrapped.textStart()},
        {0, secondTop, second.position()},
        // Shifted down by one block, the first line already reaches the second block's top.
        {secondTop - firstTop, secondTop, 0},
        // Shifted up, only the third block reaches it.
        {-(secondTop + 1), 0, second.next().position()},
        {0, layout.documentSize().height() + 1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanCardTextLayout::lineStartAtOrBelow(document, c.yOffset, c.threshold), c.start)
            << c.yOffset << " " << c.threshold;
}
