/*
 * Finds the clock time in a phrase by trying the notations in a fixed order and returning the
 * first that fits. detectClockTime is the general path: it lower-cases the text, blanks a German
 * "am" for the meridiem readers, and goes from ranges and marked times down to cued hours and
 * plain day-part words. Two narrower entry points read a time right after the reminder intent and
 * a dotted time after a cue. They share the hour helpers, which also record how sure the half of
 * the day is: fixed, as notation, or leaned.
 */
#include "model/reminders/parser/ReminderClockTimes.h"

#include "model/reminders/parser/ReminderClockForms.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

// 12am becomes 0, 12pm stays 12 and 5pm is 17; an hour above 12 with a letter is refused. An empty
// letter would count as am, so callers must know that a letter was written.
std::optional<int> meridiemHour(std::optional<int> hour, const QString &letter)
{
    if (!hour || *hour < 1 || *hour > 12)
        return std::nullopt;
    return *hour % 12 + (letter.compare(u"p", Qt::CaseInsensitive) == 0 ? 12 : 0);
}

bool minuteIsAbsentOrValid(const QString &minute)
{
    if (minute.isEmpty())
        return true;
    const auto value = decimalInteger(minute);
    return value && *value >= 0 && *value <= 59;
}

// The cues before a time right after the intent or a dotted time: each escaped with its words
// joined by "\s+", longest first.
QString clockCueWords(const QStringList &cues)
{
    QStringList entries;
    for (const QString &cue : cues) {
        // A cue without words would become an empty alternative, which matches at any place.
        if (!wordsAtWhiteSpace(cue).isEmpty())
            entries.append(escapedWords(cue));
    }
    // A regex takes the first alternative that fits, so a short cue listed early could win over a
    // longer one that begins with it.
    sortStringsLongestFirst(entries);
    return entries.join(u'|');
}

std::optional<TimeSpec> amPmTime(const QString &rewritten)
{
    // Seconds are read past, never as the minute: "10:12:59 pm" is 22:12.
    if (const auto m = firstMatch(QStringLiteral("(?<![\\p{N}:])(\\d{1,2}):(\\d{2})(?::\\d{2})?\\s*"
                                                 "([ap])\\.?m\\.?\\b"),
                                  rewritten)) {
        const auto hour = meridiemHour(intGroup(1, m->groups), group(3, m->groups));
        const auto minute = intGroup(2, m->groups);
        if (hour && minute && *minute <= 59)
            return TimeSpec{*hour, *minute, true, m->text, HalfDay::fixed, false};
    }
    // The colon in the look-behind keeps the minutes from being taken for an hour. "13:05 pm"
    // fails above because of the 13, and "05 pm" must not then be read as 5 in the morning.
    if (const auto m = firstMatch(
            QStringLiteral("(?<![\\p{N}:])(\\d{1,2})\\s*([ap])\\.?m\\.?\\b"), rewritten)) {
        if (const auto hour = meridiemHour(intGroup(1, m->groups), group(2, m->groups)))
            return TimeSpec{*hour, 0, true, m->text, HalfDay::fixed, false};
    }
    return std::nullopt;
}

