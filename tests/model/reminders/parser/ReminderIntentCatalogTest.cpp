/*
 * Checks which reminder phrase is found in a text, where it lies and which language it belongs to.
 * Each row runs one text through the catalog under one locale, and an empty alias expects no
 * match. A second test covers the separate list of bare nouns.
 */
#include "model/reminders/parser/ReminderIntentCatalog.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

TEST(ReminderIntentCatalogTest, TheEarliestThenLongestAliasOfTheLanguageOrEnglishMatches)
{
    // Position comes before length: "rem: remind me" gives the "rem" at 0, not the longer phrase
    // after it. At the same position the longer alias wins, so "rem me at 5" gives "rem me".
    // Letters or an underscore directly before an alias rule it out. German phrases are not tried
    // under a Swedish locale, while English ones are.
    const struct
    {
        const char *locale;
        const char *text;
        const char *alias; // empty: no match
        // Counted in UTF-16 units: the emoji takes two and the space one, so "remind me" starts at
        // 3.
        qsizetype location;
        const char *matchedText;
        const char *languageCode;
    } cases[] = {
        {"en_US", "Remind me to call Anna", "remind me", 0, "Remind me", "en"},
        {"en_US", "reminder: dentist", "reminder", 0, "reminder", "en"},
        {"en_US", "rem me at 5", "rem me", 0, "rem me", "en"},
        {"en_US", "rem: remind me", "rem", 0, "rem", "en"},
        {"en_US", "remind   me", "remind me", 0, "remind   me", "en"},
        {"en_US", "remind\tme now", "remind me", 0, "remind\tme", "en"},
        {"en_US", "premind me", "", 0, "", ""},
        {"en_US", "_remind me", "", 0, "", ""},
        {"de_DE", "Erinnere mich morgen", "erinnere mich", 0, "Erinnere mich", "de"},
        {"de_DE", "remind me tomorrow", "remind me", 0, "remind me", "en"},
        {"fr_FR", "Rappelle-moi demain", "rappelle-moi", 0, "Rappelle-moi", "fr"},
        {"es_ES", "recue\u0301rdame mañana", "recuérdame", 0, "recue\u0301rdame", "es"},
        {"sv_SE", "påminn mig, remind me", "remind me", 12, "remind me", "en"},
        {"zh_CN", "提醒 remind", "remind", 3, "remind", "en"},
        {"en_US", "\U0001F600 remind me", "remind me", 3, "remind me", "en"},
        {"sv_SE", "erinnere mich", "", 0, "", ""},
    };
    for (const auto &c : cases) {
        const auto match = ReminderIntentCatalog::match(QString::fromUtf8(c.text),
                                                        QLocale(QString::fromLatin1(c.locale)));
        if (!*c.alias) {
            EXPECT_FALSE(match) << c.text;
            continue;
        }
        ASSERT_TRUE(match) << c.text;
        EXPECT_EQ(match->intentID, QStringLiteral("reminder.request"));
        EXPECT_EQ(match->alias, QString::fromUtf8(c.alias)) << c.text;
        EXPECT_EQ(match->location, c.location) << c.text;
        EXPECT_EQ(match->matchedText, QString::fromUtf8(c.matchedText)) << c.text;
        // The length is that of the text as written, not of the alias: "remind   me" with three
        // spaces is 11 long, its alias 9. Cutting by the alias length would leave a tail behind.
        EXPECT_EQ(match->length, match->matchedText.size()) << c.text;
        EXPECT_EQ(match->languageCode, QString::fromLatin1(c.languageCode)) << c.text;
    }
}

TEST(ReminderIntentCatalogTest, BareNounsAreKnown)
{
    EXPECT_TRUE(ReminderIntentCatalog::reminderNouns().contains(QStringLiteral("lembrete")));
    EXPECT_FALSE(ReminderIntentCatalog::reminderNouns().contains(QStringLiteral("remind me")));
    // Adding or removing a noun in the catalog means changing this count too.
    EXPECT_EQ(ReminderIntentCatalog::reminderNouns().size(), 8);
}
