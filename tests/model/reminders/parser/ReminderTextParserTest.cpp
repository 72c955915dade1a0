/*
 * Runs whole phrases through ReminderTextParser::parse in several locales and checks the date,
 * confidence, matched text and recurrence that come back. A phrase goes through parsed(), which
 * pairs it with its locale's calendar and a fixed Wednesday morning as the reference; expectParses
 * then compares the result with a table row. The recurrence test compares its rows itself, since
 * they carry a recurrence in place of confidence and matched text. Expected and parsed dates are
 * both built in the system zone, so the tables hold in whichever zone the tests run.
 */
#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderTextParser.h"

#include <QtCore/QLocale>
#include <QtCore/QTimeZone>
#include <gtest/gtest.h>

using Confidence = ParsedReminder::Confidence;
using Kind = NoteReminderRecurrence::Kind;

namespace {

// The calendar of the phrase's locale in the system zone, as the program runs: detected dates
// are compared in the system zone.
ReminderCalendar parserCalendar(const char *locale = "en_US")
{
    return ReminderCalendar(locale, QTimeZone::systemTimeZoneId());
}

Date localAt(int year, int month, int day, int hour, int minute = 0)
{
    // Expected times come from the en_US calendar even for rows in other languages. That works
    // because the calendars share one zone, and the locale does not change which moment a date and
    // hour stand for.
    return parserCalendar().date(year, month, day, hour, minute).value();
}

// Wednesday 6 January 2027, 10:00.
const Date wednesdayTen = localAt(2027, 1, 6, 10);

// The phrase is decoded as UTF-8 because the tables hold accented letters and Arabic digits, while
// locale names are plain ASCII. The calendar and the QLocale must come from the same name, or the
// two would describe different languages to the parser.
std::optional<ParsedReminder> parsed(const char *text, const char *locale,
                                     Date reference = wednesdayTen)
{
    return ReminderTextParser::parse(QString::fromUtf8(text), reference, parserCalendar(locale),
                                     QLocale(QString::fromLatin1(locale)));
}

// Rows are filled by position. When the date is none, confidence and matched are not looked at,
// and the M in such rows only fills the place.
struct ParseCase
{
    const char *locale;
    const char *text;
    Date date; // Date() for no reminder
    Confidence confidence;
    const char *matched; // nullptr: not checked
};

// A failed ASSERT leaves only the function it stands in, so with the checks in this helper one bad
// row does not stop the rows after it. ASSERT also requires that the function return void.
void expectParses(const ParseCase &c)
{
    const auto result = parsed(c.text, c.locale);
    // A default Date marks a phrase that must give no reminder. The reading, if there is one, is
    // printed to show what was wrongly understood, and the return keeps the checks below from
    // reading an empty result.
    if (c.date == Date()) {
        EXPECT_FALSE(result) << c.locale << " \"" << c.text << "\" gave "
                             << (result ? result->date.toIso8601().toStdString() : "");
        return;
    }
    ASSERT_TRUE(result) << c.locale << " \"" << c.text << "\"";
    // Compared as ISO text, so that a failure prints two readable dates.
    EXPECT_EQ(result->date.toIso8601(), c.date.toIso8601()) << c.locale << " \"" << c.text << "\"";
    EXPECT_EQ(result->confidence, c.confidence) << c.locale << " \"" << c.text << "\"";
    // Without this test a row that leaves matched open would be compared with an empty string and
    // fail.
    if (c.matched) {
        EXPECT_EQ(result->matchedText, QString::fromUtf8(c.matched))
            << c.locale << " \"" << c.text << "\"";
    }
    // Holds for each row with a date, so the tables need no column for it.
    EXPECT_FALSE(result->isIntentOnly);
}

constexpr Confidence M = Confidence::medium;
constexpr Confidence H = Confidence::high;
// The same value as Date(), which expectParses takes to mean no reminder.
const Date none;

} // namespace

