/*
 * Checks inline keywords in their two forms: stored records with term, range and date, and id
 * attributes on runs of attributed text. Records are read from JSON, collected from marked text
 * and checked against plain text. The copy and paste tests work on the attributes alone and read
 * the outcome back as ranges. The helpers below build both forms with two fixed ids, so that a
 * kept id can be told from a fresh one.
 */
#include "JsonTestSupport.h"
#include "model/inline/InlineKeyword.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

// Dereferenced unchecked while the program starts, so both texts have to be well-formed ids.
const QUuid whale = *Identifier::parse(u"6B1B6F57-8A0C-4D5C-9E55-3A3C2F0C4B10");
const QUuid plan = *Identifier::parse(u"0A1B2C3D-0000-4000-8000-00000000000F");

// Puts the id on each run as text. Two runs may carry the same id, which is how a split keyword is
// built.
AttributedText marked(const QString &text, const QList<std::pair<TextRange, QUuid>> &runs)
{
    AttributedText attributed(text);
    for (const auto &[range, id] : runs)
        attributed.setAttribute(TextAttribute::Keyword, Identifier::text(id), range.location,
                                range.length);
    return attributed;
}

// The fixed date differs from the times the tests pass in, so a kept creation date can be told
// from a new one.
InlineKeyword keyword(const QUuid &id, const QString &term, qint64 location, qint64 length)
{
    return InlineKeyword{id, term, location, length, Date(1000)};
}

} // namespace

TEST(InlineKeywordTest, ReadingNeedsAnIdAndATermAndMendsTheRest)
{
    EXPECT_FALSE(Json<InlineKeyword>::read(jsonValue(R"({"term": "Whale"})")));
    EXPECT_FALSE(Json<InlineKeyword>::read(
        jsonValue(R"({"id": "6B1B6F57-8A0C-4D5C-9E55-3A3C2F0C4B10", "term": 7})")));
    EXPECT_FALSE(Json<InlineKeyword>::read(jsonValue(R"({"id": "not an id", "term": "Whale"})")));

    // Taken before decoding, so that it is a lower bound for the date filled in there.
    const Date before = Date::now();
    const auto mended = decoded<InlineKeyword>(
        R"({"id": "6b1b6f57-8a0c-4d5c-9e55-3a3c2f0c4b10", "term": "Whale", "location": -5,
            "length": "long"})");
    EXPECT_EQ(mended.id, whale);
    EXPECT_EQ(mended.location, 0);
    EXPECT_EQ(mended.length, 0);
    EXPECT_GE(mended.createdAt, before) << "a missing date is the time of reading";

    const InlineKeyword stored = keyword(whale, QStringLiteral("Blue Whale"), 4, 10);
    EXPECT_EQ(decoded<InlineKeyword>(Json<InlineKeyword>::write(stored)), stored);
}

TEST(InlineKeywordTest, APillSplitByATypedCharacterIsOneKeywordOverItsWholeSpan)
{
    // "Blue Whale" with an unmarked "x" typed into it, and a second keyword before it.
    const AttributedText text = marked(QStringLiteral("Plan: Blue xWhale now"),
                                       {{{0, 4}, plan}, {{6, 5}, whale}, {{12, 5}, whale}});
    // The runs 6 to 11 and 12 to 17 share an id, so they give one range from 6 with length 11, the
    // unmarked "x" at 11 included.
    EXPECT_EQ(InlineKeyword::ranges(text),
              (QList<InlineKeywordRange>{{plan, {0, 4}}, {whale, {6, 11}}}));

    const Date now(5000);
    // The stored record is found by id and supplies only its date: term and length come from the
    // text as it is now. "Plan" has no stored record and gets the time passed in.
    const QList<InlineKeyword> existing{keyword(whale, QStringLiteral("Blue Whale"), 6, 10)};
    const QList<InlineKeyword> collected = InlineKeyword::collect(text, existing, now);
    ASSERT_EQ(collected.size(), 2);
    EXPECT_EQ(collected[0], (InlineKeyword{plan, QStringLiteral("Plan"), 0, 4, now}));
    EXPECT_EQ(collected[1],
              (InlineKeyword{whale, QStringLiteral("Blue xWhale"), 6, 11, Date(1000)}))
        << "one record, with its first creation date";
}

