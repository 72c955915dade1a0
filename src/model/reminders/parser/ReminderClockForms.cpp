/*
 * Reads clock forms whose hour depends on the words around it, and returns a TimeSpec, or nothing
 * when the form is absent or its numbers are out of range. The three entry points work alike: a
 * regex finds the form, the captured numbers are checked, and the half of the day is marked as
 * fixed, as notation (written 1 to 12) or as leaned, a guess that puts 1 to 7 in the afternoon.
 * Words of the locale come into the patterns from the lexicon. The order of tries matters, since
 * the first reading that succeeds is final.
 */
#include "model/reminders/parser/ReminderClockForms.h"

#include "model/reminders/parser/ReminderClockTimes.h"
#include "model/reminders/parser/ReminderDayPartMeridiem.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderMonthCatalog.h"
#include "model/reminders/parser/ReminderRegex.h"

#include <QtCore/QLocale>

namespace ReminderTextParser {

namespace {

QString memo(const ReminderLexicon &lexicon, const char *key)
{
    return lexicon.alternation(QString::fromLatin1(key));
}

bool isPm(const QString &letter)
{
    return letter.compare(u"p", Qt::CaseInsensitive) == 0;
}

// The first match of a pattern whose group 1 is a bare hour from 1 to `largestHour`, with the
// hour as written and as it leans.
struct BareHourMatch
{
    RegexMatch match;
    int writtenHour = 0;
    LeanedHour leaned;
};

// Hour 0 is refused here although leanBareHour would take it. Without a largest hour the limit is
// leanBareHour's own, 23. Only the first match is judged; when it fails, later numbers are not
// tried.
std::optional<BareHourMatch> bareHourMatch(const QString &pattern, const QString &lower,
                                           std::optional<int> largestHour)
{
    auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    const auto leaned = leanBareHour(group(1, m->groups));
    if (!hour || *hour < 1 || (largestHour && *hour > *largestHour) || !leaned)
        return std::nullopt;
    return BareHourMatch{std::move(*m), *hour, *leaned};
}

std::optional<TimeSpec> meridiemRange(const QString &rewritten)
{
    static const QString fromTo =
        QString::fromUtf8("\\b(?:from\\s+)?(\\d{1,2})(?::(\\d{2}))?\\s*(?:([ap])\\.?m\\.?)?(?:\\s*["
                          "-–—]\\s*|\\s+(?:to|until|"
                          "till)\\s+)(\\d{1,2})(?::(\\d{2}))?\\s*([ap])\\.?m\\.?\\b");
    static const QString between =
        QStringLiteral("\\bbetween\\s+(\\d{1,2})(?::(\\d{2}))?\\s*(?:([ap])\\.?m\\.?)?\\s+and\\s+("
                       "\\d{1,2})(?::(\\d{2}))?"
                       "\\s*([ap])\\.?m\\.?\\b");
    auto m = firstMatch(fromTo, rewritten);
    if (!m)
        m = firstMatch(between, rewritten);
    if (!m)
        return std::nullopt;
    // Both patterns number their groups alike, so one reading serves either: 1 to 3 are the
    // start's hour, minute and letter, 4 to 6 the end's.
    const auto start = intGroup(1, m->groups);
    const auto end = intGroup(4, m->groups);
    const auto startMinute = intGroup(2, m->groups);
    const auto endMinute = intGroup(5, m->groups);
    if (!start || !end || *start < 1 || *start > 12 || *end < 1 || *end > 12 ||
        (startMinute && *startMinute >= 60) || (endMinute && *endMinute >= 60))
        return std::nullopt;
    const bool endIsPm = isPm(group(6, m->groups));
    // `% 12` turns 12 into 0 before the pm offset, so 12am is minute 0 and 12pm is minute 720. A
    // 5pm end is 17 * 60 = 1020.
    const int endTotal = (*end % 12 + (endIsPm ? 12 : 0)) * 60 + endMinute.value_or(0);
    int hour = 0;
    if (!group(3, m->groups).isEmpty()) {
        hour = *start % 12 + (isPm(group(3, m->groups)) ? 12 : 0);
    } else {
        // A start without a letter borrows the end's half first. "2 to 5pm" gives 14:00, 840
        // minutes against 1020, and stays; "9 to 5pm" gives 21:00, 1260 minutes, and flips to 9.
        // "11 to 12am" flips to 23:00.
        hour = *start % 12 + (endIsPm ? 12 : 0);
        // The start lies before the end: "11 to 1pm" starts at 11 in the morning.
        if (hour * 60 + startMinute.value_or(0) >= endTotal)
            hour = *start % 12 + (endIsPm ? 0 : 12);
    }
    return TimeSpec{hour, startMinute.value_or(0), true, m->text, HalfDay::fixed, false};
}

// Shared by the "uhr" and "h" ranges, whose patterns put the start's hour in group 1 and its
// minutes in group 2. The hour is kept as written: 14 comes back fixed, while 9 is marked as
// notation.
std::optional<TimeSpec> notationRange(const QString &pattern, const QString &lower)
{
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    const auto minute = intGroup(2, m->groups);
    if (!hour || *hour < 0 || *hour > 23 || (minute && *minute >= 60))
        return std::nullopt;
    return TimeSpec{*hour, minute.value_or(0), true, m->text, notationHalfDay(group(1, m->groups)),
                    false};
}

// "9:00-10:00", "van 9:00 tot 10:00": the start, with its minutes.
std::optional<TimeSpec> minutesRange(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("clockRange.minutes"), [&]() -> QString {
            const QString separator = lexicon.usesDottedTime ? QStringLiteral("[:.]")
                                                             : QStringLiteral(":");
            return QStringLiteral("(?<![\\p{N}:.])(?:(?:") +
                   memo(lexicon, "looseRangeFromAlternation") +
                   QStringLiteral(")\\s+)?(\\d{1,2})") + separator +
                   QStringLiteral("(\\d{2})(?:\\s*(?:uhr|h))?(?:\\s*[-–—]\\s*|\\s+(?:") +
                   memo(lexicon, "looseRangeToAlternation") + QStringLiteral(")\\s+)\\d{1,2}") +
                   separator + QStringLiteral("\\d{2}(?![\\p{N}])");
        });
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    // "5:00-6:00" starts at 17:00, leaned, under a 12-hour lexicon, and at 5:00, as notation,
    // under one that writes the 24-hour clock.
    const auto hour = hourWithMinutes(group(1, m->groups), lexicon);
    const auto minute = intGroup(2, m->groups);
    if (!hour || !minute || *minute > 59)
        return std::nullopt;
    return TimeSpec{hour->hour, *minute, true, m->text, hour->halfDay, false};
}

// Neither minutes nor a unit is required, so both the opening and the joining word must be there,
// as in "de las 5 a las 7". Its start leans from 5 to 17.
std::optional<TimeSpec> pairedRange(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("clockRange.paired"), [&]() -> QString {
            return QStringLiteral("(?<![\\p{L}])(?:") + memo(lexicon, "clockRangeFromAlternation") +
                   QStringLiteral(")\\s+(\\d{1,2})(?::(\\d{2}))?\\s+(?:") +
                   memo(lexicon, "clockRangeToAlternation") +
                   QStringLiteral(")\\s+\\d{1,2}(?::\\d{2})?(?![\\p{L}\\p{N}:])");
        });
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const auto minute = intGroup(2, m->groups);
    const auto leaned = minute ? hourWithMinutes(group(1, m->groups), lexicon)
                               : leanBareHour(group(1, m->groups));
    if (!leaned || (minute && *minute > 59))
        return std::nullopt;
    return TimeSpec{leaned->hour, minute.value_or(0), minute || leaned->halfDay == HalfDay::fixed,
                    m->text,      leaned->halfDay,    false};
}