TEST(ReminderTextParserTest, ClockTimesAndTheirGate)
{
    // A time must be later than the reference: "at 10" read at 10:00 exactly is tomorrow, and so
    // is "at 9", which has passed. A bare hour gives medium confidence, while am or pm, or minutes
    // as in "um 14.30", give high. An impossible time is not repaired by the words beside it:
    // "call at 25:00 tomorrow" gives nothing, not tomorrow at 09:00. Other numbers must not hide a
    // real time, so "version 1.2 at 5pm" is 17:00. Arabic digits come back in the matched text as
    // ASCII ones.
    const ParseCase cases[] = {
        {"en_US", "at 9", localAt(2027, 1, 7, 9), M, "at 9"},
        {"en_US", "at 9am", localAt(2027, 1, 7, 9), H, "9am"},
        {"en_US", "at 10", localAt(2027, 1, 7, 10), M, nullptr},
        {"en_US", "call at 25:00", none, M, nullptr},
        {"en_US", "meet 9:75", none, M, nullptr},
        {"en_US", "13pm", none, M, nullptr},
        {"en_US", "call at 25:00 tomorrow", none, M, nullptr},
        {"en_US", "", none, M, nullptr},
        {"en_US", "   ", none, M, nullptr},
        {"en_US", "yesterday at 5pm", none, M, nullptr},
        {"de_DE", "gestern um 17 Uhr", none, M, nullptr},
        {"en_US", "version 1.2 at 5pm", localAt(2027, 1, 6, 17), H, "5pm"},
        {"en_US", "pay $25.50 at 5pm", localAt(2027, 1, 6, 17), H, nullptr},
        {"en_US", "priced at 15", none, M, nullptr},
        {"en_US", "at five", none, M, nullptr},
        {"en_US", "call at ٣:٣٠ pm", localAt(2027, 1, 6, 15, 30), H, "3:30 pm"},
        {"en_US", "Remind me TOMORROW", localAt(2027, 1, 7, 9), M, "TOMORROW"},
        {"de_DE", "Zahnarzt um 14.30", localAt(2027, 1, 6, 14, 30), H, "um 14.30"},
        {"en_US", "dinner at 7 tonight", localAt(2027, 1, 6, 19), M, nullptr},
    };
    for (const ParseCase &c : cases)
        expectParses(c);
}

