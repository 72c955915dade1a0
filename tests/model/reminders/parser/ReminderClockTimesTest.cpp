/*
 * Checks how clock times are found in free text and how firmly their half of the day is settled.
 * Tables pair a language code and a text with the expected reading, and expectClock compares each
 * row with the result of detectClockTime. The later tests call narrower functions directly: for a
 * time right after a matched intent, for a dotted time after a cue, and for a bare hour.
 */
#include "model/reminders/parser/ReminderClockTimes.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

using namespace ReminderTextParser;

namespace {

// One row of a table. With hour -1 the remaining expectations are ignored, and a null matched
// leaves the matched text unchecked.
struct ClockCase
{
    const char *code;
    const char *text;
    int hour; // -1: no time
    int minute;
    // In these rows fixed goes with hours that can be read one way only, such as "5pm", "14:30" or
    // "07:30". A low hour in a 24-hour form, such as "5 uhr", is notation and stays 5. Leaned
    // marks an hour whose half of the day was chosen for the writer, as when "at 5" becomes 17.
    HalfDay halfDay;
    // Wider than am and pm: "at 5:30" and "5 uhr" expect true, while "at 5" and "tomorrow morning"
    // expect false.
    bool explicitMeridiem;
    const char *matched;
};

// A failed ASSERT_TRUE returns from this helper only, so the calling loop still checks its other
// rows. The code and text in each message tell which row failed.
void expectClock(const ClockCase &c, const std::optional<TimeSpec> &time)
{
    if (c.hour < 0) {
        EXPECT_FALSE(time) << c.code << " " << c.text << " gave " << (time ? time->hour : -1);
        return;
    }
    ASSERT_TRUE(time) << c.code << " " << c.text;
    EXPECT_EQ(time->hour, c.hour) << c.code << " " << c.text;
    EXPECT_EQ(time->minute, c.minute) << c.code << " " << c.text;
    EXPECT_EQ(time->halfDay, c.halfDay) << c.code << " " << c.text;
    EXPECT_EQ(time->explicitMeridiem, c.explicitMeridiem) << c.code << " " << c.text;
    if (c.matched) {
        EXPECT_EQ(time->matched, QString::fromUtf8(c.matched)) << c.code << " " << c.text;
    }
}

ReminderLexicon clockLexicon(const char *code)
{
    return ReminderLexicon::forLanguageCode(QString::fromLatin1(code));
}

constexpr HalfDay F = HalfDay::fixed;
constexpr HalfDay N = HalfDay::notation;
constexpr HalfDay L = HalfDay::leaned;

} // namespace

TEST(ReminderClockTimesTest, WrittenClockFormsInEveryLanguage)
{
    // "12am" is hour 0 and "12pm" hour 12, while "13pm" contradicts itself and gives no time.
    // "halb sechs" is half an hour before six: 5:30, leaned to 17:30. "halb neun" gives 8:30,
    // which stays in the morning, and "halb eins" steps back from one to 12:30. Leaning moves 7
    // o'clock to 19 but leaves 8 alone. The same text can depend on the language: "9h" is a time
    // in French and none in English.
    const ClockCase cases[] = {
        {"en", "5pm", 17, 0, F, true, "5pm"},
        {"en", "12am", 0, 0, F, true, nullptr},
        {"en", "12pm", 12, 0, F, true, nullptr},
        {"en", "12:30 am", 0, 30, F, true, nullptr},
        {"en", "13pm", -1, 0, F, false, nullptr},
        {"en", "meeting 14:30", 14, 30, F, true, "14:30"},
        {"en", "16:10", -1, 0, F, false, nullptr},
        {"en", "at 16:10", 16, 10, F, true, nullptr},
        {"en", "5:30", -1, 0, F, false, nullptr},
        {"en", "at 5:30", 17, 30, L, true, nullptr},
        {"en", "at 07:30", 7, 30, F, true, nullptr},
        {"en", "at 9:30", 9, 30, L, true, nullptr},
        {"en", "Read John 3:16 tonight", -1, 0, F, false, nullptr},
        {"en", "John 3:16 tonight", 15, 16, L, true, nullptr},
        {"en", "5 uhr", 5, 0, N, true, nullptr},
        {"en", "17 uhr", 17, 0, F, true, nullptr},
        {"en", "5.30 uhr", 5, 30, N, true, nullptr},
        {"fr", "14h30", 14, 30, F, true, nullptr},
        {"fr", "9h", 9, 0, N, true, nullptr},
        {"en", "9h", -1, 0, F, false, nullptr},
        {"de", "halb sechs", 17, 30, L, true, nullptr},
        {"de", "halb neun", 8, 30, L, true, nullptr},
        {"de", "halb eins", 12, 30, L, true, nullptr},
        {"nl", "half negen", 8, 30, L, true, nullptr},
        {"pl", "o wpół do ósmej", 19, 30, L, true, nullptr},
        {"en", "7 o'clock", 19, 0, L, false, nullptr},
        {"en", "7 o’clock", 19, 0, L, false, nullptr},
        {"en", "8 oclock", 8, 0, L, false, nullptr},
        {"en", "noon", 12, 0, F, true, "noon"},
        {"en", "tomorrow morning", 9, 0, F, false, "morning"},
        {"en", "midnight", 0, 0, F, true, nullptr},
        {"de", "Zahnarzt um 14.30", 14, 30, F, true, nullptr},
        {"en", "", -1, 0, F, false, nullptr},
    };
    for (const ClockCase &c : cases)
        expectClock(c, detectClockTime(QString::fromUtf8(c.text), clockLexicon(c.code)));
}

