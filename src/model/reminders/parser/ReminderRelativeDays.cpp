/*
 * Turns day phrases such as "tomorrow", "end of day", "next friday" or "on the 15th" into a
 * reminder date, relative to a reference moment and with an optional clock time found beforehand.
 * detectRelativeDay lowercases the text and tries the forms in a fixed order, and the first that
 * answers wins, so the order decides between overlapping phrases. The helpers expect that
 * lowercased text. Each form tries its English pattern or words along with the lexicon's phrases,
 * and combined patterns are kept in the lexicon under a key. A result also carries the matched
 * words and a confidence, low where the phrase names no day that can be settled.
 */
#include "model/reminders/parser/ReminderRelativeDays.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderDayPartMeridiem.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderWeekdays.h"

namespace ReminderTextParser {

namespace {

using Unit = ReminderCalendar::Unit;
using Confidence = ParsedReminder::Confidence;

// Used when a day is named without a time, for relative days and days of the month alike.
constexpr int relativeDayDefaultHour = 9;
// Serves both "end of day" and a bare "today".
constexpr int endOfDayHour = 17;

// Only a time with an explicit meridiem earns high confidence; a bare hour or no time at all stays
// medium.
Confidence commonConfidence(const std::optional<TimeSpec> &time)
{
    return time && time->explicitMeridiem ? Confidence::high : Confidence::medium;
}

// Pass the time as it stands after any reset: it sets both the confidence and the flag that a time
// was given, so a dropped time must not reach here.
ParsedReminder dayReminder(Date date, const QString &matched, const std::optional<TimeSpec> &time)
{
    return ParsedReminder{date,  std::nullopt, matched, commonConfidence(time), time.has_value(),
                          false, false};
}

// That day at the clock time, or at 09:00; the day itself when the calendar cannot form it.
Date dayAtClockOrNine(Date day, const std::optional<TimeSpec> &time,
                      const ReminderCalendar &calendar)
{
    return dayAtTime(day, time ? time->hour : relativeDayDefaultHour, time ? time->minute : 0,
                     calendar)
        .value_or(day);
}

// When the calendar cannot add the amount, the date comes back unchanged, so a caller cannot take
// for granted that the result is later.
Date added(Date date, Unit unit, qint64 amount, const ReminderCalendar &calendar)
{
    return calendar.adding(date, unit, amount).value_or(date);
}

// Where a week begins is the calendar's choice, so whether a Sunday and the Monday after it share
// a week depends on it.
bool sameWeek(Date a, Date b, const ReminderCalendar &calendar)
{
    return calendar.startOfWeek(a) == calendar.startOfWeek(b);
}

// The English pattern goes first in every language; the lexicon's phrases count only when it finds
// nothing, even if one of them stands earlier in the text.
std::optional<QString> patternOrPhrase(const QString &pattern, const QStringList &phrases,
                                       const QString &text)
{
    if (const auto m = firstMatch(pattern, text))
        return m->text;
    return firstPhraseMatch(phrases, text);
}

// Takes no clock time, so one found elsewhere in the phrase plays no part. At 16:59 the result is
// 17:00 the same day; at 17:00 sharp it is already 17:00 the next day, since the date must be
// later than the reference.
std::optional<ParsedReminder> endOfDay(const QString &t, Date reference,
                                       const ReminderCalendar &calendar,
                                       const ReminderLexicon &lexicon)
{
    const auto matched = patternOrPhrase(
        QStringLiteral("\\b(by\\s+)?(end\\s+of\\s+(the\\s+)?day|eod|end\\s+of\\s+business|cob)\\b"),
        lexicon.endOfDay, t);
    if (!matched)
        return std::nullopt;
    Date date = reference;
    if (const auto fiveToday = calendar.settingTime(reference, endOfDayHour, 0, 0)) {
        date = *fiveToday;
        if (date <= reference)
            date = added(date, Unit::day, 1, calendar);
    }
    return ParsedReminder{date, std::nullopt, *matched, Confidence::medium, false, false, false};
}

// Blanks the places where the word for tomorrow means morning, so that `tomorrow` does not fire on
// them. A space goes in rather than nothing, so that the words on either side do not run together
// into a new one.
QString maskedForTomorrow(const QString &t, const ReminderLexicon &lexicon)
{
    QString masked = t;
    // Blanking one phrase can uncover the next, so the phrases go one by one once any is there.
    const QString anyAmbiguous =
        lexicon.sitePattern(QStringLiteral("tomorrow.morningAmbiguous"), [&]() -> QString {
            return anyPhrasePattern(lexicon.morningAmbiguous);
        });
    if (!anyAmbiguous.isEmpty() && matches(anyAmbiguous, masked)) {
        for (const QString &phrase : lexicon.morningAmbiguous)
            masked = replacingMatches(wholePhrasePattern(phrase), masked, QStringLiteral(" "));
    }
    // For languages where the word for tomorrow means morning after a weekday, as in German
    // "montag morgen". Only the first word of the lexicon's tomorrow list is treated so.
    if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty())
        masked =
            replacingMatches(lexicon.sitePattern(QStringLiteral("tomorrow.weekdayMorning"),
                                                 [&]() -> QString {
                                                     return QStringLiteral("(?<![\\p{L}])(?:") +
                                                            lexicon.weekdayMorningAlternative(
                                                                lexicon.tomorrow.front()) +
                                                            QStringLiteral(")(?![\\p{L}])");
                                                 }),
                             masked, QStringLiteral(" "));
    return masked;
}

// The time comes by value because it may be dropped. With "tomorrow, friday 5pm" and a
// day-anchored time, the 5pm goes and the result is tomorrow at 09:00, marked as having no time.
// The phrase is sought in the masked text, but the time's place in the full one, where the weekday
// names are still whole.
std::optional<ParsedReminder> tomorrow(const QString &t, std::optional<TimeSpec> time,
                                       Date reference, const ReminderCalendar &calendar,
                                       const ReminderLexicon &lexicon)
{
    const QString masked = maskedForTomorrow(t, lexicon);
    const auto matched =
        patternOrPhrase(QStringLiteral("\\b(tomorrow|tmrw|tmro|tmr)\\b"), lexicon.tomorrow, masked);
    if (!matched)
        return std::nullopt;
    // "tomorrow, friday 9am": the time belongs to the weekday.
    if (time && time->dayAnchored &&
        timeFollowsPhrase(QStringLiteral("weekdayNameAlternation"), *time, t, lexicon))
        time.reset();
    return dayReminder(dayAtClockOrNine(added(reference, Unit::day, 1, calendar), time, calendar),
                       *matched, time);
}

// A more exact day in the same text comes first: a weekday, then a day of the month. Only without
// either does it mean seven days on, so a reference on the 10th gives the 17th, at the given time
// or 09:00.
std::optional<ParsedReminder> nextWeek(const QString &t, const std::optional<TimeSpec> &time,
                                       Date reference, const ReminderCalendar &calendar,
                                       const ReminderLexicon &lexicon, bool weekdaysDecide)
{
    const auto week = patternOrPhrase(QStringLiteral("\\bnext\\s+week\\b"), lexicon.nextWeek, t);
    if (!week)
        return std::nullopt;
    // The true at the end puts the weekday in next week even when the text does not say "next"
    // right beside its name.
    if (auto weekday = weekdaysDecide
                           ? detectWeekdayPhrase(t, time, reference, calendar, lexicon, true)
                           : std::nullopt) {
        // Both phrases belong to the reminder's wording; if they cannot be joined, the weekday's
        // own match is kept.
        if (const auto joined = joinMatchedPhrases(weekday->matchedText, *week, t, lexicon))
            weekday->matchedText = *joined;
        return weekday;
    }
    if (auto day = detectDayOfMonth(t, time, reference, calendar, false))
        return day;
    ParsedReminder result = dayReminder(
        dayAtClockOrNine(added(reference, Unit::day, 7, calendar), time, calendar), *week, time);
    // Lowers the high that an explicit am or pm would give: the time is sure, the day is only a
    // reading of "next week".
    result.confidence = Confidence::medium;
    return result;
}

std::optional<ParsedReminder> weekend(const QString &t, const std::optional<TimeSpec> &time,
                                      Date reference, const ReminderCalendar &calendar,
                                      const ReminderLexicon &lexicon)
{
    const auto matched = patternOrPhrase(QStringLiteral("\\b(?:(?:this|next|the)\\s+)?weekend\\b"),
                                         lexicon.weekend, t);
    if (!matched)
        return std::nullopt;
    // The last flag says that no time was given, so the zeros passed for hour and minute are
    // placeholders, not midnight.
    Date date = nextWeekdayOccurrence({7}, time ? time->hour : 0, time ? time->minute : 0, !time,
                                      reference, calendar);
    // Moves on only if the day found lies in the reference's own week. On a Wednesday that is the
    // coming weekend, so "next weekend" is seven days later; once the search has already reached
    // the following week, adding seven would skip one.
    if (firstMatch(QStringLiteral("\\bnext\\s+weekend\\b"), t) &&
        sameWeek(date, reference, calendar))
        date = added(date, Unit::day, 7, calendar);
    ParsedReminder result = dayReminder(date, *matched, time);
    result.confidence = Confidence::medium;
    return result;
}

// A day of the month in the text wins, then a weekday makes the phrase unsettled; only a bare
// "next month" becomes the date one month on.
std::optional<ParsedReminder> nextMonth(const QString &t, const std::optional<TimeSpec> &time,
                                        Date reference, const ReminderCalendar &calendar,
                                        const ReminderLexicon &lexicon)
{
    const auto month = patternOrPhrase(QStringLiteral("\\bnext\\s+month\\b"), lexicon.nextMonth, t);
    if (!month)
        return std::nullopt;
    if (auto day = detectDayOfMonth(t, time, reference, calendar, true)) {
        if (const auto joined = joinMatchedPhrases(day->matchedText, *month, t, lexicon))
            day->matchedText = *joined;
        return day;
    }
    // "next month on friday" names no day the reader can settle.
    if (findWeekdayMention(t, calendar, lexicon))
        return ParsedReminder{reference, std::nullopt, *month, Confidence::low,
                              false,     false,        false};
    ParsedReminder result = dayReminder(
        dayAtClockOrNine(added(reference, Unit::month, 1, calendar), time, calendar), *month, time);
    result.confidence = Confidence::medium;
    return result;
}

struct TodayRow
{
    QString phrase;
    // The hour used when the text gives no time.
    int hour;
    // Whether a time that is not fixed to a half of the day moves to the later half. It is false
    // for "this morning", where 9 must stay 9.
    bool lean;
    // Passed on to shiftToLaterHalf, and set for the tonight words but not for the evening ones.
    bool night;
};

// The order matters, since the first row whose phrase is found decides the hour and the lean; the
// English rows stand before the lexicon's.
QList<TodayRow> todayPhraseTable(const ReminderLexicon &lexicon)
{
    QList<TodayRow> rows{
        {QStringLiteral("tonight"), 19, true, true},
        {QStringLiteral("tonite"), 19, true, true},
        {QStringLiteral("this evening"), 19, true, false},
        {QStringLiteral("this afternoon"), 15, true, false},
        {QStringLiteral("this morning"), 9, false, false},
    };
    for (const QString &phrase : lexicon.tonight)
        rows.append({phrase, 19, true, true});
    for (const QString &phrase : lexicon.thisEvening)
        rows.append({phrase, 19, true, false});
    return rows;
}

// Later than the reference: the same day, else the next.
Date notBeforeReference(Date date, Date reference, const ReminderCalendar &calendar)
{
    // A date equal to the reference moves on as well. The step is a single day, enough for dates
    // built on the reference's own day.
    return date > reference ? date : added(date, Unit::day, 1, calendar);
}

} // namespace