// Word cues need white space after them, while "@" may touch the digits, as in "@5". The wrapping
// adds no capture group, since callers count their own groups.
QString cueOrAt(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("clock.cueOrAt"), [&]() -> QString {
        return QStringLiteral("(?:\\b(?:") + memo(lexicon, "clockCueAlternation") +
               QStringLiteral(")\\s+|@\\s*)");
    });
}

std::optional<TimeSpec> spokenTailHour(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("cuedHour.spokenTail"), [&]() -> QString {
            return cueOrAt(lexicon) + QStringLiteral("(\\d{1,2})(?:\\s+(?:") +
                   memo(lexicon, "oclockAlternation") + QStringLiteral("))?\\s+(") +
                   memo(lexicon, "spokenClockTailAlternation") + QStringLiteral(")(?![\\p{L}])");
        });
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    if (!hour || *hour < 1 || *hour > 12)
        return std::nullopt;
    const QString tail = group(2, m->groups).simplified();
    for (const auto &entry : lexicon.spokenClockTails) {
        if (entry.phrase != tail)
            continue;
        // A negative tail belongs to the hour before, and 1 goes back to 12. "8" with -15 becomes
        // 7, then 19 by the next step, and the minute is (-15 + 60) % 60 = 45, so 19:45.
        int h = entry.minutes < 0 ? (*hour == 1 ? 12 : *hour - 1) : *hour;
        // Leaning comes after the step back, so that a quarter before 8 is an evening time while 8
        // with minutes added stays in the morning.
        if (h < 8)
            h += 12;
        return TimeSpec{h, (entry.minutes + 60) % 60, true, m->text, HalfDay::leaned, false};
    }
    return std::nullopt;
}

