/*
 * Builds a set of regular expressions from the lexicon's word lists and tests a phrase against
 * them, answering true when a number in it makes the phrase unfit for a reminder. The
 * half-duration patterns run first and apply whatever time was read. The others run only when the
 * given time was not read from digits and has no explicit meridiem. Each pattern is fetched by its
 * enum value, which indexes both the key table and the list of pattern texts, so the three must
 * keep the same order.
 */
#include "model/reminders/parser/ReminderStrayNumbers.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

QString strayMemo(const ReminderLexicon &lexicon, const char *key)
{
    return lexicon.alternation(QString::fromLatin1(key));
}

// The guard's patterns, in the order they are tried; built once per language.
enum StrayPattern {
    halfTailCount,    // "in 2 days and a half"
    andAHalfCount,    // "in 2 and a half days"
    recentWeekdayCue, // "last monday at 15"
    // A 24-hour number from 13 to 23 after the literal word "at", whatever the language's own
    // clock cues are.
    lateHourAtCue,
    // A half or quarter after a clock cue, with the hour in digits or as a word.
    spokenQuarterCue,
    aroundDayAnchor,
    looseRangeDayAnchor,
    spelledCue,       // left out before a capitalised noun
    spelledDayAnchor, // left out before a capitalised noun
    capitalizedNoun,  // case-sensitive
    // Sizes the key table in strayPattern(), so it must stay last.
    strayPatternCount
};

// Returns one text per StrayPattern value, in the enum's order. The shared fragments come first,
// and the list at the end joins them.
QStringList strayPatternTexts(const ReminderLexicon &lexicon)
{
    QStringList cues{QStringLiteral("in")};
    for (const QString &cue : lexicon.inCues)
        cues.append(escapedPattern(cue).replace(u' ', QStringLiteral("\\s+")));
    // Digits may touch the unit that follows, as in "2d", but a number word must be followed by a
    // space, so that the start of a longer word is not taken for a count.
    const QString count =
        QStringLiteral("\\b(?:") + cues.join(u'|') + QStringLiteral(")\\s+(?:\\d+|(?:") +
        strayMemo(lexicon, "durationNumberAlternation") + QStringLiteral(")(?=\\s))");
    const QString nonHourUnits =
        QStringLiteral("(?:") + strayMemo(lexicon, "nonHourDurationUnits") + u')';
    // A number word that is not counting something. The lookahead drops it before a duration unit,
    // a few words for people, or a word ending in a single "s": "five apples" is a count, while a
    // word in "ss" does not pass for a plural.
    const QString spelled =
        QStringLiteral("(?:") + strayMemo(lexicon, "clockNumberAlternation") +
        QStringLiteral(")(?!\\s+(?:") + strayMemo(lexicon, "durationUnits") +
        QStringLiteral("|people|men|women|children|\\p{L}*[^\\Ws]s)(?![\\p{L}]))");
    // What may follow an hour: the end of the text, punctuation, "o'clock" or one of the lexicon's
    // follow words. In "at 15 main street" the number is followed by another word, so it is not
    // taken for an hour unless the lexicon lists that word.
    const QString hourEnd =
        QStringLiteral("(?![\\p{L}\\p{N}])(?=\\s*(?:$|[.,!?;:)\\]]|o['’]?clock|") +
        strayMemo(lexicon, "bareHourFollowAlt") + QStringLiteral("))");
    const QString looseRange =
        QStringLiteral("(?<![\\p{L}])(?:") + strayMemo(lexicon, "looseRangeFromAlternation") +
        QStringLiteral(")\\s+\\d{1,2}(?:\\s*[-–—]\\s*|\\s+(?:") +
        strayMemo(lexicon, "looseRangeToAlternation") + QStringLiteral(")\\s+)\\d{1,2}");
    const QString clockCue = strayMemo(lexicon, "clockCueAlternation");
    const QString dayAnchor = strayMemo(lexicon, "dayAnchorAlternation");
    const QString spelledCueWords = strayMemo(lexicon, "spelledClockCueAlternation");
    // The lookbehinds on the spelled cue keep "look at five" and "aim at five" from reading as
    // clock times. The last text sets (?i:) around the cue and number only, so that the capital
    // demanded by \p{Lu} stays a real test.
    return {
        count + QStringLiteral("\\s*") + nonHourUnits + QStringLiteral("\\s+(?:") +
            strayMemo(lexicon, "halfHourTailAlternation") + QStringLiteral(")(?![\\p{L}])"),
        count + QStringLiteral("\\s+and\\s+a\\s+half\\s+") + nonHourUnits + QStringLiteral("\\b"),
        QStringLiteral("(?<![\\p{L}])(?:") + clockCue + QStringLiteral(")\\s+(?:1[3-9]|2[0-3])") +
            hourEnd,
        QStringLiteral("(?<![\\p{L}])at\\s+(?:1[3-9]|2[0-3])") + hourEnd,
        QStringLiteral("(?<![\\p{L}])(?:") + clockCue +
            QStringLiteral(
                ")\\s+(?:a\\s+)?(?:half|quarter|halb|viertel|dreiviertel|kwart|wpół|wpol)\\s+"
                "(?:(?:past|to|after|vor|nach|voor|over|do)\\s+)?(?:\\d{1,2}|") +
            strayMemo(lexicon, "clockNumberAlternation") + QStringLiteral(")(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor + QStringLiteral(")\\s+(?:") +
            strayMemo(lexicon, "aroundCueAlternation") +
            QStringLiteral(")\\s+\\d{1,2}(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor + QStringLiteral(")\\s+") + looseRange +
            hourEnd,
        QStringLiteral("(?<!look\\s)(?<!looking\\s)(?<!aim\\s)(?<!aiming\\s)(?<![\\p{L}])(?:") +
            spelledCueWords + QStringLiteral(")\\s+") + spelled + hourEnd,
        QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor + QStringLiteral(")\\s+(?:") +
            spelledCueWords + u'|' + strayMemo(lexicon, "aroundCueAlternation") +
            QStringLiteral(")\\s+") + spelled + QStringLiteral("(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?i:(?<![\\p{L}])(?:") + spelledCueWords + QStringLiteral(")\\s+(?:") +
            strayMemo(lexicon, "clockNumberAlternation") +
            QStringLiteral("))\\s+\\p{Lu}\\p{L}*(?:s|en|er|e)(?![\\p{L}])"),
    };
}

QString strayPattern(const ReminderLexicon &lexicon, StrayPattern which)
{
    static const QString keys[strayPatternCount] = {
        QStringLiteral("stray.halfTailCount"),       QStringLiteral("stray.andAHalfCount"),
        QStringLiteral("stray.recentWeekdayCue"),    QStringLiteral("stray.lateHourAtCue"),
        QStringLiteral("stray.spokenQuarterCue"),    QStringLiteral("stray.aroundDayAnchor"),
        QStringLiteral("stray.looseRangeDayAnchor"), QStringLiteral("stray.spelledCue"),
        QStringLiteral("stray.spelledDayAnchor"),    QStringLiteral("stray.capitalizedNoun"),
    };
    // The builder makes the whole list and picks one entry, so a new pattern needs its text, its
    // key and its enum value at the same position.
    return lexicon.sitePattern(keys[which],
                               [&]() -> QString { return strayPatternTexts(lexicon)[which]; });
}

// Needs the text with its case kept, since in a language that capitalises nouns the capital tells
// a counted noun from another word after the number. Languages without that habit answer false at
// once.
bool capitalizedNounFollowsSpelledHour(const QString &caseText, const ReminderLexicon &lexicon)
{
    if (!lexicon.capitalizesNouns)
        return false;
    const auto regex = cachedRegex(strayPattern(lexicon, capitalizedNoun), true);
    return regex && regex->match(caseText).hasMatch();
}

} // namespace

