#include "model/reminders/parser/ReminderStrayNumbers.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

QString strayMemo(const ReminderLexicon &lexicon, const char *key)
{
    return lexicon.alternation(QString::fromLatin1(key));
}

bool capitalizedNounFollowsSpelledHour(const QString &caseText, const ReminderLexicon &lexicon)
{
    if (!lexicon.capitalizesNouns)
        return false;
    const auto regex = cachedRegex(
        QStringLiteral("(?i:(?<![\\p{L}])(?:") + strayMemo(lexicon, "spelledClockCueAlternation") +
            QStringLiteral(")\\s+(?:") + strayMemo(lexicon, "clockNumberAlternation") +
            QStringLiteral("))\\s+\\p{Lu}\\p{L}*(?:s|en|er|e)(?![\\p{L}])"),
        true);
    return regex && regex->match(caseText).hasMatch();
}

} // namespace

bool rejectsStrayNumber(const QString &t, const QString &caseText,
                        const std::optional<TimeSpec> &time, const ReminderLexicon &lexicon)
{
    QStringList cues{QStringLiteral("in")};
    for (const QString &cue : lexicon.inCues)
        cues.append(escapedPattern(cue).replace(u' ', QStringLiteral("\\s+")));
    const QString count =
        QStringLiteral("\\b(?:") + cues.join(u'|') + QStringLiteral(")\\s+(?:\\d+|(?:") +
        strayMemo(lexicon, "durationNumberAlternation") + QStringLiteral(")(?=\\s))");
    const QString nonHourUnits =
        QStringLiteral("(?:") + strayMemo(lexicon, "nonHourDurationUnits") + u')';
    if (firstMatch(count + QStringLiteral("\\s*") + nonHourUnits + QStringLiteral("\\s+(?:") +
                       strayMemo(lexicon, "halfHourTailAlternation") +
                       QStringLiteral(")(?![\\p{L}])"),
                   t))
        return true;
    if (firstMatch(count + QStringLiteral("\\s+and\\s+a\\s+half\\s+") + nonHourUnits +
                       QStringLiteral("\\b"),
                   t))
        return true;
    // A numeric clock time was read; the rest is for phrases without one.
    if (time && (time->explicitMeridiem || std::any_of(time->matched.begin(), time->matched.end(),
                                                       [](QChar c) { return c.isDigit(); })))
        return false;

    const QString spelled =
        QStringLiteral("(?:") + strayMemo(lexicon, "clockNumberAlternation") +
        QStringLiteral(")(?!\\s+(?:") + strayMemo(lexicon, "durationUnits") +
        QStringLiteral("|people|men|women|children|\\p{L}*[^\\Ws]s)(?![\\p{L}]))");
    const QString hourEnd =
        QString::fromUtf8("(?![\\p{L}\\p{N}])(?=\\s*(?:$|[.,!?;:)\\]]|o['’]?clock|") +
        strayMemo(lexicon, "bareHourFollowAlt") + QStringLiteral("))");
    const QString looseRange =
        QStringLiteral("(?<![\\p{L}])(?:") + strayMemo(lexicon, "looseRangeFromAlternation") +
        QString::fromUtf8(")\\s+\\d{1,2}(?:\\s*[-–—]\\s*|\\s+(?:") +
        strayMemo(lexicon, "looseRangeToAlternation") + QStringLiteral(")\\s+)\\d{1,2}");
    const bool capitalizedNoun = capitalizedNounFollowsSpelledHour(caseText, lexicon);
    const QString clockCue = strayMemo(lexicon, "clockCueAlternation");
    const QString dayAnchor = strayMemo(lexicon, "dayAnchorAlternation");

    if (firstPhraseMatch(lexicon.recentWeekdayForms, t) &&
        firstMatch(QStringLiteral("(?<![\\p{L}])(?:") + clockCue +
                       QStringLiteral(")\\s+(?:1[3-9]|2[0-3])") + hourEnd,
                   t))
        return true;
    QStringList patterns{
        QStringLiteral("(?<![\\p{L}])at\\s+(?:1[3-9]|2[0-3])") + hourEnd,
        QStringLiteral("(?<![\\p{L}])(?:") + clockCue +
            QString::fromUtf8(
                ")\\s+(?:a\\s+)?(?:half|quarter|halb|viertel|dreiviertel|kwart|wpół|wpol)\\s+"
                "(?:(?:past|to|after|vor|nach|voor|over|do)\\s+)?(?:\\d{1,2}|") +
            strayMemo(lexicon, "clockNumberAlternation") + QStringLiteral(")(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor + QStringLiteral(")\\s+(?:") +
            strayMemo(lexicon, "aroundCueAlternation") +
            QStringLiteral(")\\s+\\d{1,2}(?![\\p{L}\\p{N}])"),
        QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor + QStringLiteral(")\\s+") + looseRange +
            hourEnd,
    };
    if (!capitalizedNoun) {
        const QString spelledCue = strayMemo(lexicon, "spelledClockCueAlternation");
        patterns.append(
            QStringLiteral("(?<!look\\s)(?<!looking\\s)(?<!aim\\s)(?<!aiming\\s)(?<![\\p{L}])(?:") +
            spelledCue + QStringLiteral(")\\s+") + spelled + hourEnd);
        patterns.append(QStringLiteral("(?<![\\p{L}])(?:") + dayAnchor +
                        QStringLiteral(")\\s+(?:") + spelledCue + u'|' +
                        strayMemo(lexicon, "aroundCueAlternation") + QStringLiteral(")\\s+") +
                        spelled + QStringLiteral("(?![\\p{L}\\p{N}])"));
    }
    for (const QString &pattern : std::as_const(patterns)) {
        if (firstMatch(pattern, t))
            return true;
    }
    return false;
}

} // namespace ReminderTextParser
