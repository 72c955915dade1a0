/*
 * Supplies the word lists of one language for the reminder parser and the helpers that turn such
 * lists into regular expression text. A locale is reduced to a language code, the code to an
 * index, and the index to a lexicon that is built on first request and then shared by reference
 * for the rest of the run. The string helpers order words by visible length and escape them, so
 * that an alternation tries longer phrases before their own beginnings. The lookup methods read
 * numbers, units and parts of the day from the lists, adding fixed English words in several
 * places.
 */
#include "model/reminders/parser/ReminderLexicon.h"

#include "model/reminders/parser/PatternMemo.h"
#include "model/reminders/parser/ReminderLexicon+Languages.h"
#include "model/reminders/parser/ReminderWeekdayNames.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QTextBoundaryFinder>

namespace {

// The position of a code is the case number in lexiconOf(), so both must change together. A code
// added only here would reach the default case and read as English.
const QStringList &lexiconLanguageCodes()
{
    static const QStringList codes{"en", "de", "es", "fr", "it", "nl", "pl", "pt"};
    return codes;
}

ReminderLexicon builtLexicon(const QString &code)
{
    ReminderLexicon lexicon = ReminderLexiconLanguages::build(code);
    lexicon.languageCode = code;
    // Only the other languages get their weekday names here; the English lexicon keeps what
    // build() gave it.
    if (code != u"en")
        lexicon.weekdayNames = ReminderWeekdayNames::fullThenShort(code);
    // Each language gets memos of its own, so the same key can hold different patterns in two
    // languages. Copies of the lexicon share them through the pointers.
    lexicon.patterns = std::make_shared<PatternMemo>();
    lexicon.sitePatterns = std::make_shared<PatternMemo>();
    return lexicon;
}

// Index 1 is "de" and 7 is "pt"; 0 and anything unlisted take the default, English. The statics
// outlive the call, so callers may keep the reference.
const ReminderLexicon &lexiconOf(int index)
{
    // One thread-safe initialisation per language, on its first request.
    switch (index) {
    case 1: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("de"));
        return l;
    }
    case 2: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("es"));
        return l;
    }
    case 3: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("fr"));
        return l;
    }
    case 4: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("it"));
        return l;
    }
    case 5: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("nl"));
        return l;
    }
    case 6: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("pl"));
        return l;
    }
    case 7: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("pt"));
        return l;
    }
    default: {
        static const ReminderLexicon l = builtLexicon(QStringLiteral("en"));
        return l;
    }
    }
}

int graphemeCount(const QString &text)
{
    // Below the combining marks and without surrogates every unit is a character of its own.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x300; }))
        return int(text.size());
    // Counts the boundaries after the start: "e" followed by U+0301 is two units but one
    // character. At the end toNextBoundary() gives -1, which stops the loop.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

// Takes text that is already escaped. Escaping afterwards would turn the inserted "\s+" into
// literal characters.
QString widenedSpaces(QString escaped)
{
    return escaped.replace(u' ', QStringLiteral("\\s+"));
}

} // namespace

QString reminderLanguageCode(const QLocale &locale)
{
    // Neither value names a real language, so both are settled as English before Qt is asked for a
    // code.
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return QLocale::languageToCode(locale.language());
}

const ReminderLexicon &ReminderLexicon::forLocale(const QLocale &locale)
{
    return forLanguageCode(reminderLanguageCode(locale));
}

const ReminderLexicon &ReminderLexicon::forLanguageCode(const QString &code)
{
    // indexOf() gives -1 for an unknown code, and the maximum lifts that to 0, the English entry.
    // "sv" therefore reads as English.
    return lexiconOf(std::max<int>(0, int(lexiconLanguageCodes().indexOf(code))));
}

// The words are in lower case with single spaces, the form numberValue() reduces a token to before
// comparing.
const QList<std::pair<QString, int>> &englishDurationNumberWords()
{
    static const QList<std::pair<QString, int>> words{
        {"a", 1},          {"an", 1},     {"one", 1},         {"two", 2},
        {"couple", 2},     {"couple of", 2}, {"a couple", 2}, {"a couple of", 2},
        {"three", 3},      {"few", 3},    {"a few", 3},       {"four", 4},
        {"five", 5},       {"six", 6},    {"seven", 7},       {"eight", 8},
        {"nine", 9},       {"ten", 10},   {"eleven", 11},     {"twelve", 12},
        {"fifteen", 15},   {"twenty", 20}, {"thirty", 30}};
    return words;
}

const QStringList &englishUnitWords()
{
    static const QStringList words{"min",  "mins",  "minute", "minutes", "hr",    "hrs",
                                   "hour", "hours", "day",    "days",    "week",  "weeks",
                                   "month", "months", "year", "years"};
    return words;
}

void sortStringsLongestFirst(QStringList &strings)
{
    // Counts each string once up front instead of in every comparison. Strings of equal length
    // keep their given order, so the result is the same on each run.
    QList<std::pair<int, QString>> counted;
    counted.reserve(strings.size());
    for (const QString &s : std::as_const(strings))
        counted.append({graphemeCount(s), s});
    std::stable_sort(counted.begin(), counted.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (qsizetype i = 0; i < counted.size(); ++i)
        strings[i] = counted[i].second;
}

QString escapedPattern(const QString &text)
{
    static const QString meta = QStringLiteral("\\^$.|?*+()[]{}");
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Every metacharacter gets a backslash, so "a.m." becomes "a\.m\." and its dots match only
        // dots.
        if (meta.contains(c))
            escaped.append(u'\\');
        escaped.append(c);
    }
    return escaped;
}

