/*
 * Turns a reminder's text into a recurrence with its first date, or reports that it holds none or
 * one that is not supported. detectRecurrence packs the lowered text, clock time, reference date,
 * calendar and lexicon into a RecurrenceContext and runs the steps in a fixed order. A step that
 * returns nullopt passes control on; a found or invalid result ends the search, so the order
 * decides how a text that fits several forms is read. recurrenceCountIsSupported is a separate
 * check on counts written in digits, with limits that agree with those of the steps.
 */
#include "model/reminders/parser/ReminderRecurrences.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/ReminderDraft.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderRelativeDays.h"
#include "model/reminders/parser/ReminderWeekdays.h"

namespace ReminderTextParser {

namespace {

using Kind = NoteReminderRecurrence::Kind;

// Brings exactly one capture group, whose text ordinalCount turns into a number; a pattern that
// adds a group of its own after it reads that one as group 2.
const QString &ordinalPattern()
{
    static const QString pattern = QStringLiteral(
        "(\\d+(?:st|nd|rd|th)?|other|second|third|fourth|fifth|sixth|seventh|eighth|ninth|tenth)");
    return pattern;
}

QString memoKey(const ReminderLexicon &lexicon, const char *key)
{
    return lexicon.alternation(QString::fromLatin1(key));
}

// What every result shares: the clock time's hour and minute, or 09:00 without one.
struct RecurrenceContext
{
    // The whole reminder text, already in lower case, which the lower-case English words in the
    // patterns rely on.
    QString t;
    int hour = 0;
    int minute = 0;
    bool noTime = true;
    // Set for an hour of 24 or more; the steps that test it answer invalid instead of working out
    // a date.
    bool hourOutOfRange = false;
    // Keeps a part of the day from moving an hour that was written with am or pm.
    bool explicitMeridiem = false;
    Date reference;
    // Calendar and lexicon are held by reference, so a context must not outlive the arguments of
    // detectRecurrence.
    const ReminderCalendar &calendar;
    const ReminderLexicon &lexicon;
    QString every;
    // The every-words followed by a space anywhere: every pattern that starts with them needs it.
    bool mentionsEvery = false;