TEST(ReminderClockTimesTest, GermanAmBeforeAWeekdayIsNoMeridiem)
{
    // Here "am" is the German "on" of "on Monday". Taken as a meridiem, it would fix the hour at 5
    // in the morning and leave nothing to lean.
    const auto time = detectClockTime(QStringLiteral("um 5 am Montag"), clockLexicon("de"));
    ASSERT_TRUE(time);
    EXPECT_FALSE(time->matched.contains(QStringLiteral("am")));
    EXPECT_EQ(time->halfDay, HalfDay::leaned);
}

TEST(ReminderClockTimesTest, RangesQuartersAndCuedHours)
{
    // A range gives its start, and the meridiem of its end helps to place it. "2-4pm" starts at
    // 14, but "9-5pm" starts at 9, since 21 would come after 17. "between 11 and 1am" starts at
    // 23, the evening before. After "reschedule" the end, 17, is taken instead. Quarters are
    // subtracted before leaning: "quarter to 8" is 7:45 and so 19:45, and "quarter to 12am" wraps
    // back to 23:45. A cued hour before other words needs support: "at 5 people" gives nothing,
    // "tomorrow at 5 call Bob" does, but "tomorrow at 5 euros" again does not.
    const ClockCase cases[] = {
        {"en", "from 9 to 5pm", 9, 0, F, true, nullptr},
        {"en", "9-5pm", 9, 0, F, true, nullptr},
        {"en", "2-4pm", 14, 0, F, true, nullptr},
        {"en", "11-1pm", 11, 0, F, true, nullptr},
        {"en", "10:30-11am", 10, 30, F, true, nullptr},
        {"en", "between 11 and 1am", 23, 0, F, true, nullptr},
        {"en", "from 9am to 5pm", 9, 0, F, true, nullptr},
        {"en", "reschedule from 3 to 5pm", 17, 0, F, true, "5pm"},
        {"de", "von 14 bis 16 Uhr", 14, 0, F, true, nullptr},
        {"de", "von 9 bis 11 Uhr", 9, 0, N, true, nullptr},
        {"fr", "9h-11h", 9, 0, N, true, nullptr},
        {"es", "de las 5 a las 7", 17, 0, L, false, nullptr},
        {"it", "dalle 9 alle 11", 9, 0, L, false, nullptr},
        {"en", "quarter to 8", 19, 45, L, true, nullptr},
        {"en", "quarter to 8am", 7, 45, F, true, nullptr},
        {"en", "half past twelve", 12, 30, L, true, nullptr},
        {"en", "quarter past 3", 15, 15, L, true, nullptr},
        {"en", "half past 9", 9, 30, L, true, nullptr},
        {"nl", "kwart voor 9", 8, 45, L, true, nullptr},
        {"en", "quarter to one", 12, 45, L, true, nullptr},
        {"en", "quarter to 12am", 23, 45, F, true, nullptr},
        {"en", "quarter past 13", -1, 0, F, false, nullptr},
        {"en", "at 5", 17, 0, L, false, "at 5"},
        {"en", "at 9ish", 9, 0, L, false, nullptr},
        {"en", "at 5-6", 17, 0, L, false, nullptr},
        {"en", "at 5 people", -1, 0, F, false, nullptr},
        {"en", "shares closed at 5", -1, 0, F, false, nullptr},
        {"en", "tomorrow at 5 call Bob", 17, 0, L, false, "at 5"},
        {"en", "last friday at 5 call Bob", -1, 0, F, false, nullptr},
        // English has no evening-only word for tonight: the day-part resolver moves it later.
        {"en", "tonight at 2 with Ann", 14, 0, L, false, "at 2"},
        {"en", "this evening at 2 with Ann", 19, 0, F, false, "evening"},
        {"en", "tonight at 9 with Ann", 9, 0, L, false, "at 9"},
        {"de", "morgen um 5 mit Anna", -1, 0, F, false, nullptr},
        {"de", "morgen nachmittag um 5 mit Anna", 17, 0, L, false, "um 5"},
        {"en", "tomorrow at 5 euros", -1, 0, F, false, nullptr},
        {"es", "a las 5 y media", 17, 30, L, true, nullptr},
        {"es", "a las 9 menos cuarto", 8, 45, L, true, nullptr},
        {"fr", "à 7 heures et quart", 19, 15, L, true, nullptr},
        {"it", "alle 10 e mezza", 10, 30, L, true, nullptr},
        {"fr", "à 5 heures", 17, 0, L, false, nullptr},
        {"fr", "à 17 heures", 17, 0, F, true, nullptr},
        {"nl", "om 9 uur", 9, 0, L, false, nullptr},
    };
    for (const ClockCase &c : cases)
        expectClock(c, detectClockTime(QString::fromUtf8(c.text), clockLexicon(c.code)));
    // The day word before the cue is what lets "at 5" count although more words follow, and the
    // result records this in dayAnchored.
    const auto anchored =
        detectClockTime(QStringLiteral("tomorrow at 5 call Bob"), clockLexicon("en"));
    ASSERT_TRUE(anchored);
    EXPECT_TRUE(anchored->dayAnchored);
}