TEST(InlineKeywordTest, OnlyStoredKeywordsThatStillFitTheirTextAreValid)
{
    const QString text = QStringLiteral("The WHÂLE and the Whole story");
    struct Case
    {
        const char *why;
        InlineKeyword keyword;
        bool valid;
    };
    // The text is 29 units long, so "story" at 24 fits with length 5 but not 6. The largest
    // location is there because adding even a length of 1 to it would overflow. The last range
    // does cover a space, but a blank term is refused.
    const Case cases[] = {
        {"case and accents differ", keyword(whale, QStringLiteral("whale"), 4, 5), true},
        {"the text changed", keyword(whale, QStringLiteral("Whale"), 18, 5), false},
        {"empty", keyword(whale, QStringLiteral("Whale"), 4, 0), false},
        {"past the end", keyword(whale, QStringLiteral("story"), 24, 6), false},
        {"far past the end",
         keyword(whale, QStringLiteral("x"), std::numeric_limits<qint64>::max(), 1), false},
        {"no term", keyword(whale, QStringLiteral("  "), 3, 1), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(InlineKeyword::validKeywords({c.keyword}, text).size(), c.valid ? 1 : 0) << c.why;

    // The earlier of two clashing keywords wins.
    const InlineKeyword first = keyword(whale, QStringLiteral("WHÂLE and"), 4, 9);
    // "and" at 10 lies inside the first keyword, which runs from 4 to 13. The next one has free
    // text but an id already in use. The last shares its id with the refused "and" and is still
    // kept, so a refused keyword must not reserve its id.
    const InlineKeyword overlapping = keyword(plan, QStringLiteral("and"), 10, 3);
    const InlineKeyword sameID = keyword(whale, QStringLiteral("story"), 24, 5);
    const InlineKeyword separate = keyword(plan, QStringLiteral("Whole"), 18, 5);
    EXPECT_EQ(InlineKeyword::validKeywords({first, overlapping, sameID, separate}, text),
              (QList<InlineKeyword>{first, separate}));
}

TEST(InlineKeywordTest, ACopyKeepsWholeKeywordsAndAPasteGivesThemFreshIDs)
{
    const AttributedText note =
        marked(QStringLiteral("Blue Whale and Plan B"), {{{0, 10}, whale}, {{15, 6}, plan}});
    // "Whale and Plan B": the whale pill only in part, the plan pill whole.
    const TextRange copied{5, 16};
    // The copy still carries the id on "Whale" and cannot tell by itself that the pill was cut.
    // That is why the next call also gets the copied range and the whole note.
    AttributedText copy = note.mid(copied.location, copied.length);
    InlineKeyword::dropPartialKeywords(copy, copied, note);
    // The plan pill moves from 15 to 10, as the copy starts at 5.
    EXPECT_EQ(InlineKeyword::ranges(copy), (QList<InlineKeywordRange>{{plan, {10, 6}}}));

    // Two pieces of one keyword share their fresh id; another keyword gets its own.
    AttributedText pasted = marked(QStringLiteral("Blue x Whale Plan"),
                                   {{{0, 4}, whale}, {{7, 5}, whale}, {{13, 4}, plan}});
    InlineKeyword::freshIDsForPaste(pasted);
    const QList<InlineKeywordRange> ranges = InlineKeyword::ranges(pasted);
    // Two ranges rather than three show that both whale pieces received the same new id.
    ASSERT_EQ(ranges.size(), 2);
    EXPECT_EQ(ranges[0].range, (TextRange{0, 12}));
    EXPECT_NE(ranges[0].id, whale);
    EXPECT_NE(ranges[1].id, plan);
    EXPECT_NE(ranges[0].id, ranges[1].id);
}