    RecurrenceDetection found(NoteReminderRecurrence recurrence, Date date,
                              const QString &matched) const
    {
        // Confidence follows the clock time alone: high when the text gave one, medium otherwise,
        // whichever pattern matched.
        return RecurrenceDetection::found(ParsedReminder{date, recurrence, matched,
                                                         noTime ? ParsedReminder::Confidence::medium
                                                                : ParsedReminder::Confidence::high,
                                                         !noTime, false, false});
    }
    Date nextOn(const QSet<int> &weekdays) const
    {
        return nextWeekdayOccurrence(weekdays, hour, minute, noTime, reference, calendar);
    }
    // The hour is a parameter because "every evening" and "nightly" may move it by twelve; the
    // minute is used as given.
    Date nextDaily(int atHour) const
    {
        return nextDailyOccurrence(atHour, minute, noTime, reference, calendar);
    }
    QString joined(const QString &a, const QString &b) const
    {
        // When the two phrases cannot be joined, the first alone stands as the matched text.
        return joinMatchedPhrases(a, b, t, lexicon).value_or(a);
    }
    std::optional<QString> patternOrPhrase(const QString &pattern, const QStringList &phrases) const
    {
        // The built-in English pattern is tried first, so it wins over the lexicon's phrases when
        // both occur.
        if (const auto m = firstMatch(pattern, t))
            return m->text;
        return firstPhraseMatch(phrases, t);
    }
};

NoteReminderRecurrence onWeekdays(const QSet<int> &days)
{
    // A QSet has no fixed order, so the days reach the recurrence unsorted.
    return NoteReminderRecurrence::onWeekdays(QList<qint64>(days.begin(), days.end()));
}

NoteReminderRecurrence every(Kind kind, qint64 n)
{
    return NoteReminderRecurrence::every(kind, n);
}

// Refuses what the recurrence kinds here do not cover: months, years and numbered weekdays. It
// answers invalid, not nullopt, because a later step could otherwise pick up another part of the
// text, such as the weekday in "monthly on Mondays".
std::optional<RecurrenceDetection> unsupported(const RecurrenceContext &c)
{
    const QString e = c.every;
    const QString words =
        c.lexicon.sitePattern(QStringLiteral("recurrence.unsupportedWords"), [&]() -> QString {
            return anyPhrasePattern(QStringList{"monthly", "yearly", "annually"} +
                                    c.lexicon.unsupportedRecurrenceWords);
        });
    if (!words.isEmpty() && matches(words, c.t))
        return RecurrenceDetection::invalid();
    if (!c.mentionsEvery)
        return std::nullopt;
    // The ordinal is optional, so "every month" and "every 3 months" are both refused.
    if (matches(c.lexicon.sitePattern(QStringLiteral("recurrence.monthsYears"),
                                      [&]() -> QString {
                                          return QStringLiteral("\\b(?:") + e +
                                                 QStringLiteral(")\\s+(?:") + ordinalPattern() +
                                                 QStringLiteral("\\s+)?(?:") +
                                                 memoKey(c.lexicon, "monthUnit") + u'|' +
                                                 memoKey(c.lexicon, "yearUnit") +
                                                 QStringLiteral(")\\b");
                                      }),
                c.t))
        return RecurrenceDetection::invalid();
    // The loop below runs one pattern for each weekday form, so it is entered only when the text
    // mentions a weekday and an every-word with an ordinal.
    if (!mentionsWeekdayForm(c.t, c.calendar, c.lexicon) ||
        !mentionsEveryWeekday(EveryWeekday::everyOrdinal, c.t, c.calendar, e, c.lexicon))
        return std::nullopt;
    for (const auto &form : weekdayForms(c.calendar, c.lexicon)) {
        // "other" is left out of these ordinals on purpose of the split: "every third tuesday"
        // ends here, while "every other tuesday" goes on to everyOtherWeekday.
        if (firstMatch(QStringLiteral("\\b(?:") + e +
                           QStringLiteral(
                               ")\\s+(?:second|third|fourth|fifth|last|\\d+(?:st|nd|rd|th))\\s+") +
                           escapedPattern(form.form) + QStringLiteral("\\b"),
                       c.t))
            return RecurrenceDetection::invalid();
    }
    return std::nullopt;
}

std::optional<RecurrenceDetection> minutesAndHours(const RecurrenceContext &c)
{
    if (!c.mentionsEvery)
        return std::nullopt;
    const auto m =
        firstMatch(c.lexicon.sitePattern(QStringLiteral("recurrence.minutesHours"),
                                         [&]() -> QString {
                                             return QStringLiteral("\\b(?:") + c.every +
                                                    QStringLiteral(")\\s+") + ordinalPattern() +
                                                    QStringLiteral("\\s*(") +
                                                    memoKey(c.lexicon, "minuteUnit") + u'|' +
                                                    memoKey(c.lexicon, "hourUnit") +
                                                    QStringLiteral(")\\b");
                                         }),
                   c.t);
    // Without a match an empty token is passed on, and it must yield no positive count, since the
    // lines below dereference m. "every 90 minutes" gives group 1 "90" and group 2 "minutes".
    const auto n = ordinalCount(m ? group(1, m->groups) : QString());
    if (!n || *n <= 0)
        return std::nullopt;
    if (c.lexicon.hourWords.contains(group(2, m->groups).toLower())) {
        // 87600 hours are 3650 days of 24 hours, the same span that detectRecurrence allows for a
        // count of days.
        if (*n > 87600)
            return RecurrenceDetection::invalid();
        // The first date counts from the reference, not from a clock time in the text: "every 2
        // hours" falls 7200 seconds after it.
        return c.found(every(Kind::hours, *n), c.reference.addingSeconds(double(*n) * 3600),
                       m->text);
    }
    // 5256000 minutes are again 3650 days, at 1440 minutes each.
    if (*n > 5256000)
        return RecurrenceDetection::invalid();
    return c.found(every(Kind::minutes, *n), c.reference.addingSeconds(double(*n) * 60), m->text);
}

std::optional<RecurrenceDetection> workingDaysOrWeekends(const RecurrenceContext &c)
{
    // The weekend comes from the calendar and is not fixed to two given days, so the working days
    // below are whatever it leaves of the seven.
    const QSet<int> weekend = ReminderDraft::weekendWeekdays(c.calendar);
    // Working days are tried before weekends, so a text that names both is read as weekdays.
    if (const auto m = c.patternOrPhrase(QStringLiteral("\\b(weekdays|every\\s+weekday)\\b"),
                                         c.lexicon.weekdaysWord)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        QSet<int> working{1, 2, 3, 4, 5, 6, 7};
        working.subtract(weekend);
        return c.found(onWeekdays(working), c.nextOn(working), *m);
    }
    if (const auto m = c.patternOrPhrase(QStringLiteral("\\b(weekends|every\\s+weekend)\\b"),
                                         c.lexicon.weekendsWord)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        return c.found(onWeekdays(weekend), c.nextOn(weekend), *m);
    }
    return std::nullopt;
}

std::optional<RecurrenceDetection> everyOtherWeekday(const RecurrenceContext &c)
{
    // Like unsupported, this tests cheaply for a weekday and for the every-other form before it
    // runs a pattern for each weekday form.
    if (!c.mentionsEvery || !mentionsWeekdayForm(c.t, c.calendar, c.lexicon) ||
        !mentionsEveryWeekday(EveryWeekday::everyOther, c.t, c.calendar, c.every, c.lexicon))
        return std::nullopt;
    for (const auto &form : weekdayForms(c.calendar, c.lexicon)) {
        const auto m =
            firstMatch(QStringLiteral("\\b(?:") + c.every + QStringLiteral(")\\s+other\\s+") +
                           escapedPattern(form.form) + QStringLiteral("\\b"),
                       c.t);
        if (!m)
            continue;
        // Cutting the phrase down to its weekday shows whether more days follow: "every other
        // monday and friday" becomes "monday and friday". A 14-day interval can hold only one
        // weekday, so such a list is refused.
        const QString rest = QString(c.t).replace(m->text, form.form);
        if (detectWeekdayList(rest, c.calendar, c.every, c.lexicon, false))
            return RecurrenceDetection::invalid();
        return c.found(every(Kind::days, 14), c.nextOn({form.weekday}), m->text);
    }
    return std::nullopt;
}

// "every 2 weeks"; none without an every-word.
std::optional<RegexMatch> everyWeeks(const RecurrenceContext &c)
{
    if (!c.mentionsEvery)
        return std::nullopt;
    // Group 1 is the count; the week unit is not captured. Both weekdaySets and everyFewWeeks read
    // the count from there.
    return firstMatch(c.lexicon.sitePattern(QStringLiteral("recurrence.weeks"),
                                            [&]() -> QString {
                                                return QStringLiteral("\\b(?:") + c.every +
                                                       QStringLiteral(")\\s+") + ordinalPattern() +
                                                       QStringLiteral("\\s*(?:") +
                                                       memoKey(c.lexicon, "weekUnit") +
                                                       QStringLiteral(")\\b");
                                            }),
                      c.t);
}

std::optional<RecurrenceDetection> weekdaySets(const RecurrenceContext &c)
{
    QSet<int> days;
    QString matched;
    // A list is tried before a single weekday; the other way round, "every monday and friday"
    // could lose its second day.
    if (const auto list = detectWeekdayList(c.t, c.calendar, c.every, c.lexicon, true)) {
        days = list->weekdays;
        matched = list->matched;
    } else if (const auto one = detectEveryWeekday(c.t, c.calendar, c.every, c.lexicon)) {
        days = {one->weekday};
        matched = one->matched;
    } else {
        return std::nullopt;
    }
    if (c.hourOutOfRange)
        return RecurrenceDetection::invalid();
    const Date date = c.nextOn(days);
    // A week count beside the weekdays changes the interval. One week keeps the whole set; a
    // larger count works for a single day only, so "every 3 weeks on mondays" becomes 21 days, and
    // with two days it is refused.
    if (const auto w = everyWeeks(c)) {
        if (const auto n = ordinalCount(group(1, w->groups))) {
            if (*n == 1)
                return c.found(onWeekdays(days), date, matched);
            // 520 weeks are 3640 days, the most whole tens of weeks within the 3650-day limit; 0
            // and 521 fall through to invalid.
            if (days.size() == 1 && *n >= 1 && *n <= 520)
                return c.found(every(Kind::days, 7 * *n), date, c.joined(matched, w->text));
            return RecurrenceDetection::invalid();
        }
    }
    // These words stand for a count of two weeks, so the same rule holds: one weekday gives 14
    // days, several are refused.
    if (const auto b = firstMatch(QStringLiteral("\\b(biweekly|fortnightly)\\b"), c.t)) {
        if (days.size() == 1)
            return c.found(every(Kind::days, 14), date, c.joined(matched, b->text));
        return RecurrenceDetection::invalid();
    }
    return c.found(onWeekdays(days), date, matched);
}

std::optional<RecurrenceDetection> partsOfDay(const RecurrenceContext &c)
{
    // The guarded every-word is stricter than mentionsEvery, which also accepts one at the end of
    // a longer word; failing here saves building the patterns below.
    if (!c.mentionsEvery ||
        !matches(c.lexicon.sitePattern(QStringLiteral("recurrence.everyWord"),
                                       [&]() -> QString {
                                           return QStringLiteral("(?<![\\p{L}])(?:") + c.every +
                                                  QStringLiteral(")\\s+");
                                       }),
                 c.t))
        return std::nullopt;
    const struct
    {
        QStringList words;
        // Tells that a bare clock hour with these words belongs to the second half of the day.
        bool afternoon;
    } families[] = {
        {QStringList{QStringLiteral("morning")} + c.lexicon.morning, false},
        {QStringList{QStringLiteral("afternoon")} + c.lexicon.afternoon, true},
        {QStringList{QStringLiteral("evening")} + c.lexicon.evening, true},
        {QStringList{QStringLiteral("night")} + c.lexicon.night, true},
    };
    for (const auto &family : families) {
        if (!anyPhraseMatches(family.words, c.t))
            continue;
        QStringList words = family.words;
        // Longest first, so that a phrase containing a shorter one is matched whole and the
        // matched text is complete.
        sortStringsLongestFirst(words);
        for (const QString &word : std::as_const(words)) {
            if (word.isEmpty())
                continue;
            const QString p = escapedWords(word);
            // "every other morning" gives an interval of 2 days, "every morning" 1; the plain form
            // needs the word directly after the every-word, so it does not match the first.
            for (const auto &[prefix, interval] :
                 {std::pair{QStringLiteral("other\\s+"), 2}, std::pair{QString(), 1}}) {
                const auto m = firstMatch(QStringLiteral("(?<![\\p{L}])(?:") + c.every +
                                              QStringLiteral(")\\s+") + prefix + p +
                                              QStringLiteral("(?![\\p{L}])"),
                                          c.t);
                if (!m)
                    continue;
                int hour = c.hour;
                // A bare hour is moved into the named half of the day: "every evening at 7" gives
                // 19, "every morning at 19" gives 7, and 12 stays 12 in both. An hour with am or
                // pm stays, and without a clock time the hour is not used at all.
                if (!c.noTime && !c.explicitMeridiem) {
                    if (family.afternoon && hour < 12)
                        hour += 12;
                    else if (!family.afternoon && hour >= 13)
                        hour -= 12;
                }
                return c.found(every(Kind::days, interval), c.nextDaily(hour), m->text);
            }
        }
    }
    return std::nullopt;
}

// Runs after weekdaySets, which returns a result for any weekday wording it recognises, so what
// arrives here is a week count alone or with a weekday written more loosely.
std::optional<RecurrenceDetection> everyFewWeeks(const RecurrenceContext &c)
{
    const auto w = everyWeeks(c);
    // As in minutesAndHours, no match means an empty token and so no count; past the next check w
    // is set.
    const auto n = ordinalCount(w ? group(1, w->groups) : QString());
    if (!n || *n <= 0)
        return std::nullopt;
    if (*n >= 521)
        return RecurrenceDetection::invalid();
    if (const auto list = detectWeekdayList(c.t, c.calendar, c.every, c.lexicon, false)) {
        // Several weekdays fit only a count of one, where the recurrence can be a set of days; a
        // longer interval has room for one.
        if (*n == 1 && !c.hourOutOfRange)
            return c.found(onWeekdays(list->weekdays), c.nextOn(list->weekdays), w->text);
        return RecurrenceDetection::invalid();
    }
    if (const auto mention = findWeekdayMention(c.t, c.calendar, c.lexicon)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        // One week is kept as a weekday recurrence, more as days: 2 weeks give 14, starting on the
        // next such weekday.
        const auto recurrence =
            *n == 1 ? onWeekdays({mention->weekday}) : every(Kind::days, 7 * *n);
        return c.found(recurrence, c.nextOn({mention->weekday}),
                       c.joined(w->text, mention->matched));
    }
    // With no weekday the first date is the next time the clock time comes round, today or
    // tomorrow, and the interval counts from there.
    return c.found(every(Kind::days, 7 * *n), c.nextDaily(c.hour), w->text);
}

std::optional<RecurrenceDetection> everyOtherWeek(const RecurrenceContext &c)
{
    // "biweekly" and "fortnightly" need no every-word, without which everyWeeks finds nothing, so
    // they get a step of their own.
    const auto m =
        firstMatch(QStringLiteral("\\b(every\\s+other\\s+week|biweekly|fortnightly)\\b"), c.t);
    if (!m)
        return std::nullopt;
    // The list test comes before the single mention, which would otherwise take one day of the
    // list and drop the rest.
    if (detectWeekdayList(c.t, c.calendar, c.every, c.lexicon, false))
        return RecurrenceDetection::invalid();
    if (const auto mention = findWeekdayMention(c.t, c.calendar, c.lexicon)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        return c.found(every(Kind::days, 14), c.nextOn({mention->weekday}),
                       c.joined(m->text, mention->matched));
    }
    return c.found(every(Kind::days, 14), c.nextDaily(c.hour), m->text);
}

// Returns a result in every case, so it is called only once a weekly phrase has been found.
RecurrenceDetection weekly(const RecurrenceContext &c, const QString &matched)
{
    if (const auto list = detectWeekdayList(c.t, c.calendar, c.every, c.lexicon, false)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        // For a list the matched text stays the weekly phrase alone; a single weekday below is
        // joined to it.
        return c.found(onWeekdays(list->weekdays), c.nextOn(list->weekdays), matched);
    }
    if (const auto mention = findWeekdayMention(c.t, c.calendar, c.lexicon)) {
        if (c.hourOutOfRange)
            return RecurrenceDetection::invalid();
        return c.found(onWeekdays({mention->weekday}), c.nextOn({mention->weekday}),
                       c.joined(matched, mention->matched));
    }
    // No weekday named: a 7-day interval starting at the next daily occurrence stands in for a
    // weekday set.
    return c.found(every(Kind::days, 7), c.nextDaily(c.hour), matched);
}

} // namespace

std::optional<qint64> ordinalCount(const QString &token)
{
    static const QHash<QString, qint64> words{
        {"other", 2}, {"second", 2},  {"third", 3},  {"fourth", 4}, {"fifth", 5},
        {"sixth", 6}, {"seventh", 7}, {"eighth", 8}, {"ninth", 9},  {"tenth", 10}};
    if (const auto found = words.constFind(token.toLower()); found != words.constEnd())
        return *found;
    // Only the leading digits count, so "3rd" is read as 3; a token that starts with none hands an
    // empty string to decimalInteger.
    qsizetype digits = 0;
    while (digits < token.size() && token[digits].isNumber())
        ++digits;
    return decimalInteger(token.left(digits));
}

Date nextDailyOccurrence(int hour, int minute, bool noTime, Date reference,
                         const ReminderCalendar &calendar)
{
    // Without a clock time both parts are replaced, giving 09:00 whatever hour and minute were
    // passed.
    const auto date = dayAtTime(reference, noTime ? 9 : hour, noTime ? 0 : minute, calendar);
    if (!date)
        return reference;
    // The comparison is strict: a time equal to the reference moves on a day. With a reference of
    // 10:15, 09:00 falls tomorrow and 11:00 today.
    if (*date > reference)
        return *date;
    return calendar.adding(*date, ReminderCalendar::Unit::day, 1).value_or(*date);
}

// True means there is nothing to object to, which includes text without any counted repetition.
bool recurrenceCountIsSupported(const QString &text, const ReminderLexicon &lexicon)
{
    // The count is in digits.
    if (!mayHoldDigit(text))
        return true;
    const QString t = text.toLower();
    const QString pattern =
        lexicon.sitePattern(QStringLiteral("recurrence.count"), [&]() -> QString {
            const QString units =
                QStringList{memoKey(lexicon, "minuteUnit"), memoKey(lexicon, "hourUnit"),
                            memoKey(lexicon, "dayUnit"),    memoKey(lexicon, "weekUnit"),
                            memoKey(lexicon, "monthUnit"),  memoKey(lexicon, "yearUnit")}
                    .join(u'|');
            return QStringLiteral("\\b(?:") + memoKey(lexicon, "everyAlternation") +
                   QStringLiteral(")\\s+(\\d+)\\s*(") + units + QStringLiteral(")\\b");
        });
    const auto m = firstMatch(pattern, t);
    if (!m)
        return true;
    const QString digits = group(1, m->groups);
    const auto n = decimalInteger(digits);
    // More than four digits are refused whatever the unit, so for minutes and hours 9999 is
    // reached before the limits below.
    if (!n || *n <= 0 || digits.size() > 4)
        return false;
    const QString unit = group(2, m->groups);
    if (lexicon.monthWords.contains(unit) || lexicon.yearWords.contains(unit))
        return false;
    const auto kind = lexicon.unitKind(unit);
    if (!kind)
        return false;
    // The entries are indexed by the kind's number, so they must keep the order of its
    // enumerators. Each is one above the largest count allowed: 3650 days pass and 3651 do not.
    const qint64 limits[] = {5256001, 87601, 3651, 521, 121};
    return *n < limits[int(*kind)];
}

RecurrenceDetection detectRecurrence(const QString &text, const std::optional<TimeSpec> &time,
                                     Date reference, const ReminderCalendar &calendar,
                                     const ReminderLexicon &lexicon)
{
    const QString lowered = text.toLower();
    const QString everyWords = memoKey(lexicon, "everyAlternation");
    // Without the leading guard it finds at least what each guarded every-pattern finds.
    const QString loose =
        lexicon.sitePattern(QStringLiteral("recurrence.everyLoose"), [&]() -> QString {
            return QStringLiteral("(?:") + everyWords + QStringLiteral(")\\s+");
        });
    // The fields are filled by position, so this list must follow their order in
    // RecurrenceContext.
    const RecurrenceContext c{lowered,
                              time ? time->hour : 0,
                              time ? time->minute : 0,
                              !time,
                              time && time->hour >= 24,
                              time && time->explicitMeridiem,
                              reference,
                              calendar,
                              lexicon,
                              everyWords,
                              matches(loose, lowered)};
    // Every form needs an every-word, a repetition word or a weekday in the plural.
    const QString repetitionWords =
        lexicon.sitePattern(QStringLiteral("recurrence.anyWord"), [&]() -> QString {
            // A word that a later step matches without an every-word must be listed here too, or
            // the test below returns none before that step runs.
            return anyPhrasePattern(
                QStringList{"hourly", "daily", "weekly", "nightly", "biweekly", "fortnightly",
                            "weekdays", "weekends", "monthly", "yearly", "annually", "everyday"} +
                lexicon.hourly + lexicon.daily + lexicon.weekly + lexicon.weekdaysWord +
                lexicon.weekendsWord + lexicon.unsupportedRecurrenceWords);
        });
    if (!c.mentionsEvery && !matches(repetitionWords, lowered) &&
        !(mentionsWeekdayForm(lowered, calendar, lexicon) &&
          mentionsEveryWeekday(EveryWeekday::everyOrPlural, lowered, calendar, everyWords,
                               lexicon)))
        return RecurrenceDetection::none();
    using Step = std::optional<RecurrenceDetection> (*)(const RecurrenceContext &);
    // Refusals come first, then counted minutes and hours, so "every 2 hours on weekdays" is read
    // as hours.
    for (const Step step : {unsupported, minutesAndHours}) {
        if (auto found = step(c))
            return *found;
    }
    if (const auto m =
            c.patternOrPhrase(QStringLiteral("\\b(hourly|every\\s+hour)\\b"), lexicon.hourly))
        return c.found(every(Kind::hours, 1), reference.addingSeconds(3600), *m);
    // everyOtherWeekday has to precede weekdaySets, which could read "every other monday" as a
    // plain weekly Monday.
    for (const Step step : {workingDaysOrWeekends, everyOtherWeekday, weekdaySets}) {
        if (auto found = step(c))
            return *found;
    }
    // The space is optional, so "everyday" counts as well.
    if (const auto m = c.patternOrPhrase(QStringLiteral("\\b(every\\s*day|daily|each\\s+day)\\b"),
                                         lexicon.daily))
        return c.found(every(Kind::days, 1), c.nextDaily(c.hour), *m);
    if (auto found = partsOfDay(c))
        return *found;
    if (const auto m = firstMatch(QStringLiteral("\\b(nightly)\\b"), c.t)) {
        // A bare morning hour is moved to the evening, "nightly at 9" giving 21, while "nightly at
        // 9 am" keeps 9.
        const int hour = !c.noTime && c.hour < 12 && !c.explicitMeridiem ? c.hour + 12 : c.hour;
        return c.found(every(Kind::days, 1), c.nextDaily(hour), m->text);
    }
    for (const Step step : {everyFewWeeks, everyOtherWeek}) {
        if (auto found = step(c))
            return *found;
    }
    if (const auto m =
            c.patternOrPhrase(QStringLiteral("\\b(every\\s+week|weekly)\\b"), lexicon.weekly))
        return weekly(c, *m);
    // What remains is a count of days, and that form needs an every-word.
    if (!c.mentionsEvery)
        return RecurrenceDetection::none();
    const auto m = firstMatch(lexicon.sitePattern(QStringLiteral("recurrence.days"),
                                                  [&]() -> QString {
                                                      return QStringLiteral("\\b(?:") + c.every +
                                                             QStringLiteral(")\\s+") +
                                                             ordinalPattern() +
                                                             QStringLiteral("\\s*(?:") +
                                                             memoKey(lexicon, "dayUnit") +
                                                             QStringLiteral(")\\b");
                                                  }),
                              c.t);
    // "every second day" gives 2 and "every 3 days" 3. No count, or zero, means no recurrence,
    // while a count above 3650 is one that is refused.
    const auto n = ordinalCount(m ? group(1, m->groups) : QString());
    if (!n || *n <= 0)
        return RecurrenceDetection::none();
    if (*n > 3650)
        return RecurrenceDetection::invalid();
    return c.found(every(Kind::days, *n), c.nextDaily(c.hour), m->text);
}

} // namespace ReminderTextParser
