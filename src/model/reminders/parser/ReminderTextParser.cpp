/*
 * Turns a phrase into at most one reminder by running a chain of detectors, where the first that
 * answers decides. The text is normalised once and then kept in two screened forms, one with
 * dotted numbers blanked and one with them kept, and each detector gets the form it can read. The
 * clock time is found early and handed to the recurrence, date, offset and day detectors, which
 * combine it with their own day. An invalid recurrence or a refused written date ends the chain,
 * and finalChecks() filters what the chain yields.
 */
#include "model/reminders/parser/ReminderTextParser.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderCalendarDates.h"
#include "model/reminders/parser/ReminderClockTimes.h"
#include "model/reminders/parser/ReminderDateDetector.h"
#include "model/reminders/parser/ReminderDayPartMeridiem.h"
#include "model/reminders/parser/ReminderDurationOffsets.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRecurrences.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderRelativeDays.h"
#include "model/reminders/parser/ReminderStrayNumbers.h"
#include "model/reminders/parser/ReminderTextScreening.h"
#include "model/reminders/parser/ReminderWeekdays.h"

#include <QtCore/QLocale>

namespace ReminderTextParser {

namespace {

bool mentionsThePast(const QString &lowered, const ReminderLexicon &lexicon)
{
    return anyPhraseMatches(lexicon.pastWords, lowered);
}

// Prefers a time found in the screened text; one read from the unscreened text is only a fallback.
// A time whose half of the day is still open is then settled by the day words around it.
std::optional<TimeSpec> clockTimeOf(const QString &clean, const QString &screened,
                                    const QLocale &locale, const ReminderLexicon &lexicon)
{
    std::optional<TimeSpec> early;
    // Dotted times ("um 14.30") are blanked in the screened text with version numbers.
    if (lexicon.usesDottedTime) {
        // Reads the unscreened text, because "14.30" has the shape of a version number and is gone
        // from the screened one.
        early = detectClockAfterIntent(clean, ReminderIntentCatalog::match(clean, locale), lexicon);
        if (!early)
            early = detectDottedClockAfterCue(clean, lexicon);
    }
    auto time =
        detectClockAfterIntent(screened, ReminderIntentCatalog::match(screened, locale), lexicon);
    if (!time)
        time = detectClockTime(screened, lexicon);
    if (!time)
        time = early;
    // A fixed half day needs no help from day words. Resolving the others can leave no time at
    // all, and then a clock time tied to a day part is tried instead.
    if (time && time->halfDay != HalfDay::fixed) {
        const QString lowered = screened.toLower();
        time = resolveMeridiemFromDayParts(*time, lowered, lexicon);
        if (!time)
            time = detectDayPartClock(lowered, lexicon);
    }
    return time;
}

// The date a phrase writes, or that it writes one that gives no reminder (31 February, a
// year gone by, today's date after its time): then no other word may give a different day.
struct WrittenDate
{
    // Empty with refused false means that no date was written, and the caller may go on to other
    // detectors.
    std::optional<ParsedReminder> reminder;
    bool refused = false;
};

// Turns the first date the general detector finds into a reminder. Finding none is not a refusal,
// but a found date that cannot be used is one.
WrittenDate detectedDate(const QString &unversioned, const std::optional<TimeSpec> &time,
                         Date reference, const ReminderCalendar &calendar, const QLocale &locale,
                         const ReminderLexicon &lexicon)
{
    // The first date written is the phrase's.
    const auto dates = ReminderDateDetector::matches(unversioned, reference, calendar, locale);
    if (dates.isEmpty())
        return {};
    const ReminderDateDetector::Found &found = dates.front();
    const QString text = unversioned.mid(found.start, found.length);
    // A match without a date, or one whose date disagrees with its own text, still counts as a
    // written date, so it is refused rather than passed over.
    if (!found.date || !detectedDateIsConsistent(*found.date, text, locale, calendar))
        return {std::nullopt, true};
    auto reminder = finishDetectedDate(*found.date, text, time, reference, calendar, lexicon);
    return {reminder, !reminder};
}

// The localized reader goes first, and the general detector runs only when that one finds nothing.
// An invalid date stops here, so the second detector cannot give the same words another meaning.
WrittenDate writtenDate(const QString &screened, const QString &unversioned,
                        const std::optional<TimeSpec> &time, Date reference,
                        const ReminderCalendar &calendar, const QLocale &locale,
                        const ReminderLexicon &lexicon)
{
    const LocalizedDateDetection written =
        detectLocalizedDate(screened, unversioned, time, reference, calendar, locale);
    switch (written.kind) {
    case LocalizedDateDetection::Kind::reminder:
        return {written.reminder, false};
    case LocalizedDateDetection::Kind::invalid:
        return {std::nullopt, true};
    case LocalizedDateDetection::Kind::none:
        break;
    }
    return detectedDate(unversioned, time, reference, calendar, locale, lexicon);
}

// A weekday beside the date only confirms it ("Friday, 3 March 2028"), and is shown with it.
ParsedReminder withWeekdayBeside(ParsedReminder date, const QString &lowered,
                                 const ReminderCalendar &calendar, const ReminderLexicon &lexicon)
{
    // The joined phrase is built from lowered text; finalChecks() restores the capitals later.
    // When the two phrases cannot be joined, the date keeps its own matched text.
    if (const auto weekday = findWeekdayMention(lowered, calendar, lexicon)) {
        if (const auto joined =
                joinMatchedPhrases(weekday->matched, date.matchedText.toLower(), lowered, lexicon))
            date.matchedText = *joined;
    }
    return date;
}

// The common exit for the reminders parse() finds. It drops low confidence and a moment at or
// before the reference, so an accepted reminder is strictly in the future.
std::optional<ParsedReminder> finalChecks(std::optional<ParsedReminder> candidate,
                                          const QString &input, Date reference)
{
    if (!candidate || candidate->confidence == ParsedReminder::Confidence::low ||
        candidate->date <= reference)
        return std::nullopt;
    // Show the user's own capitals.
    if (!candidate->matchedText.isEmpty()) {
        // Searches by content, not by position, because normalising and screening can shift
        // positions. A phrase that input does not hold in the same form, for instance after its
        // digits were converted, keeps the text it has.
        const qsizetype at = input.indexOf(candidate->matchedText, 0, Qt::CaseInsensitive);
        if (at >= 0)
            candidate->matchedText = input.mid(at, candidate->matchedText.size());
    }
    return candidate;
}

} // namespace

// Prepares the text just as parse() does, but skips parse()'s checks for past words, invalid clock
// numbers and stray numbers.
std::optional<TimeSpec> detectTimeSpec(const QString &text, const QLocale &locale)
{
    const QString clean = normalizeDigits(text).normalized(QString::NormalizationForm_C).trimmed();
    if (clean.isEmpty())
        return std::nullopt;
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    return clockTimeOf(clean, screenedText(clean), locale, lexicon);
}

std::optional<ParsedReminder> timeOnlyReminder(const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar)
{
    if (!time)
        return std::nullopt;
    Date date = dayAtTime(reference, time->hour, time->minute, calendar).value_or(reference);
    // With a reference of 10:00, a time of 9:00 or of exactly 10:00 moves to tomorrow. An hour of
    // 25 is already carried to 1:00 tomorrow by dayAtTime(), so no further day is added.
    if (date <= reference)
        date = calendar.adding(date, ReminderCalendar::Unit::day, 1).value_or(date);
    // Without an explicit meridiem the confidence is only medium, which still passes
    // finalChecks().
    return ParsedReminder{date,
                          std::nullopt,
                          time->matched,
                          time->explicitMeridiem ? ParsedReminder::Confidence::high
                                                 : ParsedReminder::Confidence::medium,
                          true,
                          false,
                          false};
}

// The order of the steps sets which reading wins. Checks that can refuse the whole phrase come
// before the detector they guard.
std::optional<ParsedReminder> parse(const QString &text, Date reference,
                                    const ReminderCalendar &calendar, const QLocale &locale)
{
    const QString clean = normalizeDigits(text).normalized(QString::NormalizationForm_C).trimmed();
    if (clean.isEmpty())
        return std::nullopt;
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    // Both checks read the unscreened text, so words that screening would blank still count.
    if (!recurrenceCountIsSupported(clean, lexicon) || mentionsThePast(clean.toLower(), lexicon))
        return std::nullopt;
    const QString screened = screenedText(clean);
    // Must come before the time is read: an impossible time such as "25:00" refuses the phrase
    // instead of being skipped in favour of another reading.
    if (!clockNumbersAreValid(clean, lexicon))
        return std::nullopt;
    const std::optional<TimeSpec> time = clockTimeOf(clean, screened, locale, lexicon);
    const QString lowered = screened.toLower();
    if (rejectsStrayNumber(lowered, screened, time, lexicon))
        return std::nullopt;

    const RecurrenceDetection recurrence =
        detectRecurrence(screened, time, reference, calendar, lexicon);
    if (recurrence.kind == RecurrenceDetection::Kind::invalid)
        return std::nullopt;
    if (recurrence.kind == RecurrenceDetection::Kind::reminder)
        return finalChecks(recurrence.reminder, text, reference);

    // Decimal counts and dotted dates are blanked with version numbers in the screened text.
    const QString unversioned = screenedWithoutVersions(clean);
    // Worked out before offsets and relative days although it ranks below them, because a refusal
    // must stop them too and the weekday rule below depends on its result.
    const WrittenDate date =
        writtenDate(screened, unversioned, time, reference, calendar, locale, lexicon);
    if (date.refused)
        return std::nullopt;
    // Uses the text with dotted numbers kept, so the count in "in 2.5 hours" is still there to be
    // read.
    if (auto offset =
            detectDurationOffset(unversioned.toLower(), time, reference, calendar, lexicon))
        return finalChecks(offset, text, reference);
    // With a written date present, weekday names may not decide: in "Friday, 3 March 2028" the
    // coming Friday would otherwise win over the date.
    if (auto day = detectRelativeDay(screened, time, reference, calendar, lexicon,
                                     !date.reminder.has_value()))
        return finalChecks(day, text, reference);
    if (date.reminder)
        return finalChecks(withWeekdayBeside(*date.reminder, lowered, calendar, lexicon), text,
                           reference);
    return finalChecks(timeOnlyReminder(time, reference, calendar), text, reference);
}

// Runs on normalised but unscreened text and without a clock time, since only the kind of the
// result matters. Any kind other than invalid is accepted.
bool recurrenceIsAcceptable(const QString &text, Date reference, const ReminderCalendar &calendar,
                            const QLocale &locale)
{
    const QString clean = normalizeDigits(text).normalized(QString::NormalizationForm_C);
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    if (mentionsThePast(clean.toLower(), lexicon) || !recurrenceCountIsSupported(clean, lexicon))
        return false;
    return detectRecurrence(clean, std::nullopt, reference, calendar, lexicon).kind !=
           RecurrenceDetection::Kind::invalid;
}

} // namespace ReminderTextParser
