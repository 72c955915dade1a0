/*
 * Holds the static text functions of KeywordIndex to tables of literal cases: cutting tokens,
 * tidying a term, deriving its ID, splitting paragraphs, finding a typed marker and ordering
 * strings. No index is built and the tests share no state, so a row can be added without touching
 * the others. A failing row prints its own input.
 */
#include "model/keywords/KeywordIndex.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A stop, apostrophe or underscore stays when it joins two word characters and is dropped at an
// edge: "3.14." gives "3.14", while the doubled stop in "a..b" splits it. A hyphen splits, and a
// lone + or # is a token of its own.
TEST(KeywordTextRulesTest, TokensKeepJoinedWordsWholeAndFoldThem)
{
    struct Case
    {
        QString text;
        QStringList tokens;
    };
    const Case cases[] = {
        {u"A+ #tag 1.5 don’t snake_case end."_s,
         {"a+", "#tag", "1.5", "don't", "snake_case", "end"}},
        {u"a..b well-known + #"_s, {"a", "b", "well", "known", "+", "#"}},
        {u"'quoted' _x_ ... 3.14."_s, {"quoted", "x", "3.14"}},
        {u"CAFÉ Cre\u0300me"_s, {"cafe", "creme"}},
        {u"zwei\u00A0Wörter\tand\u2028more"_s, {"zwei", "worter", "and", "more"}},
        {u"𝑥1 日本語 Ⅻ"_s, {"𝑥1", "日本語", "ⅻ"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeywordIndex::tokens(c.text), c.tokens) << c.text.toStdString();
    EXPECT_EQ(KeywordIndex::tokens(u"it’s Bob’s"), KeywordIndex::tokens(u"it's Bob's"));
}

// 48 characters pass and 49 fail, so 48 accented letters pass although they fill 96 units. Five
// tokens pass and six fail, counted after splitting at hyphens. Hidden and control characters
// reject the term instead of being stripped. Case and accents survive here; keywordID is what
// folds them.
TEST(KeywordTextRulesTest, TermsAreCollapsedAndHeldToTheirLimits)
{
    // One character, two units: the limit counts characters.
    const QString e = u"e\u0301"_s;
    struct Case
    {
        QString text;
        std::optional<QString> term;
    };
    const Case cases[] = {
        {u"  Blue \t Whale\n"_s, u"Blue Whale"_s},
        {e.repeated(48), e.repeated(48)},
        {e.repeated(49), std::nullopt},
        {QString(49, u'a'), std::nullopt},
        {u"one two three four five"_s, u"one two three four five"_s},
        {u"one two three four five six"_s, std::nullopt},
        {u"a-b-c-d-e-f"_s, std::nullopt}, // six tokens in one word
        {u"zero\u200Dwidth"_s, std::nullopt},
        {u"soft\u00ADhyphen"_s, std::nullopt},
        {u"bell\u0007"_s, std::nullopt},
        {u"?!... --"_s, std::nullopt},
        {u" \n\u2029 "_s, std::nullopt},
        {u"7"_s, u"7"_s},
        {u"C++"_s, u"C++"_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeywordIndex::normalizedTerm(c.text), c.term) << c.text.toStdString();
}

TEST(KeywordTextRulesTest, TermsDifferingInCaseAccentsOrSpacingShareAnID)
{
    const QString id = KeywordIndex::keywordID(u"Café Noir");
    EXPECT_EQ(id, u"cafe noir"_s);
    for (const QString &term :
         {u"cafe noir"_s, u"CAFÉ\u00A0\u00A0NOIR"_s, u"\tCafe\u0301\nNoir "_s})
        EXPECT_EQ(KeywordIndex::keywordID(term), id) << term.toStdString();
    // Folding does no stemming, so a plural is a keyword of its own.
    EXPECT_NE(KeywordIndex::keywordID(u"cafe"), KeywordIndex::keywordID(u"cafes"));
}

TEST(KeywordTextRulesTest, ParagraphsAreTheNonBlankLinesAndIndexThem)
{
    // "first" starts at offset 4, "second" at 14 and "third" at 24. The size is 29, so offset 29
    // still counts as the last line and 30 is outside.
    const QString body = u"  \t\nfirst  \n\n second\r\n\u00A0\nthird"_s;
    EXPECT_EQ(KeywordIndex::paragraphs(body), (QStringList{"first", "second", "third"}));
    EXPECT_TRUE(KeywordIndex::paragraphs(u"\n \n\t\n").isEmpty());

    struct Case
    {
        qsizetype location;
        std::optional<qsizetype> index;
    };
    const Case cases[] = {
        {0, std::nullopt}, // a blank line
        {qsizetype(body.indexOf(u"first")), 0},
        {qsizetype(body.indexOf(u"second")), 1},
        {qsizetype(body.indexOf(u"\u00A0")), std::nullopt},
        {qsizetype(body.indexOf(u"third")), 2},
        {body.size(), 2}, // the end belongs to the last line
        {body.size() + 1, std::nullopt},
        {-1, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeywordIndex::paragraphIndex(c.location, body), c.index) << c.location;
    EXPECT_EQ(KeywordIndex::paragraphIndex(0, u""), std::nullopt);
    EXPECT_TRUE(KeywordIndex::paragraphIndexes({}, body).isEmpty());

    // A quit stops the walk: nothing more is cut, and no offset is placed.
    std::stop_source quit;
    quit.request_stop();
    EXPECT_TRUE(KeywordIndex::paragraphs(body, quit.get_token()).isEmpty());
    // The answer keeps an entry for the offset asked about even after a quit; just its value is
    // missing.
    EXPECT_EQ(
        KeywordIndex::paragraphIndexes({qsizetype(body.indexOf(u"third"))}, body, quit.get_token()),
        QList<std::optional<qsizetype>>{std::nullopt});
}

// The range is start and length in UTF-16 units and takes in both marks, while the term leaves
// them out. In "(!🐋 whale!" the term is 2 + 1 + 5 = 8 units, so the range is 10 long from offset
// 1. In each accepted row the closing mark ends the line.
TEST(KeywordTextRulesTest, AKeywordTypedBetweenMarksIsRecognised)
{
    struct Case
    {
        QString line;
        std::optional<KeywordIndex::TypedMarker> marker;
    };
    const Case cases[] = {
        {u"see !Blue Whale!"_s, KeywordIndex::TypedMarker{{4, 12}, u"Blue Whale"_s}},
        {u"!x!"_s, KeywordIndex::TypedMarker{{0, 3}, u"x"_s}},
        {u"«!tag!"_s, KeywordIndex::TypedMarker{{1, 5}, u"tag"_s}},
        {u"(!🐋 whale!"_s, KeywordIndex::TypedMarker{{1, 10}, u"🐋 whale"_s}},
        {u"see !Blue Whale"_s, std::nullopt}, // not closed
        {u"wow!tag!"_s, std::nullopt},        // opening glued to a word
        {u"!a wow!tag!"_s, std::nullopt},     // no looking past the first mark
        {u"! spaced!"_s, std::nullopt},
        {u"!spaced !"_s, std::nullopt},
        {u"!!"_s, std::nullopt},
        {u"!?!"_s, std::nullopt},
        {u"!" + QString(50, u'a') + u"!", std::nullopt}, // beyond the scan
        {u"!a\nb!"_s, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KeywordIndex::typedKeywordMarker(c.line), c.marker) << c.line.toStdString();
}

// "B" precedes "a" because 66 is below 97: no case folding or locale takes part. The whale's first
// UTF-16 unit, D83D, is below FF21, so comparing units would reverse that pair.
TEST(KeywordTextRulesTest, StringOrderIsByScalarOfCanonicalForms)
{
    EXPECT_TRUE(KeywordIndex::precedesInStringOrder(u"a", u"b"));
    EXPECT_TRUE(KeywordIndex::precedesInStringOrder(u"B", u"a"));
    EXPECT_TRUE(KeywordIndex::precedesInStringOrder(u"ab", u"abc"));
    // U+FF21 sorts before U+1F40B by scalar, after it by UTF-16 unit.
    EXPECT_TRUE(KeywordIndex::precedesInStringOrder(u"\uFF21", u"🐋"));
    EXPECT_FALSE(KeywordIndex::precedesInStringOrder(u"🐋", u"\uFF21"));
    // Canonically equal strings are neither before nor after each other.
    EXPECT_FALSE(KeywordIndex::precedesInStringOrder(u"e\u0301", u"\u00E9"));
    EXPECT_FALSE(KeywordIndex::precedesInStringOrder(u"\u00E9", u"e\u0301"));
}

} // namespace
