/*
 * Tests how styled text becomes inline Markdown: escaping, marks around styled runs, headings and
 * the splitting into lines. A run's attributes are first reduced to a style, neighbouring runs of
 * equal style are merged, and the marks are then put around the visible core of each piece. List
 * markers and object characters stay outside the marks, because later steps look for them in the
 * body.
 */
#include "model/export/markdown/MarkdownInline.h"
#include "model/richtext/AttributedText.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString nbsp2 = QString(2, QChar(0x00A0));

TextAttributes attributes(std::initializer_list<std::pair<TextAttribute, AttributeValue>> values)
{
    TextAttributes result;
    for (const auto &[key, value] : values)
        result.set(key, value);
    return result;
}

const TextAttributes bold = attributes({{TextAttribute::FontWeight, qint64(700)}});
const TextAttributes heading1 = attributes({{TextAttribute::HeadingLevel, qint64(1)}});

MarkdownRunStyle style(bool isBold, bool italic = false)
{
    MarkdownRunStyle s;
    s.bold = isBold;
    s.italic = italic;
    return s;
}

} // namespace

TEST(MarkdownInline, UnstyledLinesKeepIndentationAndListMarkersVisible)
{
    // Each case holds the text, whether it starts a line, and the expected Markdown. Two leading
    // spaces become no-break spaces, after which "#" can't start a heading and needs no escape;
    // after one plain space it still could. A tab becomes four no-break spaces, except before a
    // bullet, where it carries the nesting.
    const std::tuple<QString, bool, QString> cases[] = {
        {u"# Title"_s, true, u"\\# Title"_s},
        {u"  # x"_s, true, nbsp2 + u"# x"},
        {u" # x"_s, true, u" \\# x"_s},
        {u"\tx"_s, true, QString(4, QChar(0x00A0)) + u"x"},
        {u"\u2022 # x"_s, true, u"\u2022 \\# x"_s},
        {u"\t\u2022 a*b"_s, true, u"\t\u2022 a\\*b"_s},
        // Without a line start (table cells) only inline escapes apply.
        {u"# x"_s, false, u"# x"_s},
    };
    for (const auto &[text, atLineStart, markdown] : cases)
        EXPECT_EQ(markdownEscapedText(text, atLineStart, true), markdown) << text.toStdString();
    // With the last argument false the "#" behind the bullet stays unescaped.
    EXPECT_EQ(markdownEscapedText(u"\u2022 # x", true, false), u"\u2022 # x");
}

TEST(MarkdownInline, StyledRunsWrapTheirCoreOnly)
{
    MarkdownRunStyle underlinedLink;
    underlinedLink.bold = true;
    underlinedLink.underline = true;
    underlinedLink.link = u"d"_s;
    MarkdownRunStyle underlined;
    underlined.underline = true;
    MarkdownRunStyle linked;
    linked.link = u"a<b>"_s;
    MarkdownRunStyle highlighted;
    highlighted.highlight = true;
    highlighted.strikethrough = true;

    EXPECT_EQ(markdownStyledRun(u"text", style(true, true), false), u"***text***");
    // The nesting is fixed: the link outside, then the underline, with the bold marks closest to
    // the text.
    EXPECT_EQ(markdownStyledRun(u"text", underlinedLink, false), u"[<u>**text**</u>](<d>)");
    // Markdown does not read "**" followed by a space as the start of bold, so edge spaces move
    // outside the marks.
    EXPECT_EQ(markdownStyledRun(u"  bold  ", style(true), false), u"  **bold**  ");
    EXPECT_EQ(markdownStyledRun(u"   ", style(true), false), u"   ");
    EXPECT_EQ(markdownStyledRun(u"a*b", style(true), false), u"**a\\*b**");
    // Inside an HTML tag "<" is written as an entity, so the text can't open a tag of its own.
    EXPECT_EQ(markdownStyledRun(u"a<b", underlined, false), u"<u>a&lt;b</u>");
    // Brackets are escaped in the label, and angle brackets are encoded in the target, which is
    // itself enclosed in them.
    EXPECT_EQ(markdownStyledRun(u"[x]", linked, false), u"[\\[x\\]](<a%3Cb%3E>)");
    EXPECT_EQ(markdownStyledRun(u"a`b", highlighted, false), u"<mark>~~a\\`b~~</mark>");
    EXPECT_EQ(markdownStyledRun(u"\u2022 item", style(true), false), u"\u2022 **item**");
    // A run that is only a list marker has no core left to wrap.
    EXPECT_EQ(markdownStyledRun(u"\u2022 ", style(true), true), u"\u2022 ");
    EXPECT_EQ(markdownStyledRun(u"1. item", style(true), true), u"1. **item**");
    // "1. " counts as a list marker only at the start of a line; the bullet above is recognised in
    // both cases.
    EXPECT_EQ(markdownStyledRun(u"1. item", style(true), false), u"**1. item**");
    EXPECT_EQ(markdownStyledRun(u"  x", style(true), true), nbsp2 + u"**x**");
    EXPECT_EQ(markdownStyledRun(u"", style(true), true), u"");
}

