/*
 * Checks how a stretch of preview lines becomes the text that is shown. segmentText joins the
 * chosen lines, from attributed lines where they fit, highlights the words of a search and then
 * styles links. The other tests call highlightSearchMatches and linkStyledText directly. The
 * result is a DisplayText: the text, a literal flag for plain lines shown untouched, and marked
 * runs that tell where links are. Ranges in the expectations are UTF-16 units with the end
 * excluded.
 */
#include "model/previews/PreviewSegmentText.h"
#include "model/values/Rgb.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace PreviewSegmentText;

// Helpers as members: test files are compiled together, so free helpers could clash.
class PreviewSegmentTextTest : public ::testing::Test
{
protected:
    using Range = std::pair<qsizetype, qsizetype>; // location, end

    // The highlight colour given to each search; matches use it as it is for the letters and with
    // an alpha of 0.28 behind them.
    const Rgb amber{0.9, 0.6, 0.1, 1};

    static TextAttributes linkTo(const QString &url)
    {
        TextAttributes attributes;
        attributes.set(TextAttribute::Link, url);
        return attributes;
    }

    static TextAttributes bold()
    {
        TextAttributes attributes;
        attributes.set(TextAttribute::FontWeight, qint64(700));
        return attributes;
    }

    // Reads highlights back as the runs that have a background. Neighbouring letters with equal
    // attributes are expected to form one run, so a range here can cover more than one match.
    static QList<Range> highlighted(const AttributedText &text)
    {
        QList<Range> ranges;
        for (const AttributeRun &run : text.runs()) {
            if (run.attributes.contains(TextAttribute::BackgroundColor))
                ranges.append({run.location, run.end()});
        }
        return ranges;
    }

    // The ranges of the link marks, in the order in which they are stored.
    static QList<Range> marked(const DisplayText &display)
    {
        QList<Range> ranges;
        for (const MarkedRun &run : display.markedRuns)
            ranges.append({run.location, run.end()});
        return ranges;
    }
};

TEST_F(PreviewSegmentTextTest, EveryWordInAnyCaseOrAccentIsHighlighted)
{
    const AttributedText text(u"Foo fóo bar"_s);
    // The two blanks in the query must not produce an empty word between "foo" and "bar".
    const AttributedText result = highlightSearchMatches(text, u"foo  bar", amber);

    EXPECT_EQ(result.text(), text.text());
    EXPECT_EQ(highlighted(result), (QList<Range>{{0, 3}, {4, 7}, {8, 11}}));
    const TextAttributes &match = result.attributesAt(4);
    EXPECT_EQ(match.get<Rgb>(TextAttribute::BackgroundColor), amber.withAlpha(0.28));
    EXPECT_EQ(match.get<Rgb>(TextAttribute::ForegroundColor), amber);
    // Index 3 is the blank between two matches; words are highlighted one by one, not the stretch
    // from first to last.
    EXPECT_TRUE(result.attributesAt(3).isEmpty());
}

TEST_F(PreviewSegmentTextTest, QueriesThatHighlightNothing)
{
    // The text is bold so that the comparisons also show that existing attributes come through
    // untouched.
    const AttributedText text(u"foo bar"_s, bold());
    EXPECT_EQ(highlightSearchMatches(text, u"   ", amber), text);
    EXPECT_EQ(highlightSearchMatches(text, u"baz", amber), text);
    EXPECT_EQ(highlightSearchMatches(AttributedText(), u"foo", amber), AttributedText());
    // A word that folds to nothing (a lone mark) matches nothing rather than everything.
    EXPECT_EQ(highlightSearchMatches(text, u"\u0301", amber), text);

    // Spaces only are still a query: the plain lines become attributed text, unhighlighted.
    const DisplayText shown = segmentText({u"foo"_s}, std::nullopt, 0, 1, u"  ", amber);
    // The literal flag depends on the query being empty, not on whether something was found.
    EXPECT_FALSE(shown.literal);
    EXPECT_EQ(shown.text, AttributedText(u"foo"_s));
}

