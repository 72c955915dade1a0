/*
 * Finds a written calendar date in a phrase and makes it a reminder after the reference date.
 * detectLocalizedDate tries month names, then numbers with slashes or hyphens, then dotted ones,
 * and the parts it finds go to makeDateReminder, which checks them against the calendar. A form
 * that matches but gives no usable date ends the search as `invalid`, so the same text is not read
 * again by a later pattern. finishDetectedDate takes dates a detector has already formed and
 * follows the same rules for the default of 9:00, hours from 24 up and dates in the past.
 */
#include "model/reminders/parser/ReminderCalendarDates.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/values/IcuDateFormats.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <unicode/dtptngen.h>

namespace ReminderTextParser {

namespace {

using Detection = LocalizedDateDetection;

// No reminder here means that a date was recognised and refused. That must stay distinct from the
// default result detectLocalizedDate returns when no pattern matched.
Detection fromAssembly(std::optional<ParsedReminder> reminder)
{
    if (!reminder)
        return {Detection::Kind::invalid, std::nullopt};
    return {Detection::Kind::reminder, std::move(reminder)};
}

// A cheap test that saves looking up the month catalogue and running two patterns on text without
// a year. The run starts over at each character that is no digit, so "12 20" does not count as
// four.
bool holdsFourDigits(const QString &text)
{
    int run = 0;
    for (const QChar c : text) {
        run = c.isDigit() ? run + 1 : 0;
        if (run == 4)
            return true;
    }
    return false;
}

// A two-digit year is of this century: "24.12.27" is 2027, and a reminder's year lies ahead.
std::optional<int> yearOf(const RegexMatch &m, int yearGroup)
{
    const auto year = intGroup(yearGroup, m.groups);
    // The number of digits decides, not the value: "05" becomes 2005, while a year written with
    // four digits is taken as it stands.
    if (year && group(yearGroup, m.groups).size() == 2)
        return 2000 + *year;
    return year;
}

// The order of the fields lies in the group numbers the caller passes, so the same code reads
// year-first, day-first and month-first dates.
Detection numericDate(const RegexMatch &m, int yearGroup, int monthGroup, int dayGroup,
                      const std::optional<TimeSpec> &time, Date reference,
                      const ReminderCalendar &calendar)
{
    const auto year = yearOf(m, yearGroup);
    const auto month = intGroup(monthGroup, m.groups);
    const auto day = intGroup(dayGroup, m.groups);
    if (!year || !month || !day)
        return {Detection::Kind::invalid, std::nullopt};
    return fromAssembly(makeDateReminder(*year, *month, *day, m.text, time, reference, calendar));
}

std::optional<Detection> monthNameDate(const QString &screened, const std::optional<TimeSpec> &time,
                                       Date reference, const ReminderCalendar &calendar,
                                       const QLocale &locale)
{
    // Both forms carry a year of four digits.
    if (!holdsFourDigits(screened))
        return std::nullopt;
    const MonthCatalog catalog = monthCatalog(locale);
    if (catalog.alternation.isEmpty())
        return std::nullopt;
    // The two patterns have day and month in swapped groups and the year in group 3. These numbers
    // must change together with the catalogue's patterns.
    int dayGroup = 1;
    int monthGroup = 2;
    auto m = firstMatch(catalog.dayMonthYear, screened);
    if (!m) {
        dayGroup = 2;
        monthGroup = 1;
        m = firstMatch(catalog.monthDayYear, screened);
    }
    if (!m)
        return std::nullopt;
    // The name is brought to key form with the same locale before the lookup. A name without an
    // entry gives `invalid` instead of none, which keeps the numeric patterns from trying the
    // text.
    const auto month = catalog.monthByKey.constFind(monthKey(group(monthGroup, m->groups), locale));
    const auto day = intGroup(dayGroup, m->groups);
    const auto year = intGroup(3, m->groups);
    if (month == catalog.monthByKey.constEnd() || !day || !year)
        return Detection{Detection::Kind::invalid, std::nullopt};
    return fromAssembly(makeDateReminder(*year, *month, *day, m->text, time, reference, calendar));
}

} // namespace

std::optional<ParsedReminder> makeDateReminder(int year, int month, int day, const QString &matched,
                                               const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar)
{
    // A coarse test that lets April 31 through; reading the fields back below catches it.
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // Hours from 24 up belong to a later day: 25:30 on March 5 is built as 1:30 on March 5, then
    // moved by 25 / 24 = 1 day to March 6. Without a time the reminder is set for 9:00.
    const int hour = time ? time->hour % 24 : 9;
    const int minute = time ? time->minute : 0;
    const int carry = time ? time->hour / 24 : 0;
    auto date = calendar.date(year, month, day, hour, minute, 0);
    if (!date)
        return std::nullopt;
    const auto back = calendar.fields(*date);
    // A calendar may answer April 31 with May 1, or move a time that daylight saving skips.
    // Comparing each field refuses such a date. This has to come before the carry, which changes
    // the day on purpose.
    if (back.year != year || back.month != month || back.day != day || back.hour != hour ||
        back.minute != minute)
        return std::nullopt;
    if (carry > 0) {
        date = calendar.adding(*date, ReminderCalendar::Unit::day, carry);
        if (!date)
            return std::nullopt;
    }
    // Tested after the carry, since the added day can bring the date past the reference. An equal
    // date is refused too.
    if (*date <= reference)
        return std::nullopt;
    // The values follow the order in which ParsedReminder declares its fields; the last three are
    // hasExplicitTime, isRelativeOffset and isIntentOnly.
    return ParsedReminder{*date,
                          std::nullopt,
                          matched,
                          time && time->explicitMeridiem ? ParsedReminder::Confidence::high
                                                         : ParsedReminder::Confidence::medium,
                          time.has_value(),
                          false,
                          false};
}

namespace {

// Asks ICU for the locale's pattern of year, month and day and compares where the first M and d
// stand: "M/d/y" has them at 0 and 2, so the month leads; in "dd.MM.y" it does not. If ICU gives
// no usable pattern, only English counts as month first.
bool patternPutsMonthFirst(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(
            icu::Locale(locale.name().toLatin1().constData()), status));
    if (U_SUCCESS(status) && generator) {
        const QString format =
            IcuDateFormats::fromIcuText(generator->getBestPattern(u"yMd", status));
        const qsizetype month = format.indexOf(u'M');
        const qsizetype day = format.indexOf(u'd');
        if (U_SUCCESS(status) && month >= 0 && day >= 0)
            return month < day;
    }
    return reminderLanguageCode(locale) == u"en";
}

} // namespace