TEST(MarkdownInline, RunStyleReadsWeightBackgroundAlphaAndLinks)
{
    const MarkdownRunStyle semibold(attributes({{TextAttribute::FontWeight, qint64(600)}}), false);
    // The limit for bold lies above 500 and no higher than 600.
    EXPECT_TRUE(semibold.bold);
    EXPECT_FALSE(MarkdownRunStyle(attributes({{TextAttribute::FontWeight, qint64(500)}}), false)
                     .bold);
    // The second argument marks a heading line, where bold is left out.
    EXPECT_FALSE(MarkdownRunStyle(bold, true).bold);
    EXPECT_TRUE(MarkdownRunStyle(attributes({{TextAttribute::BackgroundColor, Rgb{1, 1, 0, 0.5}}}),
                                 false)
                    .highlight);
    // An almost transparent background is no highlight.
    EXPECT_FALSE(MarkdownRunStyle(
                     attributes({{TextAttribute::BackgroundColor, Rgb{1, 1, 0, 0.005}}}), false)
                     .highlight);
    const MarkdownRunStyle all(
        attributes({{TextAttribute::Italic, true},
                    {TextAttribute::UnderlineStyle, qint64(UnderlineStyleBits::Single)},
                    {TextAttribute::StrikethroughStyle, qint64(UnderlineStyleBits::Double)},
                    {TextAttribute::Link, u"https://a.example"_s}}),
        false);
    EXPECT_TRUE(all.italic && all.underline && all.strikethrough);
    EXPECT_EQ(all.link, u"https://a.example"_s);
    // An empty link address gives no link at all, rather than a link with an empty target.
    EXPECT_FALSE(MarkdownRunStyle(attributes({{TextAttribute::Link, QString()}}), false).link);
    EXPECT_TRUE(MarkdownRunStyle().isUnstyled());
}

TEST(MarkdownInline, EqualStylesMergeAndLinesCloseTheirMarks)
{
    // The two bold runs differ only in font size, which the style ignores, so "one two" has one
    // pair of marks. The pair closes before the blank line, because emphasis can't reach across
    // paragraphs.
    AttributedText text(u"one ", bold);
    text.append(u"two\n\nthree", attributes({{TextAttribute::FontWeight, qint64(700)},
                                            {TextAttribute::FontSize, 30.0}}));
    text.append(u" plain", {});
    EXPECT_EQ(markdownFromAttributedText(text, std::nullopt),
              u"**one two**\n\n**three** plain");
    EXPECT_EQ(markdownFromAttributedText(AttributedText(), 18.0), u"");

    AttributedText objects(u"# a", {});
    // Object characters split the bold run, so only "b" is wrapped and each U+FFFC can be replaced
    // later.
    objects.append(u"\uFFFCb\uFFFC", bold);
    objects.append(u"\n- c", {});
    EXPECT_EQ(markdownFromAttributedText(objects, std::nullopt),
              u"\\# a\uFFFC**b**\uFFFC\n\\- c");
}