TEST_F(PreviewSegmentTextTest, OverlappingMatchesOfLaterWordsAreColouredAlike)
{
    const AttributedText result =
        highlightSearchMatches(AttributedText(u"foobar foo"_s), u"foo oba", amber);
    // "foo" covers 0 to 3 and "oba" 2 to 5. The shared letter at 2 gets the same colours as the
    // rest, so the two matches read as one range.
    EXPECT_EQ(highlighted(result), (QList<Range>{{0, 5}, {7, 10}}));
}

// Folding changes lengths; every highlight covers whole characters of the original text.
TEST_F(PreviewSegmentTextTest, MatchesMapBackToWholeCharacters)
{
    // A hit on part of a folded character covers all of that character. "Straße" folds to
    // "strasse", yet the range is 0 to 6 in the original; the ligature at 4 folds to "st" and is
    // highlighted whole as 4 to 5.
    const struct
    {
        QString text;
        QString query;
        // Counted in units of the unfolded text. In the emoji case "y" is at 3, since the emoji
        // takes up 1 to 3, and a combining accent belongs to the letter before it.
        QList<Range> expected;
    } cases[] = {
        {u"Straße!"_s, u"STRA\u1E9EE"_s, {{0, 6}}},
        {u"Stra\uFB06e"_s, u"st"_s, {{0, 2}, {4, 5}}},
        {u"\uFB01le \uFB01"_s, u"file"_s, {{0, 3}}},
        {u"a\uFB03"_s, u"f"_s, {{1, 2}}},
        {u"cafe\u0301 cafe"_s, u"café"_s, {{0, 5}, {6, 10}}},
        {u"e\u0301e\u0301x"_s, u"ee"_s, {{0, 4}}},
        {u"x\U0001F600y"_s, u"y"_s, {{3, 4}}},
        // Plain ASCII, where a "\r\n" pair is one character.
        {u"WORDS a\r\nwords"_s, u"Words"_s, {{0, 5}, {9, 14}}},
        {u"ab\r\nab\rab"_s, u"b"_s, {{1, 2}, {5, 6}, {8, 9}}},
    };
    for (const auto &c : cases) {
        const AttributedText result =
            highlightSearchMatches(AttributedText(c.text), c.query, amber);
        EXPECT_EQ(highlighted(result), c.expected) << c.text.toStdString();
        // Folding serves the search alone; the shown text must keep its own spelling.
        EXPECT_EQ(result.text(), c.text);
    }
}

TEST_F(PreviewSegmentTextTest, PlainLinesWithoutQueryAreShownLiterally)
{
    // Two lines look like Markdown, to prove that plain lines are not interpreted.
    const QStringList lines{u"zero"_s, u"[x](y)"_s, u"**two**"_s, u"three"_s};
    // The range 1 to 3 leaves out its end, so it takes the lines at 1 and 2.
    const DisplayText shown = segmentText(lines, std::nullopt, 1, 3, u"", amber);
    EXPECT_TRUE(shown.literal);
    EXPECT_EQ(shown.text, AttributedText(u"[x](y)\n**two**"_s));
    EXPECT_TRUE(shown.markedRuns.isEmpty());

    // Attributed lines that do not match the lines one for one are not used.
    const QList<AttributedText> tooFew{AttributedText(u"zero"_s, linkTo(u"https://a"_s))};
    // One attributed line against four plain ones: the whole attributed list is ignored, link
    // included, and the result equals the plain one.
    EXPECT_EQ(segmentText(lines, tooFew, 1, 3, u"", amber), shown);
    // A range past the lines is cut to them.
    EXPECT_EQ(segmentText(lines, std::nullopt, 3, 9, u"", amber).text, AttributedText(u"three"_s));
    // A start past the lines and after the end gives an empty text, not a failure.
    EXPECT_TRUE(segmentText(lines, std::nullopt, 5, 2, u"", amber).text.isEmpty());

    const DisplayText searched = segmentText(lines, std::nullopt, 1, 4, u"THREE", amber);
    EXPECT_FALSE(searched.literal);
    // "[x](y)" with its line break takes 7 units and "**two**" with its own takes 8, so "three"
    // starts at 15.
    EXPECT_EQ(highlighted(searched.text), (QList<Range>{{15, 20}}));
}