bool monthPrecedesDay(const QLocale &locale)
{
    // ICU's pattern generator takes milliseconds to make: one answer per locale.
    static QMutex lock;
    static QHash<QString, bool> answers;
    const QString key = locale.name();
    {
        // This scope releases the lock before the slow ICU work, so other locales need not wait
        // for it. Two threads may both work out the same key, which only stores the same answer
        // twice.
        const QMutexLocker locker(&lock);
        if (const auto found = answers.constFind(key); found != answers.constEnd())
            return *found;
    }
    const bool monthFirst = patternPutsMonthFirst(locale);
    const QMutexLocker locker(&lock);
    // Bounds the cache: once it holds 32 answers it is emptied before the next goes in. A lost
    // answer is simply worked out again.
    if (answers.size() > 31)
        answers.clear();
    answers.insert(key, monthFirst);
    return monthFirst;
}

bool dayFollowsClockCue(const QString &text, qsizetype position, const ReminderLexicon &lexicon)
{
    const QString before = text.left(position);
    if (before.trimmed().isEmpty())
        return false;
    // The pattern is tied to the end of the text before `position`, so the cue must stand right
    // before the number, spaces aside: "call @ 5" matches for the 5. A cue word must not follow a
    // letter, or the end of a longer word would count; "@" has no such condition.
    return matches(lexicon.sitePattern(QStringLiteral("date.afterClockCue"),
                                       [&]() -> QString {
                                           return QStringLiteral("(?:(?<![\\p{L}])(?:") +
                                                  lexicon.alternation(
                                                      QStringLiteral("clockCueAlternation")) +
                                                  QStringLiteral(")|@)\\s*$");
                                       }),
                   before);
}