TEST(MarkdownInline, HeadingLinesGetOneMoreSignThanTheirLevel)
{
    // The note's title has the single "#", so level 1 starts at two. A final "#" after a space
    // would be read as a closing sequence and is escaped; the one in "C#" is not.
    EXPECT_EQ(markdownHeadingLine(u"Title #"_s, 1), u"## Title \\#");
    EXPECT_EQ(markdownHeadingLine(u"C#"_s, 1), u"## C#");
    EXPECT_EQ(markdownHeadingLine(u" \u00A0Notes\t"_s, 3), u"#### Notes");
    EXPECT_EQ(markdownHeadingLine(u"  x"_s, std::nullopt), u"  x");

    AttributedText text(u"Big", heading1);
    text.append(u"\nBody ", {});
    text.append(u"bold", bold);
    EXPECT_EQ(markdownFromAttributedText(text, 18.0), u"## Big\nBody **bold**");
    // A size of zero or none turns headings off, and the line is written as ordinary text.
    EXPECT_EQ(markdownFromAttributedText(text, 0.0), u"Big\nBody **bold**");
    EXPECT_EQ(markdownFromAttributedText(text, std::nullopt), u"Big\nBody **bold**");

    // On a heading line bold gives no marks, italic still does.
    AttributedText styled(u"A ", attributes({{TextAttribute::HeadingLevel, qint64(2)},
                                             {TextAttribute::FontWeight, qint64(700)}}));
    styled.append(u"b", attributes({{TextAttribute::HeadingLevel, qint64(2)},
                                    {TextAttribute::Italic, true}}));
    EXPECT_EQ(markdownFromAttributedText(styled, 18.0), u"### A *b*");
}

TEST(MarkdownInline, HeadingLevelNeedsEveryVisibleRunOfTheLine)
{
    const TextAttributes level2 = attributes({{TextAttribute::HeadingLevel, qint64(2)}});
    // The lines built here are "a  b", "xy", "xy", a blank one, a bullet row, "1. n" and one with
    // an object character.
    AttributedText text(u"a", level2);
    text.append(u"  ", {});
    text.append(u"b", level2);
    text.append(u"\n", {});
    text.append(u"x", heading1);
    text.append(u"y", attributes({{TextAttribute::HeadingLevel, qint64(3)}}));
    text.append(u"\n", {});
    text.append(u"x", heading1);
    text.append(u"y\n   \n", {});
    text.append(u"\u2022 b\n", level2);
    text.append(u"1. n\n", level2);
    text.append(u"o\uFFFC", level2);
    // The unstyled spaces in the first line don't count. Levels 1 and 3 together give 3, while an
    // unstyled "y" cancels the heading. Bullet rows and lines with objects get no level, but the
    // "1. n" line keeps its 2.
    const QList<std::optional<int>> expected{2, 3, std::nullopt, std::nullopt, std::nullopt,
                                             2, std::nullopt};
    EXPECT_EQ(markdownLineHeadingLevels(text), expected);
}

TEST(MarkdownInline, LineRangesCountUtf16UnitsAndKeepEmptyLines)
{
    const QList<MarkdownLineRange> empty{{0, 0}};
    EXPECT_EQ(markdownLineRanges(u""), empty);
    // Each pair is start and length. The emoji takes two units, so its line feed is at 2 and the
    // empty line starts at 3. The final line feed opens one more empty line at 6.
    const QList<MarkdownLineRange> lines{{0, 2}, {3, 0}, {4, 1}, {6, 0}};
    EXPECT_EQ(markdownLineRanges(u"\U0001F600\n\nx\n"), lines);
}