TEST(ReminderTextParserTest, Recurrences)
{
    const auto everyMondayThursday = parsed("every monday and thursday at 9am", "en_US");
    ASSERT_TRUE(everyMondayThursday);
    // Weekdays count from Sunday as 1, so Monday and Thursday are 2 and 5. From a Wednesday the
    // first of them is Thursday the 7th.
    EXPECT_EQ(everyMondayThursday->recurrence, NoteReminderRecurrence::onWeekdays({2, 5}));
    EXPECT_EQ(everyMondayThursday->date, localAt(2027, 1, 7, 9));
    EXPECT_EQ(everyMondayThursday->confidence, H);

    const struct
    {
        const char *locale;
        const char *text;
        // An empty value means that the whole phrase is refused, not that it becomes a single
        // reminder. Repeats by the month are refused, as is an interval of 0. "every 2 weeks on
        // monday" becomes 14 days, but with "and friday" added it is refused, since one interval
        // counted from one date cannot hold both days. Weekly repeats on several days are kept as
        // a set of weekdays.
        std::optional<NoteReminderRecurrence> recurrence; // none: no reminder
        // The first time the reminder is due. Minutes and hours count from the reference, so 90
        // minutes is 5400 seconds later, at 11:30. Repeats by day or weekday take the next fitting
        // clock time, 09:00 if none is written: "every 2nd day" starts tomorrow, not in two days,
        // and "every mon, wed & fri" starts on Friday the 8th because Wednesday's 09:00 has
        // passed.
        Date date;
    } cases[] = {
        {"en_US", "every other friday", NoteReminderRecurrence::every(Kind::days, 14),
         localAt(2027, 1, 8, 9)},
        {"en_US", "every second friday", std::nullopt, none},
        {"en_US", "every month", std::nullopt, none},
        {"en_US", "monthly review", std::nullopt, none},
        {"en_US", "every 3 months", std::nullopt, none},
        {"en_US", "every 0 days", std::nullopt, none},
        {"en_US", "every 90 minutes", NoteReminderRecurrence::every(Kind::minutes, 90),
         wednesdayTen.addingSeconds(5400)},
        {"en_US", "every hour", NoteReminderRecurrence::every(Kind::hours, 1),
         wednesdayTen.addingSeconds(3600)},
        {"en_US", "every 2nd day", NoteReminderRecurrence::every(Kind::days, 2),
         localAt(2027, 1, 7, 9)},
        {"en_US", "daily at 8am", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 8)},
        {"en_US", "every evening at 7", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 6, 19)},
        {"en_US", "nightly at 10", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 6, 22)},
        {"en_US", "every mon, wed & fri", NoteReminderRecurrence::onWeekdays({2, 4, 6}),
         localAt(2027, 1, 8, 9)},
        {"en_US", "mondays and wednesdays", NoteReminderRecurrence::onWeekdays({2, 4}),
         localAt(2027, 1, 11, 9)},
        {"en_US", "every 2 weeks on monday", NoteReminderRecurrence::every(Kind::days, 14),
         localAt(2027, 1, 11, 9)},
        {"en_US", "every 2 weeks on monday and friday", std::nullopt, none},
        {"en_US", "every week on monday and friday", NoteReminderRecurrence::onWeekdays({2, 6}),
         localAt(2027, 1, 8, 9)},
        {"en_US", "weekdays at 8", NoteReminderRecurrence::onWeekdays({2, 3, 4, 5, 6}),
         localAt(2027, 1, 7, 8)},
        {"de_DE", "jeden Montag um 9", NoteReminderRecurrence::onWeekdays({2}),
         localAt(2027, 1, 11, 9)},
        {"de_DE", "täglich um 7 Uhr", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 7)},
        {"de_DE", "monatlich", std::nullopt, none},
        {"es_ES", "cada lunes", NoteReminderRecurrence::onWeekdays({2}), localAt(2027, 1, 11, 9)},
        {"fr_FR", "tous les jours à 8h", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 8)},
        {"it_IT", "ogni giorno", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 9)},
        {"nl_NL", "elke dag om 8 uur", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 8)},
        {"pl_PL", "codziennie o 8", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 8)},
        {"pt_BR", "todos os dias às 8", NoteReminderRecurrence::every(Kind::days, 1),
         localAt(2027, 1, 7, 8)},
    };
    for (const auto &c : cases) {
        const auto result = parsed(c.text, c.locale);
        if (!c.recurrence) {
            EXPECT_FALSE(result) << c.locale << " " << c.text;
            continue;
        }
        ASSERT_TRUE(result) << c.locale << " " << c.text;
        // Both sides are optional, so a reading that lost its recurrence and became a single
        // reminder fails here even if its date is right.
        EXPECT_EQ(result->recurrence, c.recurrence) << c.locale << " " << c.text;
        EXPECT_EQ(result->date.toIso8601(), c.date.toIso8601()) << c.locale << " " << c.text;
    }
    const QLocale english(QStringLiteral("en_US"));
    // Text that does not speak of repeating is acceptable. The answer is false only when the text
    // asks for a repeat that cannot be given, as in the two checks below: a repeat set in the
    // past, and one by the month.
    EXPECT_TRUE(ReminderTextParser::recurrenceIsAcceptable(QStringLiteral("call mom"), wednesdayTen,
                                                           parserCalendar(), english));
    EXPECT_FALSE(ReminderTextParser::recurrenceIsAcceptable(
        QStringLiteral("yesterday every day"), wednesdayTen, parserCalendar(), english));
    EXPECT_FALSE(ReminderTextParser::recurrenceIsAcceptable(
        QStringLiteral("every month"), wednesdayTen, parserCalendar(), english));
}