// Hours of 24 and more run into the following days: 25 gives a carry of 1 and hour 1, so 01:00 the
// next day. None when the calendar cannot form the time or the carried day.
std::optional<Date> dayAtTime(Date day, int hour, int minute, const ReminderCalendar &calendar)
{
    const int carry = hour / 24;
    const auto date = calendar.settingTime(day, hour % 24, minute, 0);
    if (!date || carry == 0)
        return date;
    return calendar.adding(*date, Unit::day, carry);
}

// Tells whom a time belongs to when a phrase names two days. For "friday 9am" and the time "9am",
// the text before position 7 is "friday ", which ends in a weekday and white space, so the answer
// is true. A comma between them makes it false.
bool timeFollowsPhrase(const QString &alternationKey, const TimeSpec &time, const QString &text,
                       const ReminderLexicon &lexicon)
{
    // The text searched is lowercase, so the time's wording must be too.
    const QString matched = time.matched.toLower();
    if (matched.isEmpty())
        return false;
    // A word of the alternation and white space right before any place the time is written.
    const QString before =
        lexicon.sitePattern(QStringLiteral("timeFollows.") + alternationKey, [&]() -> QString {
            return QStringLiteral("(?<![\\p{L}])(?:") + lexicon.alternation(alternationKey) +
                   QStringLiteral(")\\s+$");
        });
    // The same time may be written more than once, so every place is tried; one that follows such
    // a word is enough.
    for (qsizetype at = text.indexOf(matched); at >= 0; at = text.indexOf(matched, at + 1)) {
        if (matches(before, text.left(at)))
            return true;
    }
    return false;
}