TEST(ReminderClockTimesTest, ATimeRightAfterTheIntent)
{
    // The matched text runs from the start of the intent to the end of the time, so "call remind
    // me @ 9am" leaves "call" out. After "remind me" a lone 5 is enough, while the noun "reminder"
    // needs a cue before it. A number that counts something, as in "5 minutes" or "3 times", is no
    // hour.
    const struct
    {
        const char *text;
        int hour;
        int minute;
        const char *matched;
    } cases[] = {
        {"remind me at 5:30", 17, 30, "remind me at 5:30"},
        {"remind me: 5pm", 17, 0, "remind me: 5pm"},
        {"remind me 5", 17, 0, "remind me 5"},
        {"remind me 5 minutes", -1, 0, nullptr},
        {"remind me 3 times", -1, 0, nullptr},
        {"reminder 5", -1, 0, nullptr},
        {"reminder at 5", 17, 0, "reminder at 5"},
        {"remind me at 13:30pm", -1, 0, nullptr},
        {"call remind me @ 9am", 9, 0, "remind me @ 9am"},
    };
    const ReminderLexicon english = clockLexicon("en");
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The intent holds a position in this very string, so the same text must go to both calls.
        const auto intent = ReminderIntentCatalog::match(text, QLocale(QStringLiteral("en_US")));
        const auto time = detectClockAfterIntent(text, intent, english);
        if (c.hour < 0) {
            EXPECT_FALSE(time) << c.text;
            continue;
        }
        ASSERT_TRUE(time) << c.text;
        EXPECT_EQ(time->hour, c.hour) << c.text;
        EXPECT_EQ(time->minute, c.minute) << c.text;
        EXPECT_EQ(time->matched, QString::fromUtf8(c.matched)) << c.text;
    }
    // Without an intent there is no place to start from, even though "at 5" alone is a time for
    // detectClockTime.
    EXPECT_FALSE(detectClockAfterIntent(QStringLiteral("at 5"), std::nullopt, english));
}

TEST(ReminderClockTimesTest, DottedTimesAfterACueAndBareHourLeaning)
{
    // German writes the 24-hour clock: "5.30" is half past five in the morning.
    const auto german = detectDottedClockAfterCue(QStringLiteral("um 5.30"), clockLexicon("de"));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->hour, 5);
    EXPECT_EQ(german->halfDay, HalfDay::notation);
    // 17 can't be a morning hour, so its half of the day is fixed, unlike the German 5 above.
    const auto italian =
        detectDottedClockAfterCue(QStringLiteral("alle 17.30"), clockLexicon("it"));
    ASSERT_TRUE(italian);
    EXPECT_EQ(italian->halfDay, HalfDay::fixed);
    // The English cue doesn't open a dotted time here, though detectClockTime accepts "5.30 uhr"
    // with the same lexicon.
    EXPECT_FALSE(detectDottedClockAfterCue(QStringLiteral("at 5.30"), clockLexicon("en")));

    // A bare 5 moves to the afternoon and 9 stays. A leading zero or a plain 0 is 24-hour writing,
    // so the half of the day is fixed, and 24 is out of range.
    EXPECT_EQ(leanBareHour(QStringLiteral("5"))->hour, 17);
    EXPECT_EQ(leanBareHour(QStringLiteral("9"))->hour, 9);
    EXPECT_EQ(leanBareHour(QStringLiteral("07"))->halfDay, HalfDay::fixed);
    EXPECT_EQ(leanBareHour(QStringLiteral("0"))->halfDay, HalfDay::fixed);
    EXPECT_FALSE(leanBareHour(QStringLiteral("24")));
    // Takes the digits as text because the leading zero decides: as numbers, "5" and "05" would be
    // the same.
    EXPECT_EQ(notationHalfDay(QStringLiteral("5")), HalfDay::notation);
    EXPECT_EQ(notationHalfDay(QStringLiteral("05")), HalfDay::fixed);
}