LocalizedDateDetection detectLocalizedDate(const QString &screened, const QString &unversioned,
                                           const std::optional<TimeSpec> &time, Date reference,
                                           const ReminderCalendar &calendar, const QLocale &locale)
{
    if (auto named = monthNameDate(screened, time, reference, calendar, locale))
        return *named;
    // The year in front settles the order, so this form needs no locale. \\2 asks for the same
    // separator twice, which rules out "2027-01/05"; it also makes the separator group 2, hence
    // month and day in groups 3 and 4.
    if (const auto m = firstMatch(
            QStringLiteral(
                "(?<![\\p{L}\\p{N}])(\\d{4})([/-])(\\d{1,2})\\2(\\d{1,2})(?![\\p{L}\\p{N}])"),
            screened))
        return numericDate(*m, 1, 3, 4, time, reference, calendar);
    // Decides how "3/4/2027" reads: March 4 where the month comes first, otherwise April 3. The
    // other order is not tried afterwards, so "24/12/2027" is invalid in a month-first locale.
    const bool monthFirst = monthPrecedesDay(locale);
    if (const auto m = firstMatch(
            QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,2})([/-])(\\d{1,2})\\2(\\d{4}|\\d{2})"
                           "(?![\\p{L}\\p{N}])"),
            screened))
        return numericDate(*m, 4, monthFirst ? 1 : 3, monthFirst ? 3 : 1, time,
                                   reference, calendar);
    // Dotted dates are blanked with versions in the screened text: read them without that.
    if (!mayHoldDigit(unversioned))
        return {};
    // The unscreened text still holds version numbers, and "version 1.12.24" would pass for a date
    // below. Such a match ends the search for the whole text.
    static const QString versionDate =
        QStringLiteral("\\b(?:version|versione|versión|versao|versão|versie|wersja|v)"
                       "\\s+\\d{1,4}\\.\\d{1,2}\\.(?:\\d{4}|\\d{2})\\b");
    if (matches(versionDate, unversioned))
        return {Detection::Kind::invalid, std::nullopt};
    // The dot in the closing condition keeps the pattern from taking the front of a longer dotted
    // number such as "2027.1.5.3".
    if (const auto m = firstMatch(
            QStringLiteral(
                "(?<![\\p{L}\\p{N}])(\\d{4})\\.(\\d{1,2})\\.(\\d{1,2})(?![\\p{L}\\p{N}.])"),
            unversioned))
        return numericDate(*m, 1, 2, 3, time, reference, calendar);
    if (const auto m = firstMatch(
            QStringLiteral("(?<![\\p{L}\\p{N}])(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4}|\\d{2})"
                           "(?![\\p{L}\\p{N}.])"),
            unversioned))
        return numericDate(*m, 3, monthFirst ? 1 : 2, monthFirst ? 2 : 1, time,
                                   reference, calendar);
    return {};
}

bool mentionsNoon(const QString &text, const ReminderLexicon &lexicon)
{
    const QString lowered = text.toLower();
    if (firstPhraseMatch(QStringList{QStringLiteral("noon")} + lexicon.noon, lowered))
        return true;
    // A bare "12" is not enough, as it may be a day or another number: "12:00" and "12 pm" count,
    // "12:30" does not.
    return firstMatch(QStringLiteral("\\b12(?:(\\s*:\\s*00)|(\\s*p\\.?m\\.?))\\b"), lowered)
        .has_value();
}

std::optional<ParsedReminder> finishDetectedDate(Date detected, const QString &detectedText,
                                                 const std::optional<TimeSpec> &time,
                                                 Date reference, const ReminderCalendar &calendar,
                                                 const ReminderLexicon &lexicon)
{
    // The date detector makes its dates in this calendar.
    Date date = detected;
    const auto fields = calendar.fields(date);
    const bool replaced = fields.hour == 12 && fields.minute == 0 && fields.second == 0 &&
                          !mentionsNoon(detectedText, lexicon);
    if (replaced) {
        const int hour = time ? time->hour % 24 : 9;
        const int minute = time ? time->minute : 0;
        // If the calendar cannot set the time or add the days, the date reached so far is kept, so
        // only a date that is not after the reference gives no reminder.
        date = calendar.settingTime(date, hour, minute, 0).value_or(date);
        if (time && time->hour >= 24)
            date =
                calendar.adding(date, ReminderCalendar::Unit::day, time->hour / 24).value_or(date);
    }
    // Today's date after its time is past is no reminder; the next day would be another date.
    if (date <= reference)
        return std::nullopt;
    // A time that was not replaced came with the detected date, so it counts as explicit and gives
    // high confidence. A replaced one is explicit only if `time` was given, and reaches high
    // confidence only with an explicit AM or PM.
    const bool explicitTime = replaced ? time.has_value() : true;
    const auto confidence = !replaced || (time && time->explicitMeridiem)
                                ? ParsedReminder::Confidence::high
                                : ParsedReminder::Confidence::medium;
    return ParsedReminder{date, std::nullopt, detectedText, confidence, explicitTime, false, false};
}

} // namespace ReminderTextParser
