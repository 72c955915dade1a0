#include "model/reminders/parser/ReminderDateDetector.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderCalendarDates.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRegex.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>

namespace {

using Found = ReminderDateDetector::Found;

constexpr int detectedDateHour = 12;

// A day and a month: none when they are no date at all (month 13), a date-shaped day that no
// year has (31 April) as a found date without a date.
std::optional<std::optional<Date>> nextDayOfYear(int month, int day, Date reference,
                                                 const ReminderCalendar &calendar)
{
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const auto today = calendar.fields(reference);
    // This year unless the day is past, else the next year that has the day (29 February).
    for (int year = today.year; year <= today.year + 4; ++year) {
        if (!QDate::isValid(year, month, day) ||
            (year == today.year && std::pair(month, day) < std::pair(today.month, today.day)))
            continue;
        return std::optional<Date>(calendar.date(year, month, day, detectedDateHour));
    }
    return std::optional<Date>();
}

struct DigitPair
{
    int first = 0;
    int second = 0;
};

// The pattern's matches, each read by `dateOf`; a match that overlaps one found before, or that
// `dateOf` does not take for a date, is left.
void collect(QList<Found> &found, const QString &pattern, const QString &text,
             const std::function<std::optional<std::optional<Date>>(
                 const ReminderTextParser::RegexMatch &)> &dateOf)
{
    for (const auto &m : ReminderTextParser::allMatches(pattern, text)) {
        const bool overlaps = std::any_of(found.begin(), found.end(), [&](const Found &f) {
            return m.start < f.start + f.length && f.start < m.start + m.length;
        });
        if (overlaps)
            continue;
        if (const auto date = dateOf(m))
            found.append({m.start, m.length, *date});
    }
}

bool endsWith(const QString &pattern, const QString &text, qsizetype position)
{
    return ReminderTextParser::matches(pattern, text.left(position));
}

QString dateCueBefore(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("detector.dateCue"), [&]() -> QString {
        return QStringLiteral("(?<![\\p{L}])(?:") +
               lexicon.alternation(QStringLiteral("dateCueAlternation")) +
               QStringLiteral(")\\s+$");
    });
}

// What makes a pair of numbers an hour and its minutes, or a range of hours, instead.
QString hourMarkAfter(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("detector.hourMark"), [&]() -> QString {
        return QStringLiteral("^\\s*(?:[ap]\\.?m(?![\\p{L}])|o['’]?clock|uhr|h(?![\\p{L}])|%|(?:") +
               lexicon.alternation(QStringLiteral("oclockAlternation")) + u'|' +
               lexicon.alternation(QStringLiteral("durationUnits")) +
               QStringLiteral(")(?![\\p{L}]))");
    });
}

QList<Found> sortedByPosition(QList<Found> found)
{
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.start < b.start; });
    return found;
}

} // namespace

QList<ReminderDateDetector::Found> ReminderDateDetector::matches(const QString &text,
                                                                 Date reference,
                                                                 const ReminderCalendar &calendar,
                                                                 const QLocale &locale)
{
    using namespace ReminderTextParser;
    QList<Found> found;
    // Every form has a day in digits.
    if (!mayHoldDigit(text))
        return found;
    const ReminderLexicon &lexicon = ReminderLexicon::forLocale(locale);
    const MonthCatalog catalog = monthCatalog(locale);
    const auto monthOf = [&](const QString &name) {
        return catalog.monthByKey.value(monthKey(name, locale));
    };
    const auto dayAt = [&](const RegexMatch &m, int dayGroup) {
        return m.start + m.text.indexOf(group(dayGroup, m.groups));
    };
    if (!catalog.alternation.isEmpty()) {
        collect(found, catalog.dayMonth, text,
                [&](const RegexMatch &m) -> std::optional<std::optional<Date>> {
                    // "at 10 May 5": the month has its own day; the 10 is an hour.
                    if (dayFollowsClockCue(text, dayAt(m, 1), lexicon) &&
                        ReminderTextParser::matches(QStringLiteral("^\\s+\\d{1,2}(?![\\p{N}:.])"),
                                                    text.mid(m.start + m.length)))
                        return std::nullopt;
                    return nextDayOfYear(monthOf(group(2, m.groups)),
                                         intGroup(1, m.groups).value_or(0), reference, calendar);
                });
        collect(found, catalog.monthDay, text, [&](const RegexMatch &m) {
            return nextDayOfYear(monthOf(group(1, m.groups)), intGroup(2, m.groups).value_or(0),
                                 reference, calendar);
        });
    }
    const bool monthFirst = monthPrecedesDay(locale);
    const auto pair = [&](const RegexMatch &m) {
        return DigitPair{intGroup(1, m.groups).value_or(0), intGroup(2, m.groups).value_or(0)};
    };
    const auto dayMonth = [&](DigitPair p, bool localeOrder) {
        const bool swapped = localeOrder && monthFirst;
        return nextDayOfYear(swapped ? p.first : p.second, swapped ? p.second : p.first,
                             reference, calendar);
    };
    const auto afterCue = [&](const RegexMatch &m) {
        return endsWith(dateCueBefore(lexicon), text, m.start);
    };
    // "version 1.2." names no day.
    static const QString versionBefore =
        QStringLiteral("\\b(?:version|versione|versión|versao|versão|versie|wersja|release|"
                       "update|v)\\s*$");
    if (!text.contains(u'/') && !text.contains(u'.') && !text.contains(u'-'))
        return sortedByPosition(found);
    collect(found,
            QStringLiteral("(?<![\\p{L}\\p{N}/.:-])(\\d{1,2})/(\\d{1,2})(?![\\p{L}\\p{N}/:-]|[.,]\\d)"),
            text, [&](const RegexMatch &m) { return dayMonth(pair(m), true); });
    // "24.12.": the closing dot makes it a date.
    collect(found, QStringLiteral("(?<![\\p{L}\\p{N}/.:-])(\\d{1,2})\\.(\\d{1,2})\\.(?!\\d)"), text,
            [&](const RegexMatch &m) -> std::optional<std::optional<Date>> {
                if (dayFollowsClockCue(text, m.start, lexicon) ||
                    endsWith(versionBefore, text, m.start))
                    return std::nullopt;
                return dayMonth(pair(m), false);
            });
    // "am 24.12": without its closing dot a pair may be a time, a price or a version, so only
    // a date cue makes it a date.
    collect(found,
            QStringLiteral("(?<![\\p{L}\\p{N}/.:-])(\\d{1,2})\\.(\\d{1,2})(?![\\p{L}\\p{N}/:-]|[.,]\\d)"),
            text, [&](const RegexMatch &m) -> std::optional<std::optional<Date>> {
                if (!afterCue(m))
                    return std::nullopt;
                return dayMonth(pair(m), false);
            });
    // "op 24-12", "24-12": a pair that may be a range of hours ("9-11") only after a date cue.
    collect(found,
            QStringLiteral("(?<![\\p{L}\\p{N}/.:-])(\\d{1,2})-(\\d{1,2})(?![\\p{L}\\p{N}/:-]|[.,]\\d)"),
            text, [&](const RegexMatch &m) -> std::optional<std::optional<Date>> {
                const DigitPair p = pair(m);
                if (dayFollowsClockCue(text, m.start, lexicon) ||
                    ReminderTextParser::matches(hourMarkAfter(lexicon),
                                                text.mid(m.start + m.length)) ||
                    (!afterCue(m) && p.first <= 12))
                    return std::nullopt;
                return dayMonth(p, true);
            });
    return sortedByPosition(found);
}
