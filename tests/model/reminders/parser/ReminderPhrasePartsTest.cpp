/*
 * Checks the building blocks of reminder parsing one at a time: weekday lists and mentions, the
 * next date for a set of weekdays, the half of the day that a day part settles, and numbers that
 * must not pass as times. The helpers at the top supply the shared English lexicon, a calendar in
 * a fixed zone and ready-made TimeSpec values, so each test feeds a function text or values
 * directly, without a full parse. Where a test loops over a table, an empty set or -1 in the
 * expected column stands for no result, and such rows skip the checks that read the result.
 */
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderDayPartMeridiem.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderStrayNumbers.h"
#include "model/reminders/parser/ReminderWeekdays.h"

#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using namespace ReminderTextParser;

namespace {

const ReminderLexicon &englishPhraseLexicon()
{
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid in all the tests and the lexicon is set up only once.
    static const ReminderLexicon lexicon = ReminderLexicon::forLanguageCode(QStringLiteral("en"));
    return lexicon;
}

const ReminderCalendar &phraseCalendar()
{
    // The zone is fixed, not the system's, so that expected times are the same on every machine.
    // The January dates used below are far from a clock change, so an hour of 25 is exactly 01:00
    // on the next day.
    static const ReminderCalendar calendar("en_US", "Europe/Berlin");
    return calendar;
}

QString everyWords()
{
    // The weekday detectors take the "every" words from their caller, so the tests pass the
    // lexicon's own set and do not keep a second list.
    return englishPhraseLexicon().alternation(QStringLiteral("everyAlternation"));
}

// The hour is the one already chosen before any day part is looked at: a bare "7" that leaned to
// the afternoon is passed as 19. The values below are filled by position, so a change to the field
// order of TimeSpec must be followed here.
TimeSpec leanedAt(int hour, const char *matched, HalfDay halfDay = HalfDay::leaned)
{
    return TimeSpec{hour, 0, false, QString::fromUtf8(matched), halfDay, false};
}

} // namespace

TEST(ReminderPhrasePartsTest, WeekdayListsEveryAndMentions)
{
    const struct
    {
        const char *text;
        // When true, the text must itself say that it repeats, by an "every" word or by plurals:
        // "mondays and wednesdays" passes, "monday and wednesday" does not. When false, the bare
        // names are enough.
        bool requireEvery;
        // Days count from Sunday as 1 to Saturday as 7, so mon, wed and fri are 2, 4 and 6. A list
        // needs two different days: "monday and mon" names one day twice and gives none.
        QSet<int> weekdays; // empty: no list
    } lists[] = {
        {"every mon, wed & fri", true, {2, 4, 6}}, {"every sun and sat", true, {1, 7}},
        {"mondays and wednesdays", true, {2, 4}},  {"monday and wednesday", false, {2, 4}},
        {"monday and wednesday", true, {}},        {"monday and mon", false, {}},
        {"mon / tue + thu", false, {2, 3, 5}},
    };
    for (const auto &c : lists) {
        const auto list = detectWeekdayList(QString::fromUtf8(c.text), phraseCalendar(),
                                            everyWords(), englishPhraseLexicon(), c.requireEvery);
        if (c.weekdays.isEmpty()) {
            EXPECT_FALSE(list) << c.text;
            // A row without a list has nothing more to compare, and the lines below would read an
            // empty optional.
            continue;
        }
        ASSERT_TRUE(list) << c.text;
        EXPECT_EQ(list->weekdays, c.weekdays) << c.text;
    }
    const auto tuesday = detectEveryWeekday(QStringLiteral("every tue"), phraseCalendar(),
                                            everyWords(), englishPhraseLexicon());
    ASSERT_TRUE(tuesday);
    EXPECT_EQ(tuesday->weekday, 3);
    EXPECT_EQ(tuesday->matched, QStringLiteral("every tue"));
    // A plural day name repeats without an "every" word, and Sunday is 1. The short form has no
    // such plural: "suns" below is no weekday.
    EXPECT_EQ(detectEveryWeekday(QStringLiteral("sundays"), phraseCalendar(), everyWords(),
                                 englishPhraseLexicon())
                  ->weekday,
              1);
    EXPECT_FALSE(detectEveryWeekday(QStringLiteral("suns"), phraseCalendar(), everyWords(),
                                    englishPhraseLexicon()));

    EXPECT_EQ(findWeekdayMention(QStringLiteral("call bob friday"), phraseCalendar(),
                                 englishPhraseLexicon())
                  ->weekday,
              6);
    // "sun" is also an ordinary word, so alone it is no mention of Sunday. The "on" before it in
    // the next check makes it one.
    EXPECT_FALSE(findWeekdayMention(QStringLiteral("lie in the sun"), phraseCalendar(),
                                    englishPhraseLexicon()));
    EXPECT_EQ(findWeekdayMention(QStringLiteral("on sun"), phraseCalendar(), englishPhraseLexicon())
                  ->weekday,
              1);

    const QString text = QStringLiteral("every 2 weeks on monday");
    // The two matched pieces are joined into the stretch of text that holds both, here the whole
    // phrase, because only "on" stands between them. With "then" between them, as below, they are
    // separate statements and give no joined phrase.
    EXPECT_EQ(joinMatchedPhrases(QStringLiteral("every 2 weeks"), QStringLiteral("monday"), text,
                                 englishPhraseLexicon()),
              text);
    EXPECT_FALSE(joinMatchedPhrases(QStringLiteral("every 2 weeks"), QStringLiteral("monday"),
                                    QStringLiteral("every 2 weeks then monday"),
                                    englishPhraseLexicon()));
}

