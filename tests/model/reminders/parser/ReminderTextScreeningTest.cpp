/*
 * Pins down how reminder text is screened: foreign digits become ASCII, look-alikes such as
 * prices, links and ratings are blanked, and impossible clock numbers are refused. The clock check
 * depends on a language's lexicon, so its cases carry a language code. Further tests cover the
 * regex cache with its group helpers, the month names a locale contributes, and the check that a
 * detected date agrees with the numbers in its text. The regex cache is the one piece of state
 * here that outlives a call.
 */
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderTextScreening.h"
#include "model/values/Date.h"

#include <QtCore/QTimeZone>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace ReminderTextParser;

namespace {

ReminderLexicon screeningLexicon(const char *code)
{
    return ReminderLexicon::forLanguageCode(QString::fromLatin1(code));
}

} // namespace

TEST(ReminderTextScreeningTest, ForeignDecimalDigitsBecomeASCII)
{
    EXPECT_EQ(normalizeDigits(QString::fromUtf8("at ٣:٠٠")), QStringLiteral("at 3:00"));
    EXPECT_EQ(normalizeDigits(QString::fromUtf8("१२ and ５")), QStringLiteral("12 and 5"));
    // A mathematical digit outside the BMP is a decimal digit too.
    EXPECT_EQ(normalizeDigits(QString::fromUtf8("\U0001D7D7")), QStringLiteral("9"));
    // "½" and "²" are numeric characters but not decimal digits, so they neither count as foreign
    // digits nor change.
    const QString plain = QString::fromUtf8("call mom ½ past 9 ²");
    EXPECT_FALSE(containsNonASCIIDigit(plain));
    EXPECT_EQ(normalizeDigits(plain), plain);
}

TEST(ReminderTextScreeningTest, LookAlikesAreBlanked)
{
    const char *blanked[] = {
        "$25.50",      "50%",      "#12345", "24/7",   "rated 8/10", "3x4", "https://x.org/at/9:30",
        "me@mail.com", "plan.pdf", "0xFF",   "123456", "8/10 stars"};
    for (const char *text : blanked) {
        const QString screened = screenedText(QString::fromUtf8(text));
        EXPECT_FALSE(screened.contains(QRegularExpression(QStringLiteral("\\d")))) << text;
    }
    // The three characters of "1.2" shrink to one space between the two already there, so
    // positions in the screened text do not match positions in the original.
    EXPECT_EQ(screenedText(QStringLiteral("version 1.2 at 5pm")),
              QStringLiteral("version   at 5pm"));
    // A dotted date has the same digit-dot-digit shape as a version number, and this variant has
    // to leave it whole.
    EXPECT_EQ(screenedWithoutVersions(QStringLiteral("am 3.5.2027")),
              QStringLiteral("am 3.5.2027"));
}