// "17 uhr", "5.30 uhr"; and with an h marker "14h30", "9h".
std::optional<TimeSpec> markedTime(const QString &pattern, const QString &lower)
{
    const auto m = firstMatch(pattern, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    const QString minute = group(2, m->groups);
    if (!hour || *hour < 0 || *hour > 23 || !minuteIsAbsentOrValid(minute))
        return std::nullopt;
    // The hour is kept as written: "17 uhr" is 17, fixed, and "9h" is 9, marked as notation
    // because it may still mean the evening.
    return TimeSpec{*hour,   minute.isEmpty() ? 0 : minute.toInt(), true,
                    m->text, notationHalfDay(group(1, m->groups)),  false};
}

std::optional<TimeSpec> colonTime(const QString &lower, const QString &original,
                                  const ReminderLexicon &lexicon)
{
    static const QString dotted =
        QStringLiteral("(?<![\\p{N}:])\\b(\\d{1,2})([:.])(\\d{2})(?::\\d{2})?\\b");
    static const QString colonOnly =
        QStringLiteral("(?<![\\p{N}:])\\b(\\d{1,2})(:)(\\d{2})(?::\\d{2})?\\b");
    const auto m = firstMatch(lexicon.usesDottedTime ? dotted : colonOnly, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    const auto minute = intGroup(3, m->groups);
    if (!hour || !minute || *hour > 23 || *minute > 59)
        return std::nullopt;
    const bool colon = group(2, m->groups) == u":";
    // With a colon and an hour from 13 up, the notation alone marks a time, so "14:30" needs no
    // cue and its half is fixed.
    if (colon && *hour >= 13) {
        // 21:09 and 16:10 read as scores and dates more often than as times.
        const bool ambiguous = (*hour == 21 && *minute == 9) || (*hour == 16 && *minute == 10);
        if (!ambiguous || hasTimeCue(lower, lexicon))
            return TimeSpec{*hour, *minute, true, m->text, HalfDay::fixed, false};
        return std::nullopt;
    }
    // Small hours and dotted times look like scores, verses or decimals, so they need a time cue
    // somewhere in the phrase and no capitalized word before them. The original text is passed
    // because the lowered one has lost its capitals.
    if (!hasTimeCue(lower, lexicon) || followsCapitalizedWord(m->text, original, lexicon))
        return std::nullopt;
    const auto hourOf = hourWithMinutes(group(1, m->groups), lexicon);
    if (!hourOf)
        return std::nullopt;
    return TimeSpec{hourOf->hour, *minute, true, m->text, hourOf->halfDay, false};
}

std::optional<TimeSpec> spokenHalfTime(const QString &lower, const ReminderLexicon &lexicon)
{
    // One search for any of the forms before trying each in order.
    const QString any = lexicon.sitePattern(QStringLiteral("spokenHalf.any"), [&]() -> QString {
        QStringList patterns;
        for (const auto &half : lexicon.spokenHalf)
            patterns.append(QStringLiteral("(?:") + half.pattern + u')');
        return patterns.join(u'|');
    });
    // An empty pattern would match any text, so a lexicon without spoken halves has to stop here.
    if (any.isEmpty() || !matches(any, lower))
        return std::nullopt;
    for (const auto &half : lexicon.spokenHalf) {
        const auto m = firstMatch(half.pattern, lower);
        if (!m)
            continue;
        const int v = half.spokenHour;
        // The half names the coming hour, so the result is one hour less, with afternoon hours for
        // 2 to 8. An entry for 4 gives 4 + 11 = 15, 15:30; one for 8 gives 19:30; one for 9 gives
        // 8:30; 1 and 13 give 12:30.
        const int hour = (v == 1 || v == 13) ? 12 : (v >= 2 && v <= 8) ? v + 11 : v - 1;
        return TimeSpec{hour, 30, true, m->text, HalfDay::leaned, false};
    }
    return std::nullopt;
}

std::optional<TimeSpec> oclockTime(const QString &lower)
{
    static const QString oclock = QStringLiteral("\\b(\\d{1,2})\\s*o['’]?clock\\b");
    const auto m = firstMatch(oclock, lower);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(1, m->groups);
    if (!hour || *hour < 1 || *hour > 12)
        return std::nullopt;
    // The same lean as leanBareHour uses for an hour without a leading zero: "7 o'clock" is 19:00
    // and "8 o'clock" is 8:00.
    return TimeSpec{*hour <= 7 ? *hour + 12 : *hour, 0, false, m->text, HalfDay::leaned, false};
}

} // namespace

std::optional<LeanedHour> leanBareHour(const QString &hourDigits)
{
    const auto hour = decimalInteger(hourDigits);
    if (!hour || *hour >= 24 || *hour < 0)
        return std::nullopt;
    const int h = int(*hour);
    // 0, 13 to 23 and a zero-led hour can be read in one way only, as 24-hour notation: "05" is 5
    // in the morning.
    if (h == 0 || h >= 13 || (hourDigits.size() == 2 && hourDigits.front() == u'0'))
        return LeanedHour{h, HalfDay::fixed};
    // 1 to 7 move to the afternoon and 8 to 12 stay as written, so "5" gives 17 and "9" gives 9.
    return LeanedHour{h <= 7 ? h + 12 : h, HalfDay::leaned};
}

// It does not check the range: a number outside 1 to 12, or no number at all, comes back as fixed.
// Callers must have refused hours above 23 already.
HalfDay notationHalfDay(const QString &hourDigits)
{
    const auto hour = decimalInteger(hourDigits);
    const bool zeroLed = hourDigits.size() == 2 && hourDigits.front() == u'0';
    return hour && *hour >= 1 && *hour <= 12 && !zeroLed ? HalfDay::notation : HalfDay::fixed;
}

std::optional<LeanedHour> hourWithMinutes(const QString &hourDigits,
                                          const ReminderLexicon &lexicon)
{
    // Minutes do not settle the half by themselves. For "5:30" a 12-hour lexicon leans the hour to
    // 17, and a 24-hour one keeps 5 and marks it as notation.
    if (!lexicon.writesTwentyFourHourClock)
        return leanBareHour(hourDigits);
    const auto hour = decimalInteger(hourDigits);
    if (!hour || *hour < 0 || *hour >= 24)
        return std::nullopt;
    return LeanedHour{int(*hour), notationHalfDay(hourDigits)};
}

bool hasTimeCue(const QString &loweredText, const ReminderLexicon &lexicon)
{
    if (loweredText.contains(u'@'))
        return true;
    // The English cues count in every language; the lexicon's own are asked only when none of them
    // is found.
    static const QString cues = QStringLiteral(
        "\\b(at|remind(?:er)?s?|due|by|before|after|until|till|every|daily|weekly|hourly|next|"
        "today|tonight|tonite|tomorrow|tmrw|tmro|tmr|morning|afternoon|evening|night|noon|midday|"
        "midnight|eod|monday|tuesday|wednesday|thursday|friday|saturday|sunday|mon|tue|tues|wed|"
        "thu|thur|thurs|fri|sat|sun)\\b");
    if (firstMatch(cues, loweredText))
        return true;
    return anyPhraseMatches(lexicon.temporalCues, loweredText);
}

// A number after a capitalized word is more likely a reference than a time, as in "read John
// 3:16". `timeText` must occur in the original as it stands, or the answer is false.
bool followsCapitalizedWord(const QString &timeText, const QString &originalText,
                            const ReminderLexicon &lexicon)
{
    const auto regex = cachedRegex(QStringLiteral("(\\S+)\\s+") + escapedPattern(timeText), true);
    if (!regex)
        return false;
    const QRegularExpressionMatch m = regex->match(originalText);
    if (!m.hasMatch())
        return false;
    const QString word = m.captured(1);
    if (!word.front().isUpper() ||
        !std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    // The first word of a phrase has its capital from its position, so "Lunch 3:15" is not a
    // reference.
    if (originalText.left(m.capturedStart(1)).trimmed().isEmpty())
        return false;
    // A capitalized cue such as "Monday" speaks for a time, not against it.
    if (hasTimeCue(word.toLower(), lexicon))
        return false;
    if (!lexicon.capitalizesNouns)
        return true;
    // German writes every noun with a capital: only a chapter-like number marks a reference.
    static const QRegularExpression separators(QStringLiteral("[:.]"));
    const QStringList pieces = timeText.split(separators, Qt::SkipEmptyParts);
    const auto first = pieces.isEmpty() ? std::nullopt : decimalInteger(pieces.front());
    return first && *first < 151;
}

QString withoutPrepositionAm(const QString &loweredText, const ReminderLexicon &lexicon)
{
    // The pattern needs "am" and the clock's digits.
    if (!lexicon.weekdayCues.contains(QStringLiteral("am")) || lexicon.atCues.isEmpty() ||
        lexicon.weekdayNames.isEmpty() || !loweredText.contains(u"am", Qt::CaseInsensitive) ||
        !mayHoldDigit(loweredText))
        return loweredText;
    // Two blanks stand in for the two letters of "am", so that "um 8 am montag" is not read as 8
    // am. The length has to stay the same, because detectClockAfterIntent uses positions in the
    // result to cut from the unchanged text.
    return replacingMatches(lexicon.alternation(QStringLiteral("prepositionAmPattern")),
                            loweredText, QStringLiteral("\\1  "));
}

std::optional<TimeSpec> detectClockTime(const QString &text, const ReminderLexicon &lexicon)
{
    const QString lower = text.toLower();
    const QString rewritten = withoutPrepositionAm(lower, lexicon);
    // Only the quarter forms, the spoken halves and the parts of the day read words alone.
    const bool digits = mayHoldDigit(lower);
    if (digits) {
        // Ranges come first because the later readers would pick up one side of them: amPmTime
        // would take "from 9 to 5pm" as 17:00.
        if (auto range = detectClockRange(lower, rewritten, lexicon))
            return range;
    }
    // Before the meridiem reader, which would see just the "8 pm" in "quarter to 8 pm" and miss
    // that it is 19:45.
    if (auto quarter = detectQuarterClock(rewritten, lexicon))
        return quarter;
    if (digits) {
        // Ahead of colonTime, which knows no letters and would read "11:30 pm" as 11:30.
        if (auto time = amPmTime(rewritten))
            return time;
        if (auto time =
                markedTime(QStringLiteral("\\b(\\d{1,2})(?:[:.](\\d{2}))?\\s*uhr\\b"), lower))
            return time;
        if (lexicon.usesHmarker) {
            if (auto time =
                    markedTime(QStringLiteral("\\b(\\d{1,2})h(\\d{2})?(?![\\p{L}])"), lower))
                return time;
        }
        if (auto time = colonTime(lower, text, lexicon))
            return time;
    }
    if (auto time = spokenHalfTime(lower, lexicon))
        return time;
    if (digits) {
        if (auto time = oclockTime(lower))
            return time;
        if (auto time = detectCuedHour(lower, lexicon))
            return time;
    }
    // Words like "morning" carry just a default hour, so they count when no reader above has found
    // a stated time.
    return detectDayPartClock(lower, lexicon);
}

std::optional<TimeSpec>
detectClockAfterIntent(const QString &text,
                       const std::optional<ReminderIntentCatalog::Match> &intent,
                       const ReminderLexicon &lexicon)
{
    if (!intent)
        return std::nullopt;
    const qsizetype start = intent->location;
    const qsizetype end = intent->location + intent->length;
    // The intent's positions have to lie inside this text; when it is too short for them there is
    // no tail to read.
    if (text.size() < end)
        return std::nullopt;
    const QString tail = withoutPrepositionAm(text.mid(end), lexicon);
    // Every time after the intent has a digit.
    if (!mayHoldDigit(tail))
        return std::nullopt;
    const QString cues = lexicon.sitePattern(QStringLiteral("intentClock.cues"), [&]() -> QString {
        return clockCueWords(QStringList{QStringLiteral("at")} + lexicon.atCues);
    });
    // The anchor ties the time to the intent: only white space, one colon or dash and one cue may
    // stand between them.
    const QString prefix =
        lexicon.sitePattern(QStringLiteral("intentClock.prefix"), [&]() -> QString {
            return QStringLiteral("^\\s*(?:[:\\-–—]\\s*)?(?:(?:") + cues +
                   QStringLiteral(")\\s+|@\\s*)?");
        });
    // Positions in `m` count from the end of the intent, so that end is added back. The result
    // runs from the intent's first letter to the last character of the time.
    const auto spanning = [&](const RegexMatch &m) {
        return text.mid(start, end - start + m.start + m.length);
    };

    const QString minutes =
        lexicon.sitePattern(QStringLiteral("intentClock.minutes"), [&]() -> QString {
            return prefix + QStringLiteral("(\\d{1,2})[:.](\\d{2})(?::\\d{2})?"
                                           "(?:\\s*([ap])\\.?m\\.?)?(?![\\p{L}\\p{N}])");
        });
    if (const auto m = firstMatch(minutes, tail)) {
        const auto hour = intGroup(1, m->groups);
        const auto minute = intGroup(2, m->groups);
        // A minute of 60 or more falls through, but the two forms below do not take "5:75" either.
        if (hour && minute && *minute < 60) {
            const QString letter = group(3, m->groups);
            if (letter.isEmpty() && *hour < 24) {
                const auto leaned = hourWithMinutes(group(1, m->groups), lexicon);
                if (leaned)
                    return TimeSpec{leaned->hour, *minute,         true,
                                    spanning(*m), leaned->halfDay, false};
            } else if (const auto converted = meridiemHour(hour, letter);
                       converted && !letter.isEmpty()) {
                return TimeSpec{*converted, *minute, true, spanning(*m), HalfDay::fixed, false};
            }
            // "at 13:30pm", "at 24:00": no time at all.
            return std::nullopt;
        }
    }
    const QString meridiem =
        lexicon.sitePattern(QStringLiteral("intentClock.meridiem"), [&]() -> QString {
            return prefix + QStringLiteral("(\\d{1,2})\\s*([ap])\\.?m\\.?(?![\\p{L}\\p{N}])");
        });
    if (const auto m = firstMatch(meridiem, tail)) {
        if (const auto hour = meridiemHour(intGroup(1, m->groups), group(2, m->groups)))
            return TimeSpec{*hour, 0, true, spanning(*m), HalfDay::fixed, false};
    }
    const QString bare = lexicon.sitePattern(QStringLiteral("intentClock.bare"), [&]() -> QString {
        // Group 1 is the cue and group 2 the hour. The guards refuse an hour that goes on as
        // "5:30" or "15", and a count such as "5 times" or a number with a duration unit.
        return QStringLiteral("^\\s*(?:[:\\-–—]\\s*)?((?:") + cues +
               QStringLiteral(")\\s+|@\\s*)?(\\d{1,2})(?![:.\\d])(?!\\s*(?:") +
               lexicon.alternation(QStringLiteral("durationUnits")) +
               QStringLiteral("|times|x)(?![\\p{L}]))");
    });
    const auto m = firstMatch(bare, tail);
    if (!m)
        return std::nullopt;
    const auto hour = intGroup(2, m->groups);
    if (!hour || *hour < 1 || *hour > 12)
        return std::nullopt;
    // "reminder 5" names a reminder; "remind me 5" asks for five o'clock.
    if (group(1, m->groups).isEmpty() &&
        ReminderIntentCatalog::reminderNouns().contains(intent->alias))
        return std::nullopt;
    const auto leaned = leanBareHour(group(2, m->groups));
    if (!leaned)
        return std::nullopt;
    return TimeSpec{leaned->hour, 0, false, spanning(*m), leaned->halfDay, false};
}

std::optional<TimeSpec> detectDottedClockAfterCue(const QString &text,
                                                  const ReminderLexicon &lexicon)
{
    if (!lexicon.usesDottedTime)
        return std::nullopt;
    const QString cues = lexicon.sitePattern(QStringLiteral("dottedClock.cues"), [&]() -> QString {
        return clockCueWords(lexicon.atCues);
    });
    // Without cues the pattern would hold an empty alternative and accept any dotted number after
    // white space.
    if (cues.isEmpty() || !mayHoldDigit(text))
        return std::nullopt;
    const QString pattern = lexicon.sitePattern(QStringLiteral("dottedClock"), [&]() -> QString {
        // The closing guard refuses a further dot or digit, so the start of a date such as
        // "3.05.2027" is not taken for 3:05.
        return QStringLiteral("(?<![\\p{L}])(?:") + cues +
               QStringLiteral(")\\s+(\\d{1,2})\\.(\\d{2})(?![\\p{L}\\p{N}.])");
    });
    const auto m = firstMatch(pattern, text);
    if (!m)
        return std::nullopt;
    const auto leaned = hourWithMinutes(group(1, m->groups), lexicon);
    const auto minute = intGroup(2, m->groups);
    if (!leaned || !minute || *minute > 59)
        return std::nullopt;
    return TimeSpec{leaned->hour, *minute, true, m->text, leaned->halfDay, false};
}

std::optional<TimeSpec> detectDayPartClock(const QString &loweredText,
                                           const ReminderLexicon &lexicon)
{
    struct DayPartRow
    {
        QStringList english;
        // A pointer to the member, not the words themselves, lets one static table serve every
        // lexicon.
        QStringList ReminderLexicon::*own;
        int hour;
        bool explicitMeridiem;
    };
    // The order of the rows is their rank: when a phrase holds both "noon" and "night", noon wins
    // wherever it stands.
    static const DayPartRow rows[] = {
        {{QStringLiteral("midnight")}, &ReminderLexicon::midnight, 0, true},
        {{QStringLiteral("midday"), QStringLiteral("noon")}, &ReminderLexicon::noon, 12, true},
        {{QStringLiteral("morning")}, &ReminderLexicon::morning, 9, false},
        {{QStringLiteral("afternoon")}, &ReminderLexicon::afternoon, 15, false},
        {{QStringLiteral("evening")}, &ReminderLexicon::evening, 19, false},
        {{QStringLiteral("night")}, &ReminderLexicon::night, 19, false},
    };
    // Every row's words in one alternation, longest first, so that a word inside a longer one
    // ("midi" in "après-midi") is never found on its own.
    const QString any = lexicon.sitePattern(QStringLiteral("dayPartClock.any"), [&]() -> QString {
        QStringList words;
        for (const auto &row : rows)
            words += row.english + lexicon.*row.own;
        return anyPhrasePattern(words);
    });
    if (any.isEmpty())
        return std::nullopt;
    // The first row that holds a word found wins; the word is given as listed.
    const DayPartRow *best = nullptr;
    QString bestWord;
    for (const RegexMatch &m : allMatches(any, loweredText)) {
        const QString found = wordsAtWhiteSpace(m.text).join(u' ');
        for (const auto &row : rows) {
            // Rows from the current best onward cannot improve on it, so `best` moves only towards
            // the top of the table. The pointers can be compared because they lie in one array.
            if (best && &row >= best)
                break;
            for (const QString &word : row.english + lexicon.*row.own) {
                if (wordsAtWhiteSpace(word).join(u' ') == found) {
                    best = &row;
                    bestWord = word;
                    break;
                }
            }
        }
    }
    if (!best)
        return std::nullopt;
    // The half is fixed for every row, but only midnight and noon set the third value; "morning"
    // gives 9:00 with it false.
    return TimeSpec{best->hour, 0, best->explicitMeridiem, bestWord, HalfDay::fixed, false};
}

} // namespace ReminderTextParser