TEST(ReminderPhrasePartsTest, NextWeekdayOccurrences)
{
    // Times in January 2027, where day 4 is a Monday and, in the numbering used here, weekday 2.
    const auto at = [](int day, int hour, int minute = 0) {
        return phraseCalendar().date(2027, 1, day, hour, minute).value();
    };
    // Monday 4 January 2027.
    EXPECT_EQ(nextWeekdayOccurrence({2}, 9, 0, false, at(4, 9), phraseCalendar()), at(11, 9));
    // The result must be later than the reference: at 08:59 this Monday's 09:00 still counts,
    // while at 09:00 exactly the check above moves on a week to the 11th.
    EXPECT_EQ(nextWeekdayOccurrence({2}, 9, 0, false, at(4, 8, 59), phraseCalendar()), at(4, 9));
    // An hour of 25 is the night after that Monday.
    EXPECT_EQ(nextWeekdayOccurrence({2}, 25, 0, false, at(4, 10), phraseCalendar()), at(5, 1));
    // With the flag true the 0:00 passed in is not used and the day gets 09:00. The nearest
    // weekday wins whatever the order in the set: Wednesday the 6th comes before Friday the 8th.
    EXPECT_EQ(nextWeekdayOccurrence({6, 4}, 0, 0, true, at(4, 10), phraseCalendar()), at(6, 9));
    // With no weekday to look for, the reference comes back unchanged.
    EXPECT_EQ(nextWeekdayOccurrence({}, 9, 0, false, at(4, 10), phraseCalendar()), at(4, 10));
}