// Looks first for phrases such as "tonight" or "this evening", then for plain "today". A time that
// belongs to another day named in the text is dropped beforehand, so that it does not set the hour
// here.
std::optional<ParsedReminder> detectTodayPhrase(const QString &t, std::optional<TimeSpec> time,
                                                Date reference, const ReminderCalendar &calendar,
                                                const ReminderLexicon &lexicon)
{
    bool afterWeekday = false;
    if (time) {
        if (time->halfDay != HalfDay::fixed &&
            timeFollowsPhrase(QStringLiteral("tomorrowAlternation"), *time, t, lexicon)) {
            time.reset();
        } else {
            // A time after a weekday but not anchored to it is kept as written: the flag stops the
            // later code from moving it to the other half of the day.
            afterWeekday =
                timeFollowsPhrase(QStringLiteral("weekdayNameAlternation"), *time, t, lexicon);
            if (afterWeekday && time->dayAnchored)
                time.reset();
        }
    }
    const QString anyToday = lexicon.sitePattern(QStringLiteral("today.phrases"), [&]() -> QString {
        QStringList phrases;
        for (const TodayRow &row : todayPhraseTable(lexicon))
            phrases.append(row.phrase);
        return anyPhrasePattern(phrases);
    });
    const bool todayPhrase = !anyToday.isEmpty() && matches(anyToday, t);
    // The table is built again only once the combined pattern has matched, which spares most texts
    // the work; otherwise the loop runs over an empty list.
    for (const TodayRow &row : todayPhrase ? todayPhraseTable(lexicon) : QList<TodayRow>()) {
        const auto matched = firstPhraseMatch({row.phrase}, t);
        if (!matched)
            continue;
        int hour = time ? time->hour : row.hour;
        const int minute = time ? time->minute : 0;
        // Shifts only a time whose half of the day is open, so an hour with a fixed half keeps its
        // value even beside "tonight". The shifted hour may be 24 or more, which dayAtTime carries
        // over.
        if (time && row.lean && time->halfDay != HalfDay::fixed && !afterWeekday)
            hour = shiftToLaterHalf(*time, true, row.night).hour;
        Date date = notBeforeReference(
            dayAtTime(reference, hour, minute, calendar).value_or(reference), reference, calendar);
        // Before one in the morning, "tonight at 1" is the coming one o'clock of this same day.
        if (hour >= 24) {
            // With hour 25 at 00:30, the date so far is 01:00 tomorrow; 25 - 24 gives 01:00 today,
            // which is still ahead and wins. At 22:00 that moment has passed, and 01:00 tomorrow
            // stays.
            if (const auto sameDay = dayAtTime(reference, hour - 24, minute, calendar);
                sameDay && *sameDay > reference)
                date = *sameDay;
        }
        return dayReminder(date, *matched, time);
    }
    const auto matched = patternOrPhrase(QStringLiteral("\\btoday\\b"), lexicon.today, t);
    if (!matched)
        return std::nullopt;
    if (time) {
        Date date = dayAtTime(reference, time->hour, time->minute, calendar).value_or(reference);
        // Tries the other half of the day before giving up on today. At 14:00 a leaned 3 is past,
        // so (3 + 12) % 24 gives 15:00. At 22:00 a leaned 9 is past as 09:00 and as 21:00, so it
        // ends up as 09:00 tomorrow.
        if (time->halfDay == HalfDay::leaned && date <= reference && !afterWeekday) {
            const auto otherHalf =
                dayAtTime(reference, (time->hour + 12) % 24, time->minute, calendar);
            if (otherHalf && *otherHalf > reference)
                date = *otherHalf;
        }
        return dayReminder(notBeforeReference(date, reference, calendar), *matched, time);
    }
    // Without a time, "today" means 17:00; from then on it is one hour after the reference, so
    // 18:20 gives 19:20.
    Date date = calendar.settingTime(reference, endOfDayHour, 0, 0).value_or(reference);
    if (date <= reference)
        date = reference.addingSeconds(3600);
    return ParsedReminder{date, std::nullopt, *matched, Confidence::medium, false, false, false};
}

