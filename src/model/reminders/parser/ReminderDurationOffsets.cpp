/*
 * Turns a length of time in a phrase into a reminder date counted from the reference. Two forms
 * are tried in order: a duration after a cue such as "in", then a duration followed by "from now"
 * or "later". In both, the first part found goes to readParts, which joins the parts that follow
 * and lets addPart sum them into an Offset, and offsetReminder applies that sum to the date. The
 * patterns all embed partPattern, so one set of group numbers serves them all.
 */
#include "model/reminders/parser/ReminderDurationOffsets.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderRelativeDays.h"

#include <cmath>

namespace ReminderTextParser {

namespace {

using Unit = ReminderCalendar::Unit;

// The groups of one part of a duration.
enum PartGroup {
    // The values follow the order of the capturing groups in partPattern. A capturing group added
    // in front of a part or inside it would shift them, and addPart would read the wrong text.
    andAHalfCount = 1, // "2 and a half hours"
    count,             // "20" in "20 minutes"; empty for a bare unit
    unit,
    halfTail, // "and a half" after the unit
    spoken,   // "half an hour"
};

// English phrases are accepted beside the language's own, whichever lexicon is in use.
QString englishAndLexicon(std::initializer_list<const char *> english, const QStringList &own)
{
    QStringList phrases;
    for (const char *phrase : english)
        phrases.append(QString::fromUtf8(phrase));
    return phraseAlternation(phrases + own);
}

const QList<ReminderLexicon::SpokenDuration> &englishSpokenDurations()
{
    static const QList<ReminderLexicon::SpokenDuration> durations{
        {"half an hour", 30},       {"a half hour", 30},          {"half hour", 30},
        {"a half-hour", 30},        {"half-hour", 30},            {"a quarter of an hour", 15},
        {"quarter of an hour", 15}, {"a quarter hour", 15},       {"quarter hour", 15},
        {"three quarters of an hour", 45}};
    return durations;
}

// English entries come first and addPart takes the first equal phrase, so they win over a lexicon
// entry with the same words.
QList<ReminderLexicon::SpokenDuration> spokenDurationsOf(const ReminderLexicon &lexicon)
{
    return englishSpokenDurations() + lexicon.spokenDurations;
}

QString partPattern(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.part"), [&]() -> QString {
        // A number word must be followed by white space, while digits may touch the unit, as in
        // "20min". The decimal mark may be a dot or a comma.
        const QString countAlternatives =
            QStringLiteral("\\d+(?:[.,]\\d+)?|(?:") +
            lexicon.alternation(QStringLiteral("durationNumberAlternation")) +
            QStringLiteral(")(?=\\s)");
        const QString units = lexicon.alternation(QStringLiteral("durationUnits")) + u'|' +
                              lexicon.alternation(QStringLiteral("yearUnit"));
        // Where a bare unit counts as one, the count is optional and its group stays empty, which
        // countOf reads as 1.
        const QString countedUnit =
            lexicon.bareUnitCountsOne
                ? QStringLiteral("(?:(") + countAlternatives + QStringLiteral(")\\s*)?(")
                : QStringLiteral("(") + countAlternatives + QStringLiteral(")\\s*(");
        QStringList spokenPhrases;
        for (const auto &duration : spokenDurationsOf(lexicon))
            spokenPhrases.append(duration.phrase);
        return QStringLiteral("(?:(") + countAlternatives +
               QStringLiteral(")\\s+and\\s+a\\s+half\\s+(?:") +
               lexicon.alternation(QStringLiteral("hourUnit")) + QStringLiteral(")\\b|") +
               countedUnit + units + QStringLiteral(")\\b(?:\\s+(") +
               lexicon.alternation(QStringLiteral("halfHourTailAlternation")) +
               QStringLiteral(")(?![\\p{L}]))?|(") + phraseAlternation(spokenPhrases) +
               QStringLiteral(")(?![\\p{L}]))");
    });
}