TEST(ReminderTextParserTest, RelativeDaysInEveryLanguage)
{
    // Offsets are exact: two and a half hours is 9000 seconds, and "tomorrow in 2 hours" follows
    // the offset to 12:00 today. Day words carry their own hour, 17:00 for "today" and 19:00 for
    // "tonight", and a part of the day that has passed moves on, so "this morning" is Thursday at
    // 09:00. "friday" is the 8th but "next friday" the 15th, and "on the 5th", already past, is 5
    // February. A bare hour after a day leans by its size: "mañana a las 5" is 17:00, while
    // "tomorrow at 9" stays 09:00. "tonight at 1" is 01:00 on the 7th.
    const ParseCase cases[] = {
        {"en_US", "in 20 minutes", wednesdayTen.addingSeconds(1200), H, "in 20 minutes"},
        {"en_US", "in an hour and a half", wednesdayTen.addingSeconds(5400), H, nullptr},
        {"en_US", "in 2 and a half hours", wednesdayTen.addingSeconds(9000), H, nullptr},
        {"en_US", "in 2 days and a half", none, M, nullptr},
        {"en_US", "tomorrow in 2 hours", wednesdayTen.addingSeconds(7200), H, nullptr},
        {"en_US", "call mom tomorrow at 9", localAt(2027, 1, 7, 9), M, nullptr},
        {"en_US", "tomorrow at 5pm", localAt(2027, 1, 7, 17), H, nullptr},
        {"en_US", "eod", localAt(2027, 1, 6, 17), M, nullptr},
        {"en_US", "today", localAt(2027, 1, 6, 17), M, nullptr},
        {"en_US", "tonight", localAt(2027, 1, 6, 19), M, nullptr},
        {"en_US", "tonight at 8", localAt(2027, 1, 6, 20), M, nullptr},
        {"en_US", "tonight at 1", localAt(2027, 1, 7, 1), M, nullptr},
        {"en_US", "this morning", localAt(2027, 1, 7, 9), M, nullptr},
        {"en_US", "next week", localAt(2027, 1, 13, 9), M, nullptr},
        {"en_US", "friday", localAt(2027, 1, 8, 9), M, nullptr},
        {"en_US", "next friday", localAt(2027, 1, 15, 9), M, nullptr},
        {"en_US", "this weekend", localAt(2027, 1, 9, 9), M, nullptr},
        {"en_US", "on the 15th", localAt(2027, 1, 15, 9), M, nullptr},
        {"en_US", "on the 5th", localAt(2027, 2, 5, 9), M, nullptr},
        {"de_DE", "übermorgen", localAt(2027, 1, 8, 9), M, nullptr},
        {"de_DE", "morgen um 17 Uhr", localAt(2027, 1, 7, 17), H, nullptr},
        {"de_DE", "Zahnarzt morgen um 14.30", localAt(2027, 1, 7, 14, 30), H, nullptr},
        // Not tomorrow: the morning alone, the next 09:00.
        {"de_DE", "am Morgen", localAt(2027, 1, 7, 9), M, "am Morgen"},
        {"de_DE", "in 2 Stunden", wednesdayTen.addingSeconds(7200), H, nullptr},
        {"es_ES", "mañana a las 5", localAt(2027, 1, 7, 17), M, nullptr},
        {"es_ES", "en 10 minutos", wednesdayTen.addingSeconds(600), H, nullptr},
        {"fr_FR", "Rappelle-moi demain à 9h", localAt(2027, 1, 7, 9), H, nullptr},
        {"fr_FR", "vendredi prochain", localAt(2027, 1, 15, 9), M, nullptr},
        {"it_IT", "domani alle 15", localAt(2027, 1, 7, 15), H, nullptr},
        {"it_IT", "tra 3 giorni", localAt(2027, 1, 9, 10), H, nullptr},
        {"nl_NL", "morgen om 9 uur", localAt(2027, 1, 7, 9), M, nullptr},
        {"nl_NL", "overmorgen", localAt(2027, 1, 8, 9), M, nullptr},
        {"pl_PL", "jutro o 8", localAt(2027, 1, 7, 8), M, nullptr},
        {"pl_PL", "za 2 godziny", wednesdayTen.addingSeconds(7200), H, nullptr},
        {"pt_BR", "amanhã às 9", localAt(2027, 1, 7, 9), M, nullptr},
        {"pt_BR", "daqui a 5 minutos", wednesdayTen.addingSeconds(300), H, nullptr},
    };
    for (const ParseCase &c : cases)
        expectParses(c);
}