TEST(ReminderTextScreeningTest, ClockNumberGate)
{
    // Several rows differ only in language. After "14:30", "am" contradicts the hour in English
    // but is a plain preposition in German, and "14.75" is a clock with impossible minutes in
    // German but no clock at all in English. The "$25:99" and link rows pass because look-alikes
    // are not judged as clocks.
    const struct
    {
        const char *code;
        const char *text;
        bool valid;
    } cases[] = {
        {"en", "meet at 9:5", false},
        {"en", "at 12:60", false},
        {"en", "at 0:30", true},
        {"en", "at 0pm", false},
        {"en", "13pm", false},
        {"en", "24:00", false},
        {"en", "call at 25:00", false},
        {"en", "meet 9:75", false},
        {"en", "at 9am", true},
        {"en", "at 25", false},
        {"en", "25 uhr", false},
        {"en", "um 14:30 am Montag", false},
        {"de", "um 14:30 am Montag", true},
        {"de", "um 14.75", false},
        {"en", "um 14.75", true},
        {"fr", "à 25h", false},
        {"fr", "à 9h75", false},
        {"en", "$25:99 price", true},
        {"en", "https://x.org/at/99:99", true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(clockNumbersAreValid(QString::fromUtf8(c.text), screeningLexicon(c.code)),
                  c.valid)
            << c.code << " " << c.text;
    }
}

TEST(ReminderTextScreeningTest, RegexCacheAndGroups)
{
    EXPECT_FALSE(cachedRegex(QStringLiteral("(unclosed")));
    // The size is sampled, not assumed to be zero, because other tests in the same process may
    // already have filled the cache.
    const int before = regexCacheSize();
    EXPECT_FALSE(cachedRegex(QStringLiteral("(unclosed")));
    EXPECT_EQ(regexCacheSize(), before); // not cached, so tried again next time
    // 600 distinct patterns overrun the limit, and each must still compile and be returned once
    // the cache is full.
    for (int i = 0; i < 600; ++i)
        ASSERT_TRUE(cachedRegex(QStringLiteral("x%1").arg(i)));
    EXPECT_LE(regexCacheSize(), 513);

    const auto match = firstMatch(QStringLiteral("(\\d+)(x)?(-?\\d+)"), QStringLiteral("at 12-3"));
    ASSERT_TRUE(match);
    EXPECT_EQ(match->text, QStringLiteral("12-3"));
    EXPECT_EQ(group(1, match->groups), QStringLiteral("12"));
    // Group 2 took no part in the match and group 9 does not exist; both read as an empty string,
    // and intGroup gives nullopt instead of a misleading 0.
    EXPECT_EQ(group(2, match->groups), QString());
    EXPECT_EQ(group(9, match->groups), QString());
    EXPECT_EQ(intGroup(1, match->groups), 12);
    EXPECT_EQ(intGroup(2, match->groups), std::nullopt);
    EXPECT_EQ(intGroup(3, match->groups), -3);
    // Unicode word boundaries: "\b" sees "ü" as a letter.
    EXPECT_FALSE(firstMatch(QStringLiteral("\\bber\\b"), QString::fromUtf8("über")));
    EXPECT_TRUE(firstMatch(QStringLiteral("MORGEN"), QStringLiteral("morgen")));
}

TEST(ReminderTextScreeningTest, MonthCatalogsHoldTheLocalAndTheEnglishNames)
{
    const MonthCatalog german = monthCatalog(QLocale(QStringLiteral("de_DE")));
    // Keys are lower case without accents, so "März" is looked up as "marz", while the alternation
    // keeps the accented spelling.
    EXPECT_EQ(german.monthByKey.value(QStringLiteral("marz")), 3);
    EXPECT_EQ(german.monthByKey.value(QStringLiteral("march")), 3);
    EXPECT_EQ(german.monthByKey.value(QStringLiteral("dez")), 12);
    EXPECT_TRUE(german.alternation.contains(QString::fromUtf8("März")));
    const MonthCatalog english = monthCatalog(QLocale(QStringLiteral("en_US")));
    EXPECT_FALSE(english.monthByKey.contains(QStringLiteral("marz")));
    EXPECT_EQ(english.monthByKey.value(QStringLiteral("sep")), 9);
    // French abbreviations are stored without their full stop.
    const MonthCatalog french = monthCatalog(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(french.monthByKey.value(QStringLiteral("janv")), 1);
    EXPECT_FALSE(french.alternation.contains(QStringLiteral("janv\\.")));
    // Alternation takes the first branch that fits, so the long name has to come before "sept",
    // which would match only part of it.
    EXPECT_TRUE(french.alternation.startsWith(QString::fromUtf8("septembre|")));
}

TEST(ReminderTextScreeningTest, ADetectedDateMustUseTheNumbersOfItsText)
{
    const ReminderCalendar calendar("en_US", QTimeZone::systemTimeZoneId());
    const auto on = [&](int month, int day) { return calendar.date(2027, month, day, 12).value(); };
    const QLocale english(QStringLiteral("en_US"));
    // Day and month may be read in either order even for a US locale, but both numbers must come
    // from the text: June 7 fails on the 7, July 5 on the month.
    EXPECT_TRUE(detectedDateIsConsistent(on(6, 5), QStringLiteral("5/6"), english, calendar));
    EXPECT_TRUE(detectedDateIsConsistent(on(5, 6), QStringLiteral("5/6"), english, calendar));
    EXPECT_FALSE(detectedDateIsConsistent(on(6, 7), QStringLiteral("5/6"), english, calendar));
    EXPECT_FALSE(detectedDateIsConsistent(on(7, 5), QStringLiteral("5/6"), english, calendar));
    EXPECT_TRUE(detectedDateIsConsistent(on(3, 5), QStringLiteral("March 5"), english, calendar));
    EXPECT_TRUE(detectedDateIsConsistent(on(3, 12), QStringLiteral("next friday"), english, calendar));
    // The 12 belongs to the clock time, so it must not vouch for the 12th as the day.
    EXPECT_FALSE(detectedDateIsConsistent(on(3, 12), QStringLiteral("March 5 at 12:30"), english, calendar));
}