QStringList wordsAtWhiteSpace(const QString &text)
{
    QStringList words;
    qsizetype from = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        // The end of the text counts as a space, which closes a last word with nothing after it.
        // That test comes first, so text[i] is not read past the end.
        const bool space = i == text.size() || text[i].isSpace();
        if (space && from >= 0) {
            words.append(text.mid(from, i - from));
            from = -1;
        } else if (!space && from < 0) {
            from = i;
        }
    }
    return words;
}

// White space at either end vanishes and inner runs collapse: " half  an hour " gives
// "half\s+an\s+hour".
QString escapedWords(const QString &phrase)
{
    QStringList words = wordsAtWhiteSpace(phrase);
    for (QString &word : words)
        word = escapedPattern(word);
    return words.join(QStringLiteral("\\s+"));
}

QString phraseAlternation(const QStringList &phrases)
{
    QStringList kept;
    for (const QString &p : phrases) {
        // An empty string would become an alternative that matches at any position.
        if (!p.isEmpty())
            kept.append(p);
    }
    // Alternatives are tried from left to right, so "couple of" must precede "couple" or the
    // shorter one could win. Sorting comes before escaping, since added backslashes would distort
    // the lengths.
    sortStringsLongestFirst(kept);
    for (QString &p : kept)
        p = widenedSpaces(escapedPattern(p));
    return kept.join(u'|');
}

// Unlike phraseAlternation(), this keeps a space as one literal space and drops repeats.
QString wordAlternation(const QStringList &words)
{
    QStringList kept;
    for (const QString &w : words) {
        if (!w.isEmpty() && !kept.contains(w))
            kept.append(w);
    }
    sortStringsLongestFirst(kept);
    for (QString &w : kept)
        w = escapedPattern(w);
    return kept.join(u'|');
}

QStringList ReminderLexicon::weekdayWords() const
{
    QStringList words;
    for (const QStringList &aliases : weekdayAliases)
        words += aliases;
    words += weekdayNames;
    // Runs before the English names are added and covers the aliases too: "mon" goes, "lundi"
    // stays.
    words.removeIf([](const QString &w) { return graphemeCount(w) < 4; });
    words +=
        QStringList{"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    return words;
}

bool ReminderLexicon::isNightWord(const QString &word) const
{
    const QStringList nightWords = QStringList{QStringLiteral("night")} + night;
    for (const QString &n : nightWords) {
        // The space keeps the match to a whole last word: "late night" counts, "tonight" does not
        // unless the night list holds it. Case matters here.
        if (word == n || word.endsWith(u' ' + n))
            return true;
    }
    return false;
}

QStringList ReminderLexicon::eveningOnlyWords() const
{
    QStringList words;
    // The evening lists may hold words that also count as night, and those are left out of the
    // result.
    for (const QString &w : QStringList{QStringLiteral("evening")} + evening + thisEvening) {
        if (!isNightWord(w))
            words.append(w);
    }
    return words;
}

QStringList ReminderLexicon::durationUnitWords() const
{
    // Year words are left out, in line with unitKind(), which has no kind for them.
    return minuteWords + hourWords + dayWords + weekWords + monthWords;
}

QList<std::pair<QString, int>> ReminderLexicon::allDurationNumberWords() const
{
    QList<std::pair<QString, int>> words = englishDurationNumberWords();
    for (const auto &[word, value] : durationNumberWords) {
        const auto same = std::find_if(words.begin(), words.end(),
                                       [&](const auto &entry) { return entry.first == word; });
        // A word shared with English keeps its place and takes this language's value; new words go
        // to the end.
        if (same != words.end())
            same->second = value;
        else
            words.append({word, value});
    }
    return words;
}

std::optional<qint64> ReminderLexicon::numberValue(const QString &token) const
{
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    if (integer.match(token).hasMatch()) {
        bool ok = false;
        const qint64 value = token.toLongLong(&ok);
        // Digits too large for 64 bits fail here and fall through to the word lists, usually
        // ending with no value.
        if (ok)
            return value;
    }
    // "A  Couple Of" becomes "a couple of" and gives 2.
    const QString key = wordsAtWhiteSpace(token.toLower()).join(u' ');
    // This language is searched before English, so its value wins, as in allDurationNumberWords().
    for (const auto &[word, value] : durationNumberWords) {
        if (word == key)
            return value;
    }
    for (const auto &[word, value] : englishDurationNumberWords()) {
        if (word == key)
            return value;
    }
    return std::nullopt;
}

// Ignores case and looks only in this lexicon's own lists. A word found in two of them takes the
// earlier kind, from minute up to month.
std::optional<DurationUnitKind> ReminderLexicon::unitKind(const QString &word) const
{
    const QString lowered = word.toLower();
    if (minuteWords.contains(lowered))
        return DurationUnitKind::minute;
    if (hourWords.contains(lowered))
        return DurationUnitKind::hour;
    if (dayWords.contains(lowered))
        return DurationUnitKind::day;
    if (weekWords.contains(lowered))
        return DurationUnitKind::week;
    if (monthWords.contains(lowered))
        return DurationUnitKind::month;
    return std::nullopt;
}