bool rejectsStrayNumber(const QString &t, const QString &caseText,
                        const std::optional<TimeSpec> &time, const ReminderLexicon &lexicon)
{
    // Tested before the time is looked at, so a phrase with a valid clock time is still refused
    // when its duration ends in such a half.
    if (matches(strayPattern(lexicon, halfTailCount), t) ||
        matches(strayPattern(lexicon, andAHalfCount), t))
        return true;
    // A numeric clock time was read; the rest is for phrases without one.
    if (time && (time->explicitMeridiem || std::any_of(time->matched.begin(), time->matched.end(),
                                                       [](QChar c) { return c.isDigit(); })))
        return false;

    const bool capitalizedNoun = capitalizedNounFollowsSpelledHour(caseText, lexicon);
    const bool digits = mayHoldDigit(t);
    // Both must be present: a recent weekday form somewhere in the phrase and an hour from 13 to
    // 23 after a clock cue.
    if (digits && firstPhraseMatch(lexicon.recentWeekdayForms, t) &&
        matches(strayPattern(lexicon, recentWeekdayCue), t))
        return true;
    // The spoken quarter is tried even without digits, because its hour may be a number word.
    QList<StrayPattern> patterns{spokenQuarterCue};
    // These four need a digit.
    if (digits)
        patterns = {lateHourAtCue, spokenQuarterCue, aroundDayAnchor, looseRangeDayAnchor};
    // One capitalised noun after a spelled hour leaves out both spelled patterns for the whole
    // phrase; the digit patterns still apply.
    if (!capitalizedNoun)
        patterns.append({spelledCue, spelledDayAnchor});
    for (const StrayPattern pattern : std::as_const(patterns)) {
        if (matches(strayPattern(lexicon, pattern), t))
            return true;
    }
    return false;
}

} // namespace ReminderTextParser
