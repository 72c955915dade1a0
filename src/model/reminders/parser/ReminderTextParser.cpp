#include "model/reminders/parser/ReminderTextParser.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderCalendarDates.h"
#include "model/reminders/parser/ReminderClockTimes.h"
#include "model/reminders/parser/ReminderDateDetector.h"
#include "model/reminders/parser/ReminderDayPartMeridiem.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRecurrences.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderRelativeDays.h"
#include "model/reminders/parser/ReminderStrayNumbers.h"
#include "model/reminders/parser/ReminderTextScreening.h"

#include <QtCore/QLocale>

namespace ReminderTextParser {

namespace {

bool mentionsThePast(const QString &lowered, const ReminderLexicon &lexicon)
{
    return anyPhraseMatches(lexicon.pastWords, lowered);
}

std::optional<TimeSpec> clockTimeOf(const QString &clean, const QString &screened,
                                    const QLocale &locale, const ReminderLexicon &lexicon)
{
    std::optional<TimeSpec> early;
    // Dotted times ("um 14.30") are blanked in the screened text with version numbers.
    if (lexicon.usesDottedTime) {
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
    if (time && time->halfDay != HalfDay::fixed) {
        const QString lowered = screened.toLower();
        time = resolveMeridiemFromDayParts(*time, lowered, lexicon);
        if (!time)
            time = detectDayPartClock(lowered, lexicon);
    }
    return time;
}

std::optional<ParsedReminder>
detectedDateCandidate(const QString &screened, const std::optional<TimeSpec> &time, Date reference,
                      const ReminderCalendar &calendar, const QLocale &locale,
                      const ReminderLexicon &lexicon)
{
    const QString anyMonth = monthCatalog(locale).anyMonth;
    for (const auto &found : ReminderDateDetector::matches(screened, reference, calendar, locale)) {
        const QString text = screened.mid(found.start, found.length);
        const QString lowered = text.toLower();
        const bool datelike = (!anyMonth.isEmpty() && matches(anyMonth, lowered)) ||
                              matches(QStringLiteral("\\b\\d{1,4}[./-]\\d{1,2}\\b"), lowered) ||
                              matches(QStringLiteral("\\b\\d{4}\\b"), lowered);
        if (!datelike)
            continue;
        if (!detectedDateIsConsistent(found.date, text, locale))
            return std::nullopt;
        if (auto reminder =
                finishDetectedDate(found.date, text, time, reference, calendar, lexicon))
            return reminder;
    }
    return std::nullopt;
}

std::optional<ParsedReminder> finalChecks(std::optional<ParsedReminder> candidate,
                                          const QString &input, Date reference)
{
    if (!candidate || candidate->confidence == ParsedReminder::Confidence::low ||
        candidate->date <= reference)
        return std::nullopt;
    // Show the user's own capitals.
    if (!candidate->matchedText.isEmpty()) {
        const qsizetype at = input.indexOf(candidate->matchedText, 0, Qt::CaseInsensitive);
        if (at >= 0)
            candidate->matchedText = input.mid(at, candidate->matchedText.size());
    }
    return candidate;
}

} // namespace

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
    if (date <= reference)
        date = calendar.adding(date, ReminderCalendar::Unit::day, 1).value_or(date);
    return ParsedReminder{date,
                          std::nullopt,
                          time->matched,
                          time->explicitMeridiem ? ParsedReminder::Confidence::high
                                                 : ParsedReminder::Confidence::medium,
                          true,
                          false,
                          false};
}

std::optional<ParsedReminder> parse(const QString &text, Date reference,
                                    const ReminderCalendar &calendar, const QLocale &locale)
{
    const QString clean = normalizeDigits(text).normalized(QString::NormalizationForm_C).trimmed();
    if (clean.isEmpty())
        return std::nullopt;
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    if (!recurrenceCountIsSupported(clean, lexicon) || mentionsThePast(clean.toLower(), lexicon))
        return std::nullopt;
    const QString screened = screenedText(clean);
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
    if (auto day = detectRelativeDay(screened, time, reference, calendar, lexicon))
        return finalChecks(day, text, reference);

    std::optional<ParsedReminder> dated;
    const LocalizedDateDetection written =
        detectLocalizedDate(screened, clean, time, reference, calendar, locale);
    if (written.kind == LocalizedDateDetection::Kind::reminder)
        dated = written.reminder;
    else if (written.kind == LocalizedDateDetection::Kind::none)
        dated = detectedDateCandidate(screened, time, reference, calendar, locale, lexicon);
    if (!dated)
        dated = timeOnlyReminder(time, reference, calendar);
    return finalChecks(dated, text, reference);
}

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