// Finds the nearest date for the weekday named, then moves it a week on if a "next" form or the
// caller's context asks for it and the date is still in this week. The wording reported is the
// widest form recognised.
std::optional<ParsedReminder> detectWeekdayPhrase(const QString &t,
                                                  const std::optional<TimeSpec> &time,
                                                  Date reference, const ReminderCalendar &calendar,
                                                  const ReminderLexicon &lexicon,
                                                  bool nextWeekContext)
{
    const auto mention = findWeekdayMention(t, calendar, lexicon);
    if (!mention)
        return std::nullopt;
    QString matched = mention->matched;
    if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty()) {
        const auto morning = firstMatch(
            lexicon.sitePattern(QStringLiteral("weekday.morning"),
                                [&]() -> QString {
                                    return QStringLiteral("(?<![\\p{L}])(?:") +
                                           lexicon.weekdayMorningAlternative(
                                               lexicon.tomorrow.front()) +
                                           QStringLiteral(")(?![\\p{L}])");
                                }),
            t);
        // Widens the match only when the morning phrase begins with the very weekday found, not
        // with another one in the text.
        if (morning && morning->text.startsWith(mention->matched))
            matched = morning->text;
    }
    // "next friday", "vendredi prochain": one pattern per form and side, longest words first.
    const auto nextForm = [&](const QString &side, const QStringList &words,
                              bool before) -> QString {
        // The form is part of the key because the pattern contains it; with the side alone, the
        // first weekday seen would serve for all the others.
        return lexicon.sitePattern(side + mention->form, [&]() -> QString {
            QStringList sorted = words;
            sortStringsLongestFirst(sorted);
            QStringList escaped;
            for (const QString &word : std::as_const(sorted))
                escaped.append(escapedWords(word));
            if (escaped.isEmpty())
                return {};
            const QString any = QStringLiteral("(?:") + escaped.join(u'|') + u')';
            const QString form = escapedPattern(mention->form);
            return QStringLiteral("(?<![\\p{L}])") +
                   (before ? any + QStringLiteral("\\s+") + form
                           : form + QStringLiteral("\\s+") + any) +
                   QStringLiteral("(?![\\p{L}])");
        });
    };
    bool next = nextWeekContext;
    const QString nextBefore =
        nextForm(QStringLiteral("weekday.nextBefore:"),
                 QStringList{QStringLiteral("next")} + lexicon.nextWeekdayPrefixes, true);
    // Tried even when the context already says next, because it also widens the matched text from
    // "friday" to "next friday".
    if (const auto m = firstMatch(nextBefore, t)) {
        next = true;
        matched = m->text;
    } else if (!next) {
        const QString nextAfter = nextForm(QStringLiteral("weekday.nextAfter:"),
                                           lexicon.nextWeekdaySuffixes, false);
        // A lexicon without such suffixes gives an empty pattern, which would match any text, so
        // it is skipped.
        if (const auto m = nextAfter.isEmpty() ? std::nullopt : firstMatch(nextAfter, t)) {
            next = true;
            matched = m->text;
        }
    }
    Date date = nextWeekdayOccurrence({mention->weekday}, time ? time->hour : 0,
                                      time ? time->minute : 0, !time, reference, calendar);
    // With weeks from Monday and a reference on Wednesday, "next friday" finds this week's Friday
    // and moves seven days on, while "next monday" already lies in the following week and stays.
    if (next && sameWeek(date, reference, calendar))
        date = added(date, Unit::day, 7, calendar);
    return dayReminder(date, matched, time);
}

