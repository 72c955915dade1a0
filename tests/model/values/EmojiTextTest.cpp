/*
 * Checks emoji detection and the folding used for text search. Three predicates each recognise one
 * sign of an emoji, isEmojiCharacter accepts a character that shows at least one of them, and
 * firstEmoji returns the first such character of a text as a whole. The folding tests compare and
 * search text without regard to case and accents, and in the standard search also to character
 * width.
 */
#include "model/values/text/EmojiText.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

TEST(EmojiTextTest, PredicatesOnSingleCharacters)
{
    struct Case
    {
        QString text;
        bool presentation, keycapOrSelector, pictographic;
    };
    // The three signs are independent. The digit 1 shows none by itself, but with a variation
    // selector and keycap mark it counts through the second. The heart needs its selector to
    // count, whereas U+1F336 counts as pictographic although it lacks emoji presentation.
    const Case cases[] = {
        {QString(), false, false, false},
        {QStringLiteral("\U0001F642"), true, false, true},
        {QStringLiteral("1\uFE0F\u20E3"), false, true, false},
        {QStringLiteral("1"), false, false, false},
        {QStringLiteral("#"), false, false, false},
        // Heavy black heart has Emoji but lies below U+1F000 and shows as text by default.
        {QStringLiteral("\u2764"), false, false, false},
        {QStringLiteral("\u2764\uFE0F"), false, true, false},
        {QStringLiteral("\U0001F336"), false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(EmojiText::hasEmojiPresentationScalar(c.text), c.presentation);
        EXPECT_EQ(EmojiText::hasKeycapOrVariationSelector16(c.text), c.keycapOrSelector);
        EXPECT_EQ(EmojiText::hasPictographicEmojiScalar(c.text), c.pictographic);
        // The combined answer has to equal the OR of the three columns, so no separate expectation
        // is listed.
        EXPECT_EQ(EmojiText::isEmojiCharacter(c.text),
                  c.presentation || c.keycapOrSelector || c.pictographic);
    }
}

TEST(EmojiTextTest, FirstEmojiKeepsWholeCharacters)
{
    // These samples are several code points each but one displayed character: people linked by
    // joiners, a hand with a skin tone, a flag of two regional letters and a digit with its
    // keycap. Returning only the first code point would break them.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD");
    const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
    const QString keycap = QStringLiteral("1\uFE0F\u20E3");
    for (const QString &emoji : {QStringLiteral("\U0001F642"), thumbsUp, flag, family, keycap})
        EXPECT_EQ(EmojiText::firstEmoji(u"ab " + emoji + u" cd"), emoji);
    EXPECT_EQ(EmojiText::firstEmoji(QStringLiteral("\U0001F642\U0001F389")),
              QStringLiteral("\U0001F642"));
    // Neither the plain heart, the sign nor the digit qualifies without a selector, so the search
    // ends empty.
    EXPECT_EQ(EmojiText::firstEmoji(QStringLiteral("\u2764 # 1")), std::nullopt);
    EXPECT_EQ(EmojiText::firstEmoji(QStringLiteral("1")), std::nullopt);
    EXPECT_EQ(EmojiText::firstEmoji(QStringLiteral("\u2764\uFE0F")), QStringLiteral("\u2764\uFE0F"));
    EXPECT_EQ(EmojiText::firstEmoji(QString()), std::nullopt);
}

TEST(EmojiTextTest, FirstEmojiLooksAtSixtyFourCharacters)
{
    const QString emoji = QStringLiteral("\U0001F389");
    // After 63 letters the emoji is the 64th character and is still found; one more letter puts it
    // out of reach.
    EXPECT_EQ(EmojiText::firstEmoji(QString(63, u'a') + emoji), emoji);
    EXPECT_EQ(EmojiText::firstEmoji(QString(64, u'a') + emoji), std::nullopt);
}

TEST(TextFoldingTest, CaseAndDiacriticsAreIgnored)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(TextFolding::foldedCaseAndDiacritics(u"Café NOTES", english), u"cafe notes");
    // The accent is a separate combining mark here and has to vanish just as the precomposed one
    // does.
    EXPECT_EQ(TextFolding::foldedCaseAndDiacritics(u"Cafe\u0301", english), u"cafe");
    EXPECT_EQ(TextFolding::foldedCaseAndDiacritics(u"Ångström 🙂", english), u"angstrom 🙂");
    EXPECT_TRUE(TextFolding::containsIgnoringCaseAndDiacritics(u"Café Notes", u"CAFE", english));
    // An empty search text is contained in any text, so an empty query matches.
    EXPECT_TRUE(TextFolding::containsIgnoringCaseAndDiacritics(u"Groceries", u"", english));
    EXPECT_FALSE(TextFolding::containsIgnoringCaseAndDiacritics(u"Groceries", u"zzz", english));
}

TEST(TextFoldingTest, StandardContainmentIgnoresCaseDiacriticsAndWidth)
{
    // Takes no locale argument, unlike the search above.
    EXPECT_TRUE(TextFolding::localizedStandardContains(u"Trip to Zürich", u"ZURICH"));
    EXPECT_TRUE(TextFolding::localizedStandardContains(u"Ｍｉｌｋ and bread", u"milk"));
    EXPECT_TRUE(TextFolding::localizedStandardContains(u"Groceries", u""));
    EXPECT_FALSE(TextFolding::localizedStandardContains(u"Groceries", u"milk"));
}
