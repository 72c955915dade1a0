#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLocale;
class PatternMemo;

// Kinds of a duration's unit word; year words have none.
enum class DurationUnitKind { minute, hour, day, week, month };

// The vocabulary of one language of the reminder parser: day words, parts of the day, recurrence
// and cue words, number words, spoken clock forms, weekday names, and the alternations built from
// them. English words are not held here: they are part of every built alternation, and each
// language's words are added to them, so English phrases read under every locale. A lexicon never
// changes once built; copies share its lists and its memo of built alternations.
struct ReminderLexicon
{
    struct SpokenHalf
    {
        QString pattern; // a complete regular expression
        int spokenHour = 0;
    };
    struct SpokenTail
    {
        QString phrase;
        int minutes = 0; // negative: before the hour
    };
    struct RangePair
    {
        QString from;
        QString to;
    };
    // A duration said as one phrase ("half an hour", "einer Viertelstunde").
    struct SpokenDuration
    {
        QString phrase;
        int minutes = 0;
    };

    QStringList tomorrow;
    QStringList dayAfterTomorrow;
    QStringList today;
    QStringList tonight;
    QStringList thisEvening;
    QStringList nextWeek;
    QStringList nextMonth;
    QStringList weekend;
    QStringList endOfDay;
    QStringList morning;
    QStringList afternoon;
    QStringList evening;
    QStringList night;
    QStringList noon;
    QStringList midnight;
    QStringList every;
    QStringList daily;
    QStringList weekly;
    QStringList hourly;
    QStringList weekdaysWord;
    QStringList weekendsWord;
    QStringList unsupportedRecurrenceWords;
    QStringList atCues;
    QStringList inCues;
    QStringList fromNowWords; // after a duration: counted from now ("vanaf nu")
    QStringList laterWords;   // after a duration: that long after now ("plus tard")
    QList<SpokenDuration> spokenDurations;
    // A unit alone after an in-cue counts one (Polish "za godzinę").
    bool bareUnitCountsOne = false;
    QStringList temporalCues;
    QList<std::pair<QString, int>> durationNumberWords;
    QStringList weekdayCues;
    QStringList dateCues; // words before a day and month in digits ("am 24.12", "op 24-12")
    QStringList nextWeekdayPrefixes;
    QStringList nextWeekdaySuffixes;
    QList<QStringList> weekdayAliases; // seven lists, Sunday first
    QStringList recentWeekdayForms;
    QStringList pastWords;
    QStringList morningAmbiguous;
    QStringList minuteWords;
    QStringList hourWords;
    QStringList dayWords;
    QStringList weekWords;
    QStringList monthWords;
    QStringList yearWords;
    bool capitalizesNouns = false;
    bool usesDottedTime = false;
    bool usesHmarker = false;
    // Clock times with minutes are written in 24-hour form: "6:30" is 06:30.
    bool writesTwentyFourHourClock = false;
    QList<SpokenHalf> spokenHalf;
    QStringList quarterPast;
    QStringList quarterTo;
    QStringList weakAtCues;
    QStringList articleLikeAtCues;
    QStringList aroundCues;
    QList<SpokenTail> spokenClockTails;
    QStringList oclockWords;
    QStringList halfHourTails;
    QList<RangePair> clockRangePairs;
    QList<RangePair> looseRangePairs;
    QStringList listJoiners;
    QStringList weekdayNames; // the language's full and short names, lower case
    bool tomorrowWordAfterWeekdayIsMorning = false;
    QStringList atNightWords;
    QString languageCode; // "de"; "en" for the English lexicon
    std::shared_ptr<PatternMemo> patterns;
    std::shared_ptr<PatternMemo> sitePatterns;

    // The lexicon of the locale's language; English for any language without one of its own.
    static const ReminderLexicon &forLocale(const QLocale &locale);
    // By language code ("de"); any code without a lexicon gives English.
    static const ReminderLexicon &forLanguageCode(const QString &code);

    // Weekday aliases and the language's names of 4 letters or more, then the English names.
    QStringList weekdayWords() const;
    QStringList eveningOnlyWords() const;
    QStringList durationUnitWords() const;
    bool isNightWord(const QString &word) const;
    // A decimal integer, or a number word of English or of this language.
    std::optional<qint64> numberValue(const QString &token) const;
    std::optional<DurationUnitKind> unitKind(const QString &word) const;
    // English number words overlaid by this language's, in first-seen order.
    QList<std::pair<QString, int>> allDurationNumberWords() const;

    // The built alternation under a key ("clockCueAlternation"); built once per language.
    QString alternation(const QString &key) const;
    // A parser site's pattern, built from this lexicon once under the site's key ("clock.colon")
    // and then given back with the same string data, which the regex cache finds by address.
    QString sitePattern(const QString &key, const std::function<QString()> &build) const;
    // "(?:weekday names)\s+w": a weekday followed by the word (German "montag morgen").
    QString weekdayMorningAlternative(const QString &word) const;
};

// The locale's language code ("de"); "en" for the C locale and a locale without a language.
QString reminderLanguageCode(const QLocale &locale);

// The fixed English number words and the unit words a count of "a" or "an" may take.
const QList<std::pair<QString, int>> &englishDurationNumberWords();
const QStringList &englishUnitWords();

// A stable sort by user-perceived character count, longest first.
void sortStringsLongestFirst(QStringList &strings);
// The metacharacters of the pattern syntax escaped; spaces and letters kept.
QString escapedPattern(const QString &text);
// The words of a text split at any white space, without empty pieces.
QStringList wordsAtWhiteSpace(const QString &text);
// Each word escaped, joined with "\s+".
QString escapedWords(const QString &phrase);
// Escaped, longest first, each space widened to "\s+", joined with "|"; empty strings dropped.
QString phraseAlternation(const QStringList &phrases);
// Duplicates and empty strings dropped, longest first, escaped, joined with "|".
QString wordAlternation(const QStringList &words);