QString inCueStart(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.inCue"), [&]() -> QString {
        return QStringLiteral("\\b(?:") + englishAndLexicon({"in", "within"}, lexicon.inCues) +
               QStringLiteral(")\\s+") + partPattern(lexicon);
    });
}

// A further part follows after a comma or white space, with or without a joining word: "2 hours,
// 30 minutes".
QString nextPart(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.nextPart"), [&]() -> QString {
        return QStringLiteral("(?:\\s*,\\s*|\\s+)(?:(?:") +
               lexicon.alternation(QStringLiteral("listJoinerAlternation")) +
               QStringLiteral(")\\s+)?") + partPattern(lexicon);
    });
}

// "from now" and "later" after a duration; "later than", "después de" and the like tie the
// duration to something else.
QString nowTail(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.nowTail"), [&]() -> QString {
        return QStringLiteral("\\s+(?:") + englishAndLexicon({"from now"}, lexicon.fromNowWords) +
               u'|' + englishAndLexicon({"later"}, lexicon.laterWords) +
               QStringLiteral(")(?![\\p{L}])(?!\\s+(?:than|de|del|di|do|da|dos|das|della|dal|"
                              "dalla|que|che|als|dan|od|niż|niz)(?![\\p{L}]))");
    });
}

// A cheap test before the search through all durations. It leaves out the "than" exclusion of
// nowTail, which still decides, but it has to accept each word nowTail accepts.
QString anyNowTail(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.anyNowTail"), [&]() -> QString {
        return QStringLiteral("(?<![\\p{L}])(?:") +
               englishAndLexicon({"from now"}, lexicon.fromNowWords) + u'|' +
               englishAndLexicon({"later"}, lexicon.laterWords) + QStringLiteral(")(?![\\p{L}])");
    });
}

// The look-behind keeps a search from starting inside a number: "120 minutes" is not read as 20,
// nor "1.5 hours" as 5.
QString partStart(const ReminderLexicon &lexicon)
{
    return lexicon.sitePattern(QStringLiteral("duration.partStart"), [&]() -> QString {
        return QStringLiteral("(?<![\\p{L}\\p{N}.,])") + partPattern(lexicon);
    });
}

// Anchored, the match must begin exactly at the offset; otherwise the search runs on from there.
// Passing an offset instead of a cut text lets look-behinds see what stands before it and keeps
// positions relative to the whole text. A pattern that does not compile counts as no match.
std::optional<QRegularExpressionMatch> matchAt(const QString &pattern, const QString &text,
                                               qsizetype offset, bool anchored)
{
    const QRegularExpression *regex = compiledRegex(pattern);
    if (!regex)
        return std::nullopt;
    QRegularExpressionMatch m =
        regex->match(text, offset, QRegularExpression::NormalMatch,
                     anchored ? QRegularExpression::AnchorAtOffsetMatchOption
                              : QRegularExpression::NoMatchOption);
    if (!m.hasMatch())
        return std::nullopt;
    return m;
}

// What the parts of a duration add up to: calendar months and days, then seconds.
struct Offset
{
    qint64 months = 0;
    qint64 days = 0;
    double seconds = 0;
};

// For the first part, refused ends the whole detection, while noOffset only drops this match and
// lets the search go on.
enum class PartReading { read, refused, noOffset };