TEST(ReminderTextParserTest, CalendarDates)
{
    // The locale decides the order of day and month: 3/5/2027 is 5 March in en_US but 3 May in
    // de_DE and en_GB. The order is not swapped to rescue a date, so 12/25/2027 gives nothing in
    // German. Forms that start with the year read as year, month, day. A written year is kept, so
    // 5 May 2020 is past and gives no reminder, while "January 5" without a year moves on to 2028.
    // Month names are also read without their accents, as in "3. marz 2027", and English ones
    // under pt_BR.
    const ParseCase cases[] = {
        {"en_US", "3/5/2027", localAt(2027, 3, 5, 9), M, "3/5/2027"},
        {"de_DE", "3/5/2027", localAt(2027, 5, 3, 9), M, nullptr},
        {"en_GB", "3/5/2027", localAt(2027, 5, 3, 9), M, nullptr},
        {"de_DE", "12/25/2027", none, M, nullptr},
        {"de_DE", "am 3. März 2027 um 14:30", localAt(2027, 3, 3, 14, 30), H, nullptr},
        {"de_DE", "Zahnarzt am 3. März 2027 um 14.30", localAt(2027, 3, 3, 14, 30), H, nullptr},
        {"de_DE", "3. MÄRZ 2027", localAt(2027, 3, 3, 9), M, nullptr},
        {"de_DE", "3. marz 2027", localAt(2027, 3, 3, 9), M, nullptr},
        {"es_ES", "el 5 de mayo de 2027", localAt(2027, 5, 5, 9), M, nullptr},
        {"es_ES", "mayo 5, 2027", localAt(2027, 5, 5, 9), M, nullptr},
        {"fr_FR", "le 1er juin 2027", localAt(2027, 6, 1, 9), M, nullptr},
        {"en_US", "May 5th, 2027", localAt(2027, 5, 5, 9), M, nullptr},
        {"pt_BR", "5th May 2027", localAt(2027, 5, 5, 9), M, nullptr},
        {"en_US", "31 February 2027", none, M, nullptr},
        {"en_US", "5 May 2020", none, M, nullptr},
        // An impossible date is no reminder: the clock time alone would give another day.
        {"en_US", "31 February 2027 at 5pm", none, M, nullptr},
        {"en_US", "2027-05-03", localAt(2027, 5, 3, 9), M, nullptr},
        {"en_US", "2027/5/3", localAt(2027, 5, 3, 9), M, nullptr},
        {"de_DE", "3.5.2027", localAt(2027, 5, 3, 9), M, nullptr},
        {"en_US", "version 1.2.2024", none, M, nullptr},
        {"en_US", "see chapter 2.5.2027", localAt(2027, 2, 5, 9), M, nullptr},
        // Dates without a year, from the date detector.
        {"en_US", "dentist June 5", localAt(2027, 6, 5, 9), M, "June 5"},
        {"de_DE", "Zahnarzt 5. Juni um 14:30", localAt(2027, 6, 5, 14, 30), H, nullptr},
        {"fr_FR", "le 5 juin", localAt(2027, 6, 5, 9), M, nullptr},
        {"en_US", "5/6", localAt(2027, 5, 6, 9), M, nullptr},
        {"de_DE", "5/6", localAt(2027, 6, 5, 9), M, nullptr},
        {"en_US", "June 5 at noon", localAt(2027, 6, 5, 12), H, nullptr},
        // Today's date once its 09:00 has passed: the next day would be another date.
        {"en_US", "January 6", none, M, nullptr},
        {"en_US", "January 5", localAt(2028, 1, 5, 9), M, nullptr},
    };
    for (const ParseCase &c : cases)
        expectParses(c);
}