// No upper bound is passed, so hours up to 23 get through. "à 17 heures" is 17 with the third
// value true; "à 5 heures" leans to 17 with it false.
std::optional<TimeSpec> oclockWordHour(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("cuedHour.oclockWord"), [&]() -> QString {
            return cueOrAt(lexicon) + QStringLiteral("(\\d{1,2})\\s+(?:") +
                   memo(lexicon, "oclockAlternation") + QStringLiteral(")(?![\\p{L}])");
        });
    const auto found = bareHourMatch(pattern, lower, std::nullopt);
    if (!found)
        return std::nullopt;
    const auto &[match, writtenHour, leaned] = *found;
    return TimeSpec{leaned.hour, 0, writtenHour >= 13, match.text, leaned.halfDay, false};
}

// A month name with a day of its own: "at 10 May 5" is ten o'clock on 5 May.
QString monthWithDay(const ReminderLexicon &lexicon)
{
    const QString months = monthCatalog(QLocale(lexicon.languageCode)).alternation;
    // `(?!)` matches nothing. An empty month list would otherwise leave an empty alternative, and
    // white space with a number would pass for a month and day.
    if (months.isEmpty())
        return QStringLiteral("(?!)");
    return QStringLiteral("(?:") + months + QStringLiteral(")\\.?\\s+\\d{1,2}(?![\\p{N}:.])");
}

// The cue alone does not make a number an hour: what follows must be the end or one of the listed
// followers. "at 5" gives 17, leaned, and "at 5-6" takes its first hour.
std::optional<TimeSpec> followedBareHour(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("cuedHour.followed"), [&]() -> QString {
            // The guard against a following colon, dot or digit keeps "at 5:30" from being read as
            // a bare 5 and "at 15" from matching as "at 1".
            return cueOrAt(lexicon) +
                   QStringLiteral("(\\d{1,2})(?:\\s*[-–—]\\s*\\d{1,2})?(?![:.\\d])"
                                  "(?=\\s*(?:$|[.,!?;:)\\]]|o['’]?clock|sharp\\b|ish\\b|") +
                   memo(lexicon, "bareHourFollowAlt") + u'|' + monthWithDay(lexicon) +
                   QStringLiteral("))");
        });
    const auto found = bareHourMatch(pattern, lower, 12);
    if (!found)
        return std::nullopt;
    const auto &match = found->match;
    const auto &leaned = found->leaned;
    return TimeSpec{leaned.hour, 0, false, match.text, leaned.halfDay, false};
}