// Reads "the 15th" as a date in the reference's month, or in the month after if that has passed or
// lacks the day; it looks no further. With `nextMonth` set, only the month after is tried.
std::optional<ParsedReminder> detectDayOfMonth(const QString &t,
                                               const std::optional<TimeSpec> &time, Date reference,
                                               const ReminderCalendar &calendar, bool nextMonth)
{
    // Every day of the month is in digits.
    if (!mayHoldDigit(t))
        return std::nullopt;
    // "on the" or "by the" is enough for a date. A bare "the 2nd" must end the text or stand
    // before punctuation, so that "the 2nd draft" is not one.
    QStringList patterns{
        QStringLiteral("\\b((?:on|by)\\s+the\\s+(\\d{1,2})(?:st|nd|rd|th))\\b"),
        QStringLiteral("\\b(the\\s+(\\d{1,2})(?:st|nd|rd|th))\\s*(?:[.,!?;:)]|$)"),
    };
    // A time or "next month" makes a date likely enough to accept "the 15th" anywhere.
    if (time || nextMonth)
        patterns.append(QStringLiteral("\\b(the\\s+(\\d{1,2})(?:st|nd|rd|th))\\b"));
    int day = 0;
    QString matched;
    for (const QString &pattern : std::as_const(patterns)) {
        const auto m = firstMatch(pattern, t);
        const auto n = m ? intGroup(2, m->groups) : std::nullopt;
        // A number out of range, as in "on the 45th", does not end the search; the next pattern
        // still gets its turn.
        if (n && *n >= 1 && *n <= 31) {
            day = *n;
            matched = group(1, m->groups);
            break;
        }
    }
    if (day == 0)
        return std::nullopt;
    const int hour = time ? time->hour : relativeDayDefaultHour;
    const int minute = time ? time->minute : 0;
    const auto buildOn = [&](Date base) -> std::optional<Date> {
        const auto fields = calendar.fields(base);
        const auto date = calendar.date(fields.year, fields.month, day);
        // The day must exist in that month: no spill into the next.
        if (!date || calendar.fields(*date).day != day ||
            calendar.fields(*date).month != fields.month)
            return std::nullopt;
        return dayAtTime(*date, hour, minute, calendar);
    };
    std::optional<Date> date;
    if (nextMonth) {
        date = buildOn(added(reference, Unit::month, 1, calendar));
    } else {
        date = buildOn(reference);
        // From 10 April, "on the 31st" finds no such day in April, so the base moves to May and
        // gives 31 May. A day at or before the reference moves on in the same way.
        if (!date || *date <= reference)
            date = buildOn(added(reference, Unit::month, 1, calendar));
    }
    if (!date) {
        // With "next month" the answer is a low-confidence reminder rather than none; on none, the
        // caller would go on to read the phrase as a plain month from now.
        if (!nextMonth)
            return std::nullopt;
        return ParsedReminder{reference, std::nullopt, matched, Confidence::low,
                              false,     false,        false};
    }
    return dayReminder(*date, matched, time);
}