TEST(ReminderPhrasePartsTest, DayPartsSettleTheHalfOfTheDay)
{
    const struct
    {
        const char *text;
        TimeSpec time;
        // Hours may pass 23, which keeps a night with the day it began on: "12 tonight" is 24 and
        // "at 1 tonight" is 25, 01:00 on the next date. "at 1 in the evening" gets no decision, as
        // neither 01:00 nor 13:00 is in the evening, but with HalfDay::notation the written 1:00
        // stays 1. Text whose day part does not belong to the time returns the hour it was given:
        // 19 stays 19.
        int hour; // -1: no decision
    } cases[] = {
        {"7 in the morning", leanedAt(19, "7"), 7},
        {"tomorrow morning at 7", leanedAt(19, "at 7"), 7},
        {"dinner at 7 tonight", leanedAt(19, "at 7"), 19},
        {"at 1 tonight", leanedAt(13, "at 1"), 25},
        {"12 tonight", leanedAt(12, "12"), 24},
        {"at 3 in the afternoon", leanedAt(15, "at 3"), 15},
        {"8 in the evening", leanedAt(8, "8"), 20},
        {"at 1 in the evening", leanedAt(13, "at 1"), -1},
        {"at 1:00 in the evening", leanedAt(1, "at 1:00", HalfDay::notation), 1},
        {"7 then lunch in the afternoon", leanedAt(19, "7"), 19},
        {"nothing here", leanedAt(19, "7"), 19},
    };
    for (const auto &c : cases) {
        const auto resolved =
            resolveMeridiemFromDayParts(c.time, QString::fromUtf8(c.text), englishPhraseLexicon());
        if (c.hour < 0) {
            EXPECT_FALSE(resolved) << c.text;
            continue;
        }
        ASSERT_TRUE(resolved) << c.text;
        EXPECT_EQ(resolved->hour, c.hour) << c.text;
    }
    // With both flags true, 3 moves a whole day on to 27, 03:00 of the following night. With the
    // last flag false, 8 gains twelve hours to become 20, while 12 is already in the later half
    // and stays.
    EXPECT_EQ(shiftToLaterHalf(leanedAt(3, "3"), true, true).hour, 27);
    EXPECT_EQ(shiftToLaterHalf(leanedAt(8, "8"), true, false).hour, 20);
    EXPECT_EQ(shiftToLaterHalf(leanedAt(12, "12"), true, false).hour, 12);
}

TEST(ReminderPhrasePartsTest, StrayNumbersAreRefused)
{
    const std::optional<TimeSpec> noTime;
    const struct
    {
        const char *text;
        // The clock time already found in the text, if there is one. It can save a number: "priced
        // at 15" is refused without a time but kept once "at 15" has been read as 15:00. It does
        // not always do so: "in 2 and a half days" is refused even beside 5pm, and "at five" even
        // when "five" was read as 17:00.
        std::optional<TimeSpec> time;
        bool rejected;
    } cases[] = {
        {"in 2 days and a half", noTime, true},
        {"in 2 and a half days", TimeSpec{17, 0, true, "5pm", HalfDay::fixed, false}, true},
        {"in 2 and a half hours", noTime, false},
        {"priced at 15", noTime, true},
        {"at half past five", noTime, true},
        {"tomorrow around 5", noTime, true},
        {"tomorrow from 3-5", noTime, true},
        {"tomorrow from 3–5", noTime, true},
        {"tomorrow between 3 and 5", noTime, true},
        {"tomorrow 3-5", noTime, false},
        {"at five", noTime, true},
        {"at five", TimeSpec{17, 0, false, "five", HalfDay::leaned, false}, true},
        {"at five people", noTime, false},
        {"at five minutes", noTime, false},
        {"at five apples", noTime, false},
        {"look at five", noTime, false},
        {"priced at 15", TimeSpec{15, 0, false, "at 15", HalfDay::fixed, false}, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        // The function takes the text twice, in lower case and as typed. These rows have no
        // capitals, so one string serves for both; the German check at the end needs the two to
        // differ, because there the capital of "Kinder" marks the noun.
        EXPECT_EQ(rejectsStrayNumber(text, text, c.time, englishPhraseLexicon()), c.rejected)
            << c.text;
    }
    const ReminderLexicon german = ReminderLexicon::forLanguageCode(QStringLiteral("de"));
    EXPECT_TRUE(
        rejectsStrayNumber(QStringLiteral("um fünf"), QStringLiteral("um fünf"), noTime, german));
    // A capitalised plural noun after the number is a quantity.
    EXPECT_FALSE(rejectsStrayNumber(QStringLiteral("um fünf kinder"),
                                    QStringLiteral("um fünf Kinder"), noTime, german));
}