TEST_F(PreviewSegmentTextTest, AttributedLinesJoinWithTheirAttributes)
{
    AttributedText linked(u"see "_s);
    linked.append(u"site"_s, linkTo(u"https://example.org"_s));
    const QStringList lines{u"skip"_s, u"Bold"_s, u"see site"_s};
    const QList<AttributedText> attributed{AttributedText(u"skip"_s, bold()),
                                           AttributedText(u"Bold"_s, bold()), linked};

    const DisplayText shown = segmentText(lines, attributed, 1, 3, u"", amber);
    EXPECT_FALSE(shown.literal);
    EXPECT_EQ(shown.text.text(), u"Bold\nsee site"_s);
    EXPECT_EQ(shown.text.attributesAt(0), bold());
    // Index 4 is the line break put in between the lines; it must not inherit the bold of the line
    // before.
    EXPECT_TRUE(shown.text.attributesAt(4).isEmpty());
    EXPECT_EQ(shown.text.attributesAt(9).get<QString>(TextAttribute::Link),
              u"https://example.org"_s);
    // "Bold" and its break take 5 units and "see " 4 more, so the link starts at 9.
    EXPECT_EQ(marked(shown), (QList<Range>{{9, 13}}));

    // A search highlights inside the attributed lines, then links are styled over it.
    const DisplayText searched = segmentText(lines, attributed, 1, 3, u"bold sit", amber);
    EXPECT_EQ(highlighted(searched.text), (QList<Range>{{0, 4}, {9, 12}}));
    // Highlighting adds its colours to a run and leaves the weight in place.
    EXPECT_EQ(searched.text.attributesAt(0).get<qint64>(TextAttribute::FontWeight), 700);
    // The match "sit" ends inside "site", which splits the link into two runs with different
    // colours. Both parts must be marked, or the last letter would no longer belong to the link.
    EXPECT_EQ(marked(searched), (QList<Range>{{9, 12}, {12, 13}}));
}

TEST_F(PreviewSegmentTextTest, LinksAreUnderlinedInTheTextColourAndMarked)
{
    // This link brings colours of its own, to tell which of them survive the styling.
    TextAttributes coloured = linkTo(u"https://b"_s);
    coloured.set(TextAttribute::UnderlineColor, Rgb{1, 0, 0, 1});
    coloured.set(TextAttribute::ForegroundColor, Rgb{0, 0, 1, 1});
    AttributedText text(u"a "_s);
    text.append(u"one"_s, linkTo(u"https://a"_s));
    text.append(u" "_s, {});
    text.append(u"two"_s, coloured);

    EXPECT_TRUE(attributedTextHasLinks(text));
    const DisplayText styled = linkStyledText(text);
    EXPECT_EQ(styled.text.text(), text.text());
    EXPECT_EQ(marked(styled), (QList<Range>{{2, 5}, {6, 9}}));
    EXPECT_EQ(styled.hyperlinkAt(2), FanHyperlinkAttribute{});
    // "one" covers 2 to 5, so 5 is the blank after it and already outside the link.
    EXPECT_EQ(styled.hyperlinkAt(5), std::nullopt);
    // Marks that compare equal must also hash equal.
    EXPECT_EQ(qHash(FanHyperlinkAttribute{}), qHash(styled.markedRuns.at(1).mark));

    const TextAttributes &two = styled.text.attributesAt(6);
    EXPECT_EQ(two.get<QString>(TextAttribute::Link), u"https://b"_s);
    EXPECT_EQ(two.get<qint64>(TextAttribute::UnderlineStyle), UnderlineStyleBits::Single);
    // Without a colour of its own the underline follows the text colour, here the blue that the
    // link keeps. The red set above must be gone.
    EXPECT_FALSE(two.contains(TextAttribute::UnderlineColor));
    EXPECT_EQ(two.get<Rgb>(TextAttribute::ForegroundColor), (Rgb{0, 0, 1, 1}));
    EXPECT_TRUE(styled.text.attributesAt(0).isEmpty());

    // Without links the text is shown as it is, attributes applied, nothing marked.
    const AttributedText plain(u"plain"_s, bold());
    EXPECT_FALSE(attributedTextHasLinks(plain));
    EXPECT_FALSE(attributedTextHasLinks(std::nullopt));
    // Text that arrives attributed is not literal, even when it holds no link.
    EXPECT_EQ(linkStyledText(plain), (DisplayText{plain, false, {}}));
}