namespace {

// The day after tomorrow, end of day, today, tomorrow, next week, the weekend and next month.
std::optional<ParsedReminder> dayWordReminder(const QString &t,
                                              const std::optional<TimeSpec> &time,
                                              Date reference, const ReminderCalendar &calendar,
                                              const ReminderLexicon &lexicon, bool weekdaysDecide)
{
    // Must come before `tomorrow`, which would otherwise match the last word of this phrase and
    // give a date one day early.
    if (const auto matched =
            patternOrPhrase(QStringLiteral("\\b(?:the\\s+)?day\\s+after\\s+(?:tomorrow|tmrw|tmr)\\b"),
                            lexicon.dayAfterTomorrow, t))
        return dayReminder(
            dayAtClockOrNine(added(reference, Unit::day, 2, calendar), time, calendar), *matched,
            time);
    if (auto eod = endOfDay(t, reference, calendar, lexicon))
        return eod;
    if (auto today = detectTodayPhrase(t, time, reference, calendar, lexicon))
        return today;
    if (auto day = tomorrow(t, time, reference, calendar, lexicon))
        return day;
    if (auto week = nextWeek(t, time, reference, calendar, lexicon, weekdaysDecide))
        return week;
    if (auto saturday = weekend(t, time, reference, calendar, lexicon))
        return saturday;
    return nextMonth(t, time, reference, calendar, lexicon);
}

} // namespace