// The day word before the cue vouches for the hour, so the text after it is free apart from units
// and amounts: "tomorrow at 5 call Anna".
std::optional<TimeSpec> dayAnchoredHour(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("cuedHour.dayAnchored"), [&]() -> QString {
            const QString unitGuard =
                QStringLiteral("(?!\\s*(?:(?:") + memo(lexicon, "durationUnits") +
                QStringLiteral("|euros?|dollars?|percent|prozent)(?![\\p{L}])|[%€$£]))");
            // Group 1 is the day word, 2 the cue with its hour, 3 the cue and 4 the digits. The
            // look-behind keeps out a past day such as "last monday at 5".
            return QStringLiteral("(?<![\\p{L}])(?<!last\\s)(") +
                   memo(lexicon, "dayAnchorAlternation") + QStringLiteral(")\\s+((") +
                   cueOrAt(lexicon) +
                   QStringLiteral(")(\\d{1,2})(?:\\s*[-–—]\\s*\\d{1,2})?(?![:.\\d]))") + unitGuard;
        });
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const QString digits = group(4, m->groups);
    const auto hour = intGroup(4, m->groups);
    const auto leaned = leanBareHour(digits);
    if (!hour || *hour < 1 || !leaned)
        return std::nullopt;
    // After an evening-only day word, 1, 2 and 3 would lean to 13, 14 and 15 and 12 would stay
    // noon, which contradicts the evening, so no time is given. A leading zero, as in "02", fixes
    // the hour and is exempt.
    const bool smallHour = (*hour == 1 || *hour == 2 || *hour == 3 || *hour == 12) &&
                           !(digits.size() == 2 && digits.front() == u'0');
    if (smallHour && matches(lexicon.sitePattern(QStringLiteral("cuedHour.eveningOnly"),
                                                 [&]() -> QString {
                                                     return QStringLiteral("^(?:") +
                                                            memo(lexicon,
                                                                 "eveningOnlyAlternation") +
                                                            QStringLiteral(")$");
                                                 }),
                             group(1, m->groups)))
        return std::nullopt;
    const QString cue = group(3, m->groups).trimmed();
    // Cues other than "at" and "@" are accepted at once for hours that keep their written value,
    // such as "um 9" or "um 15". What remains is 1 to 7, which leaning moved to the afternoon.
    const bool accepted =
        cue == u"at" || cue == u"@" || leaned->halfDay != HalfDay::leaned || leaned->hour < 13;
    if (!accepted) {
        // "morgen um 5 mit Anna" may be five in the morning; a part of the day settles it.
        const QString partBefore =
            lexicon.sitePattern(QStringLiteral("cuedHour.partOfDayBefore"), [&]() -> QString {
                QString parts = memo(lexicon, "partOfDayAlternation");
                if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty())
                    parts += u'|' + lexicon.weekdayMorningAlternative(lexicon.tomorrow.front());
                return QStringLiteral("(?<![\\p{L}])(?:") + parts + QStringLiteral(")\\s+$");
            });
        // `start` is that of the whole match, so the cue's place is searched within it. The part
        // of the day must end right there, hence the `$` in the pattern.
        const qsizetype cueAt = m->start + m->text.indexOf(group(2, m->groups));
        if (!matches(partBefore, lower.left(cueAt)))
            return std::nullopt;
    }
    // `matched` is the cue with its hour and leaves out the day word, which is no part of the
    // clock time.
    return TimeSpec{leaned->hour, 0, *hour >= 13, group(2, m->groups), leaned->halfDay, true};
}

