/*
 * Runs a fixed set of English phrases and a set made from the language's own words through the
 * ordinary reminder detection and drops the results, since only what the reading leaves built
 * matters. The work runs on a thread owned by the returned object, which must therefore be kept
 * for as long as the reading should go on.
 */
#include "model/reminders/suggest/ReminderParserWarmUp.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/suggest/ReminderSuggest.h"

#include <QtCore/QLocale>
#include <QtCore/QStringList>

namespace {

// One phrase for each reader of the parser and each form it checks first, in English, whose
// words every language reads.
const QStringList &englishPhrases()
{
    // Made on first use; C++ guards this initialisation even if two threads arrive together.
    static const QStringList phrases{
        "remind me tomorrow at 5pm",     "call mom every monday and thursday at 9am",
        "in 1 hour and 30 minutes",      "10 minutes from now",
        "next friday at 10:30",          "on the 15th at noon",
        "Friday, 3 March 2028 at 14:30", "dentist 24.12. at 10",
        "pay rent 3/5",                  "2028-03-03",
        "from 9 to 5pm",                 "meeting 9:00 - 10:00",
        "quarter to 8",                  "8 in the evening",
        "tonight at 11",                 "the day after tomorrow",
        "this weekend",                  "next month on the 5th",
        "eod",                           "daily at 7",
        "every other week",              "at 10 May 5",
        "half past 5",                   "yesterday at 5",
    };
    return phrases;
}

// The language's own words in the positions the readers look for them.
QStringList languagePhrases(const ReminderLexicon &lexicon)
{
    const QString at = lexicon.atCues.value(0, QStringLiteral("at"));
    QStringList phrases;
    for (const QStringList *words :
         {&lexicon.tomorrow, &lexicon.dayAfterTomorrow, &lexicon.today, &lexicon.tonight,
          &lexicon.nextWeek, &lexicon.nextMonth, &lexicon.weekend, &lexicon.endOfDay,
          &lexicon.morning, &lexicon.afternoon, &lexicon.evening, &lexicon.noon,
          &lexicon.midnight, &lexicon.daily, &lexicon.weekly, &lexicon.hourly,
          &lexicon.weekdaysWord, &lexicon.weekendsWord}) {
        // Only the first word of each list is used, and an empty list adds no phrase. With
        // "morgen" and the cue "um" the phrase is "morgen um 5".
        if (!words->isEmpty())
            phrases.append(words->front() + u' ' + at + QStringLiteral(" 5"));
    }
    const QString weekday = lexicon.weekdayNames.value(0, QStringLiteral("monday"));
    phrases.append(weekday + u' ' + at + QStringLiteral(" 9:30"));
    phrases.append(lexicon.every.value(0, QStringLiteral("every")) + u' ' + weekday);
    // Without an hour word the phrase just ends after the number.
    phrases.append(lexicon.inCues.value(0, QStringLiteral("in")) + QStringLiteral(" 2 ") +
                   lexicon.hourWords.value(0));
    return phrases;
}

} // namespace

std::unique_ptr<ReminderParserWarmUp> ReminderParserWarmUp::start(const QLocale &locale,
                                                                  const ReminderCalendar &calendar)
{
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<ReminderParserWarmUp> warmUp(new ReminderParserWarmUp);
    // The thread's own copies: a calendar serves one thread at a time.
    warmUp->m_thread =
        std::jthread([locale, calendar = ReminderCalendar(calendar)](std::stop_token stop) {
            readPhrases(locale, calendar, stop);
        });
    return warmUp;
}

void ReminderParserWarmUp::wait()
{
    // Joining a thread that was already joined would throw, so a second wait returns at once.
    if (m_thread.joinable())
        m_thread.join();
}

void ReminderParserWarmUp::readPhrases(const QLocale &locale, const ReminderCalendar &calendar,
                                       std::stop_token stop)
{
    // Any moment serves: the readings themselves are dropped.
    const auto now = calendar.date(2027, 1, 6, 10);
    if (!now)
        return;
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    for (const QString &phrase : englishPhrases() + languagePhrases(lexicon)) {
        // Checked between phrases only: a reading under way is finished first, so destroying the
        // warm-up can block for the length of one reading.
        if (stop.stop_requested())
            return;
        ReminderSuggest::detectReminder(phrase, *now, calendar, locale);
    }
}
