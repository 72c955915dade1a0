/*
 * Checks how text becomes a keyword term and how it is split into folded tokens, on which the
 * limit on words rests.
 */
#include "model/keywords/KeywordIndexTerms.h"

#include <gtest/gtest.h>

using namespace KeywordIndex;

TEST(KeywordIndexTermsTest, TermsAreCollapsedAndHeldToTheirLimits)
{
    struct Case
    {
        QString text;
        std::optional<QString> term;
    };
    const QString fortyEight = QString(48, u'a');
    // A term may have up to five words and 48 characters; text beyond that is refused, not
    // shortened. Tabs and line breaks count as spaces and collapse, but another control character
    // such as the bell makes the text invalid. Accents and case are kept, since folding belongs to
    // the tokens.
    const Case cases[] = {
        {QStringLiteral("  Blue \t Whale\n"), QStringLiteral("Blue Whale")},
        {QStringLiteral("one two three four five"), QStringLiteral("one two three four five")},
        {QStringLiteral("one two three four five six"), std::nullopt},
        {fortyEight, fortyEight},
        {fortyEight + u'a', std::nullopt},
        {QStringLiteral("?!... --"), std::nullopt},
        {QStringLiteral("bell\u0007"), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral("Crème brûlée"), QStringLiteral("Crème brûlée")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(normalizedTerm(c.text), c.term) << c.text.toStdString();
}

TEST(KeywordIndexTermsTest, TokensFoldAndJoinWordsByApostrophesAndUnderscores)
{
    EXPECT_EQ(tokens(u"Don’t stop_me NOW"), (QStringList{"don't", "stop_me", "now"}));
    // An apostrophe or underscore joins only between word characters; at the edge of a word it is
    // dropped.
    EXPECT_EQ(tokens(u"'quoted' _x_ end. ..."), (QStringList{"quoted", "x", "end"}));
    // Hyphens and full stops separate, so "3.14" gives two tokens.
    EXPECT_EQ(tokens(u"Café-au-lait 3.14"), (QStringList{"cafe", "au", "lait", "3", "14"}));
    // Joiners and full stops alone make no token, so they count toward no limit.
    EXPECT_TRUE(isAcceptableTermText(u"a b c d e ' _ ."));
    EXPECT_FALSE(isAcceptableTermText(u"a b c d e f"));
}