// "8 in the evening", "11 tonight", "7 de la tarde": the part of the day right after the hour
// settles the half ("page 5 tomorrow morning" is no five o'clock).
std::optional<TimeSpec> hourBeforeDayPart(const QString &lower, const ReminderLexicon &lexicon)
{
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("cuedHour.beforeDayPart"), [&]() -> QString {
            // The guard in front keeps out digits that belong to a longer number, a date or a
            // price. The part of the day is group 2 inside a look-ahead, so it is required but
            // stays outside the match text.
            return QStringLiteral("(?<![\\p{L}\\p{N}:.,/#$€£+-])(\\d{1,2})(?:\\s*(?:o['’]?clock|"
                                  "uhr|") +
                   memo(lexicon, "oclockAlternation") +
                   QStringLiteral(")(?![\\p{L}]))?(?=(\\s+(?:(?:in\\s+the|in|at|this)\\s+)?(?:") +
                   memo(lexicon, "partOfDayAlternation") + QStringLiteral(")(?![\\p{L}])))");
        });
    const auto found = bareHourMatch(pattern, lower, 12);
    if (!found)
        return std::nullopt;
    const auto &match = found->match;
    const auto &leaned = found->leaned;
    const TimeSpec bare{leaned.hour, 0, false, match.text, leaned.halfDay, false};
    auto settled = resolveMeridiemFromDayParts(bare, lower.mid(match.start), lexicon);
    // A half that is still a guess is not enough here, because no cue word stands before the
    // number.
    if (!settled || settled->halfDay != HalfDay::fixed)
        return std::nullopt;
    settled->matched = match.text + group(2, match.groups);
    return settled;
}

} // namespace

std::optional<TimeSpec> detectClockRange(const QString &lower, const QString &rewritten,
                                         const ReminderLexicon &lexicon)
{
    // In "move the call from 3 to 5pm" the word "from" names the old time, not the start of a
    // span, so the first two range readers are skipped. The others are still tried.
    static const QString reschedule =
        QStringLiteral("\\b(?:mov(?:e|ed|ing)|reschedul\\w*|push(?:ed)?|chang(?:e|ed)|shift(?:ed)?|"
                       "bump(?:ed)?)\\b.*\\bfrom\\b");
    if (!matches(reschedule, lower)) {
        // An am or pm on the end outranks plain minutes: "2:00-3:00am" has to start at 2:00, while
        // minutesRange would lean it to 14:00 under a 12-hour lexicon.
        if (auto range = meridiemRange(rewritten))
            return range;
        if (auto range = minutesRange(lower, lexicon))
            return range;
    }
    static const QString uhrRange =
        QStringLiteral("\\b(?:von\\s+)?(\\d{1,2})(?:[:.](\\d{2}))?(?:\\s*uhr)?"
                       "(?:\\s*[-–—]\\s*|\\s+bis\\s+)\\d{1,2}(?:[:.]\\d{2})?\\s*uhr\\b");
    if (auto range = notationRange(uhrRange, lower))
        return range;
    if (lexicon.usesHmarker) {
        // The start may carry its minutes after a colon ("9:00 - 10h00"), never stand in them.
        static const QString hRange = QStringLiteral(
            "(?<![\\p{N}:.])(\\d{1,2})(?:[h:](\\d{2})?)?\\s*[-–—]\\s*\\d{1,2}h(?:\\d{2})?(?![\\p{L}])");
        if (auto range = notationRange(hRange, lower))
            return range;
    }
    if (!lexicon.clockRangePairs.isEmpty())
        return pairedRange(lower, lexicon);
    return std::nullopt;
}