std::optional<double> countOf(const QString &text, const ReminderLexicon &lexicon)
{
    if (text.isEmpty())
        return 1.0;
    if (text.front().isDigit()) {
        bool ok = false;
        const double value = QString(text).replace(u',', u'.').toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    const auto value = lexicon.numberValue(text);
    return value ? std::optional<double>(double(*value)) : std::nullopt;
}

bool isWhole(double value)
{
    return value == std::floor(value);
}

// Adds one matched part to the offset, which stays untouched unless the result is read. The groups
// are tried as spoken phrase, then "and a half" count, then count with unit, since only one of
// these alternatives is filled.
PartReading addPart(const QRegularExpressionMatch &m, const ReminderLexicon &lexicon,
                    Offset &offset)
{
    if (!m.captured(spoken).isEmpty()) {
        // Case and spacing are evened out because the phrase is compared for equality; listed
        // phrases therefore have to be in lower case.
        const QString phrase = wordsAtWhiteSpace(m.captured(spoken).toLower()).join(u' ');
        for (const auto &duration : spokenDurationsOf(lexicon)) {
            if (duration.phrase == phrase) {
                offset.seconds += duration.minutes * 60.0;
                return PartReading::read;
            }
        }
        return PartReading::noOffset;
    }
    if (!m.captured(andAHalfCount).isEmpty()) {
        const auto n = countOf(m.captured(andAHalfCount), lexicon);
        if (!n || *n <= 0 || *n >= 87601)
            return PartReading::noOffset;
        // "2 and a half hours" gives 2 * 3600 + 1800 = 9000 seconds.
        offset.seconds += *n * 3600 + 1800;
        return PartReading::read;
    }
    const QString countText = m.captured(count);
    const auto n = countOf(countText, lexicon);
    // A count of zero is no offset, so "in 0 minutes" does not yield the reference time itself.
    if (!n || *n <= 0)
        return PartReading::noOffset;
    const QString unitText = m.captured(unit).toLower();
    // The English article counts as one only before an English unit, as "a" is an ordinary word in
    // other languages.
    if ((countText == u"a" || countText == u"an") && !englishUnitWords().contains(unitText))
        return PartReading::noOffset;
    const bool half = !m.captured(halfTail).isEmpty();
    const auto kind = lexicon.unitKind(unitText);
    if (!kind) {
        // Year words have no kind of their own.
        if (!lexicon.yearWords.contains(unitText) || *n >= 11 || !isWhole(*n))
            return PartReading::noOffset;
        // "2 years and a half" is given up rather than shortened to 24 months.
        if (half)
            return PartReading::refused;
        offset.months += qint64(*n) * 12;
        return PartReading::read;
    }
    // Exclusive upper bounds indexed by the unit kind, so their order must match the enumerators
    // and a new kind needs an entry. 5256000 minutes, 87600 hours and 3650 days are the same span.
    const double limits[] = {5256001, 87601, 3651, 521, 121};
    if (*n >= limits[int(*kind)])
        return PartReading::noOffset;
    // "in 2 days and a half" is no offset the reader can give.
    if (half && *kind != DurationUnitKind::hour)
        return PartReading::refused;
    switch (*kind) {
    case DurationUnitKind::minute:
        offset.seconds += *n * 60;
        break;
    case DurationUnitKind::hour:
        offset.seconds += *n * 3600 + (half ? 1800 : 0);
        break;
    case DurationUnitKind::day:
    case DurationUnitKind::week: {
        // Whole days go through the calendar, so 2 weeks are 14 calendar days. A fraction becomes
        // seconds: 1.5 weeks are 10.5 days, or 907200 seconds, and a clock time in the phrase then
        // no longer applies.
        const double days = *kind == DurationUnitKind::week ? *n * 7 : *n;
        if (isWhole(days))
            offset.days += qint64(days);
        else
            offset.seconds += days * 86400;
        break;
    }
    case DurationUnitKind::month:
        // A month has no fixed length, so a fraction of one cannot be turned into seconds.
        if (!isWhole(*n))
            return PartReading::noOffset;
        offset.months += qint64(*n);
        break;
    }
    return PartReading::read;
}

// The end is the position just after the last part taken. The reading is that of the first part
// alone; a later part that fails only ends the duration before it.
struct Duration
{
    Offset offset;
    qsizetype end = 0;
    PartReading reading = PartReading::read;
};

// The first part's match and every part joined to it.
Duration readParts(const QRegularExpressionMatch &first, const QString &t,
                   const ReminderLexicon &lexicon)
{
    Duration duration;
    duration.reading = addPart(first, lexicon, duration.offset);
    duration.end = first.capturedEnd();
    while (duration.reading == PartReading::read) {
        // Anchored at the end so far, so only a part that follows directly is joined.
        const auto m = matchAt(nextPart(lexicon), t, duration.end, true);
        if (!m)
            break;
        // The sum and the end move on together, and only once the part is read; otherwise the text
        // reported as matched would not fit the offset.
        Offset more = duration.offset;
        if (addPart(*m, lexicon, more) != PartReading::read)
            break;
        duration.offset = more;
        duration.end = m->capturedEnd();
    }
    return duration;
}

// The order matters: months, then days, then the clock time on the day reached, then seconds. "In
// 2 days at 9" moves two days on and then sets 9:00. A calendar step that yields no date leaves
// the date as it was.
ParsedReminder offsetReminder(const Offset &offset, const QString &matched,
                              const std::optional<TimeSpec> &time, Date reference,
                              const ReminderCalendar &calendar)
{
    Date date = reference;
    if (offset.months != 0)
        date = calendar.adding(date, Unit::month, offset.months).value_or(date);
    if (offset.days != 0)
        date = calendar.adding(date, Unit::day, offset.days).value_or(date);
    // A clock time sets the time of a day away, never of an hour or a minute away.
    if (time && offset.seconds == 0)
        date = dayAtTime(date, time->hour, time->minute, calendar).value_or(date);
    date = date.addingSeconds(offset.seconds);
    return ParsedReminder{date, std::nullopt, matched, ParsedReminder::Confidence::high,
                          true, true,         false};
}

} // namespace