// With `weekdaysDecide` false, weekdays are passed over both here and inside "next week", leaving
// day words and days of the month to give the date.
std::optional<ParsedReminder> detectRelativeDay(const QString &text,
                                                const std::optional<TimeSpec> &time, Date reference,
                                                const ReminderCalendar &calendar,
                                                const ReminderLexicon &lexicon, bool weekdaysDecide)
{
    const QString t = text.toLower();
    // Each form up to next month needs one of these words; without any, only weekdays and days
    // of the month are left.
    const QString anyDayWord =
        lexicon.sitePattern(QStringLiteral("relativeDay.anyWord"), [&]() -> QString {
            // This list guards all the day-word forms: a new form, in English or in the lexicon,
            // needs one of its words here or it is never tried. A hit is only a hint: "next
            // friday" passes by "next", finds no day word and goes on to the weekdays.
            return anyPhrasePattern(
                QStringList{"tomorrow", "tmrw", "tmro", "tmr", "today", "tonight", "tonite",
                            "this", "eod", "end", "cob", "next", "weekend"} +
                lexicon.tomorrow + lexicon.dayAfterTomorrow + lexicon.today + lexicon.tonight +
                lexicon.thisEvening + lexicon.nextWeek + lexicon.nextMonth + lexicon.weekend +
                lexicon.endOfDay);
        });
    if (matches(anyDayWord, t)) {
        if (auto day = dayWordReminder(t, time, reference, calendar, lexicon, weekdaysDecide))
            return day;
    }
    if (weekdaysDecide) {
        if (auto weekday = detectWeekdayPhrase(t, time, reference, calendar, lexicon, false))
            return weekday;
    }
    return detectDayOfMonth(t, time, reference, calendar, false);
}

} // namespace ReminderTextParser