std::optional<TimeSpec> detectQuarterClock(const QString &rewritten, const ReminderLexicon &lexicon)
{
    // Groups 1 to 3 tell which form was used, 4 is the hour as digits or a number word, 5 the am
    // or pm letter. The closing guard refuses "quarter to 8:30" but lets a full stop pass.
    const QString core = lexicon.sitePattern(QStringLiteral("quarterClock.core"), [&]() -> QString {
        return QStringLiteral("(?:(half\\s+past)|(") + memo(lexicon, "quarterPastAlternation") +
               QStringLiteral(")|(") + memo(lexicon, "quarterToAlternation") +
               QStringLiteral("))\\s+(\\d{1,2}|") + memo(lexicon, "clockNumberAlternation") +
               QStringLiteral(")(?:\\s*([ap])\\.?m\\.?(?![\\p{L}])|\\s+uhr(?![\\p{L}]))?"
                              "(?![\\p{L}\\p{N}:]|\\.\\d)");
    });
    const QString cued = lexicon.sitePattern(QStringLiteral("quarterClock.cued"), [&]() -> QString {
        return QStringLiteral("\\b(?:") + memo(lexicon, "clockCueAlternation") +
               QStringLiteral(")\\s+") + core;
    });
    auto m = firstMatch(cued, rewritten);
    if (!m) {
        const QString bare =
            lexicon.sitePattern(QStringLiteral("quarterClock.bare"), [&]() -> QString {
                return QStringLiteral("(?<![\\p{L}])") + core +
                       QStringLiteral("(?=\\s*(?:$|[.,!?;:)\\]]|") +
                       memo(lexicon, "bareHourFollowAlt") + QStringLiteral("))");
            });
        m = firstMatch(bare, rewritten);
    }
    if (!m)
        return std::nullopt;
    const auto value = lexicon.numberValue(group(4, m->groups));
    if (!value || *value < 1 || *value > 12)
        return std::nullopt;
    int hour = int(*value);
    const int offset = !group(1, m->groups).isEmpty()   ? 30
                       : !group(2, m->groups).isEmpty() ? 15
                                                        : -15;
    const QString letter = group(5, m->groups);
    if (!letter.isEmpty()) {
        // Counting in minutes lets the step back cross noon or midnight. "quarter to 12pm" is 720
        // - 15 = 705, 11:45; "quarter to 12am" is -15, and adding 1440 makes 1425, 23:45.
        int total = (hour % 12 + (isPm(letter) ? 12 : 0)) * 60 + offset;
        if (total < 0)
            total += 1440;
        return TimeSpec{total / 60, total % 60, true, m->text, HalfDay::fixed, false};
    }
    int minute = offset;
    if (offset < 0) {
        hour = hour == 1 ? 12 : hour - 1;
        minute = offset + 60;
    }
    // Leaning follows the step back, so "quarter to 8" becomes 7 and then 19:45, while "quarter
    // past 8" stays at 8:15.
    if (hour < 8)
        hour += 12;
    return TimeSpec{hour, minute, true, m->text, HalfDay::leaned, false};
}

std::optional<TimeSpec> detectCuedHour(const QString &lower, const ReminderLexicon &lexicon)
{
    // In "shares closed at 12" the number is a value, not an hour. The guard needs the phrase to
    // end with that number, and a day word anywhere in the phrase lifts it.
    static const QString priceGuard =
        QStringLiteral("\\b(?:rated|priced|valued|closed|capped|peaked|trading|traded|ranked|"
                       "scored|listed|quoted|pegged|"
                       "sold|bought)\\s+at\\s+\\d{1,2}\\s*[.!?]*\\s*$");
    if (matches(priceGuard, lower) &&
        !matches(lexicon.sitePattern(QStringLiteral("cuedHour.dayAnchor"),
                                     [&]() -> QString {
                                         return QStringLiteral("(?<![\\p{L}])(?:") +
                                                memo(lexicon, "dayAnchorAlternation") +
                                                QStringLiteral(")(?![\\p{L}])");
                                     }),
                 lower))
        return std::nullopt;
    // The tail is read before the bare hour, because followedBareHour could settle for the hour
    // alone and lose the minutes.
    if (!lexicon.spokenClockTails.isEmpty()) {
        if (auto time = spokenTailHour(lower, lexicon))
            return time;
    }
    if (!lexicon.oclockWords.isEmpty()) {
        if (auto time = oclockWordHour(lower, lexicon))
            return time;
    }
    if (auto time = followedBareHour(lower, lexicon))
        return time;
    if (auto time = dayAnchoredHour(lower, lexicon))
        return time;
    // The one form that needs no cue word is left for last, so a cued hour wins over a number that
    // merely stands before a part of the day.
    return hourBeforeDayPart(lower, lexicon);
}

} // namespace ReminderTextParser