std::optional<ParsedReminder> detectDurationOffset(const QString &t,
                                                   const std::optional<TimeSpec> &time,
                                                   Date reference, const ReminderCalendar &calendar,
                                                   const ReminderLexicon &lexicon)
{
    // Only the first cue followed by a part is tried. If that part gives no offset, the second
    // form below still gets its chance.
    if (const auto first = matchAt(inCueStart(lexicon), t, 0, false)) {
        Duration duration = readParts(*first, t, lexicon);
        if (duration.reading == PartReading::refused)
            return std::nullopt;
        if (duration.reading == PartReading::read) {
            // The tail is optional here and adds nothing to the offset; taking it in makes the
            // matched text cover all of "in 10 minutes from now".
            if (const auto tail = matchAt(nowTail(lexicon), t, duration.end, true))
                duration.end = tail->capturedEnd();
            const qsizetype start = first->capturedStart();
            return offsetReminder(duration.offset, t.mid(start, duration.end - start), time,
                                  reference, calendar);
        }
    }
    // "10 minutes from now", "an hour later".
    if (!matches(anyNowTail(lexicon), t))
        return std::nullopt;
    // Goes through the durations from left to right until one has the tail directly after it. In
    // "nap 20 minutes, call 10 minutes from now" the first has none and the second is taken.
    for (qsizetype from = 0; const auto first = matchAt(partStart(lexicon), t, from, false);) {
        const Duration duration = readParts(*first, t, lexicon);
        if (duration.reading == PartReading::refused)
            return std::nullopt;
        if (duration.reading == PartReading::read) {
            if (const auto tail = matchAt(nowTail(lexicon), t, duration.end, true)) {
                const qsizetype start = first->capturedStart();
                return offsetReminder(duration.offset,
                                      t.mid(start, tail->capturedEnd() - start), time, reference,
                                      calendar);
            }
        }
        // Continues after the first part, not after the whole joined duration, so a joined part
        // may still start a duration of its own. The match holds at least a unit or a phrase, so
        // the position moves forward and the loop ends.
        from = first->capturedEnd();
    }
    return std::nullopt;
}

} // namespace ReminderTextParser
