/*
 * Runs regular expressions through two levels of lookup: a per-thread table keyed by string
 * address, then a mutex-guarded cache keyed by pattern text, which compiles on a miss. Matching,
 * replacing and group reading sit on top and treat a pattern that fails to compile as one that
 * finds nothing. Phrase lists go the same way: they become guarded patterns, remembered by joined
 * text and by list address, and are then matched like the rest. What the per-thread tables hand
 * out lasts only until that thread's next lookup of the same kind, so finish with one result
 * before asking for another.
 */
#include "model/reminders/parser/ReminderRegex.h"

#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <algorithm>

namespace ReminderTextParser {

namespace {

constexpr qsizetype regexCacheLimit = 512;

// Case-insensitive and case-sensitive compiles kept apart, keyed by the pattern text.
struct RegexCache
{
    QMutex lock;
    QHash<QString, QRegularExpression> entries[2];

    // Takes no lock itself: the caller must already hold `lock`, as a second lock on a plain
    // QMutex would deadlock.
    qsizetype size() const { return entries[0].size() + entries[1].size(); }
};

RegexCache &regexCache()
{
    static RegexCache cache;
    return cache;
}

} // namespace

// The lock is held through the compile, so two threads asking for the same new pattern do not both
// build it. The result is a copy that shares the compiled data, so it stays usable after the cache
// is emptied.
std::optional<QRegularExpression> cachedRegex(const QString &pattern, bool caseSensitive)
{
    RegexCache &cache = regexCache();
    const QMutexLocker locker(&cache.lock);
    QHash<QString, QRegularExpression> &entries = cache.entries[caseSensitive ? 1 : 0];
    const auto found = entries.constFind(pattern);
    if (found != entries.constEnd())
        return *found;
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression regex(pattern, options);
    if (!regex.isValid())
        return std::nullopt;
    // Compiles now rather than during the first match, so the copies handed out share the finished
    // work.
    regex.optimize();
    // The check comes before the insert: at 512 entries one more still goes in, and the insert
    // after that empties both tables first.
    if (cache.size() > regexCacheLimit) {
        cache.entries[0].clear();
        cache.entries[1].clear();
    }
    entries.insert(pattern, regex);
    return regex;
}

namespace {

// A pattern seen before under the same string data: the entry holds a reference to that data,
// so while it is kept no other text can sit at its address.
struct KnownPattern
{
    QString pattern;
    QRegularExpression regex;
};

} // namespace

const QRegularExpression *compiledRegex(const QString &pattern)
{
    // The length is compared as well as the address, since two strings can start at the same place
    // and differ in length.
    thread_local QHash<const QChar *, KnownPattern> known;
    if (const auto seen = known.constFind(pattern.constData());
        seen != known.constEnd() && seen->pattern.size() == pattern.size())
        return &seen->regex;
    auto regex = cachedRegex(pattern);
    if (!regex)
        return nullptr;
    // A pattern built afresh for one run is the only holder of its data and would churn the
    // table; only shared data (a literal, a memoised pattern) comes back at the same address.
    if (pattern.isDetached()) {
        thread_local QRegularExpression lastBuilt;
        lastBuilt = std::move(*regex);
        return &lastBuilt;
    }
    if (known.size() > regexCacheLimit)
        known.clear();
    return &known.insert(pattern.constData(), KnownPattern{pattern, std::move(*regex)})->regex;
}

bool mayHoldDigit(const QString &text)
{
    // A surrogate may be half of a digit outside the BMP.
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.isDigit() || c.isSurrogate(); });
}

bool matches(const QString &pattern, const QString &text)
{
    const QRegularExpression *regex = compiledRegex(pattern);
    return regex && regex->match(text).hasMatch();
}

namespace {

RegexMatch regexMatchOf(const QRegularExpressionMatch &match, int captureCount)
{
    RegexMatch result{match.captured(0), match.capturedStart(0), match.capturedLength(0), {}};
    // lastCapturedIndex() stops at the last group that took part, so the loop runs on to
    // captureCount. With three groups of which only the first matched, the list is the text, none,
    // none, and a group number keeps its place.
    for (int i = 1; i <= match.lastCapturedIndex() || i <= captureCount; ++i) {
        // A start of -1 marks a group that took no part; one that matched empty text has a real
        // start and is kept as an empty string.
        if (match.capturedStart(i) < 0)
            result.groups.append(std::nullopt);
        else
            result.groups.append(match.captured(i));
    }
    return result;
}

} // namespace

std::optional<RegexMatch> firstMatch(const QString &pattern, const QString &text)
{
    const QRegularExpression *regex = compiledRegex(pattern);
    if (!regex)
        return std::nullopt;
    const QRegularExpressionMatch match = regex->match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return regexMatchOf(match, regex->captureCount());
}

QList<RegexMatch> allMatches(const QString &pattern, const QString &text)
{
    QList<RegexMatch> found;
    const QRegularExpression *regex = compiledRegex(pattern);
    if (!regex)
        return found;
    const int captureCount = regex->captureCount();
    for (auto it = regex->globalMatch(text); it.hasNext();)
        found.append(regexMatchOf(it.next(), captureCount));
    return found;
}

QString replacingMatches(const QString &pattern, const QString &text, const QString &replacement)
{
    const QRegularExpression *regex = compiledRegex(pattern);
    if (!regex)
        return text;
    // replace() edits in place, hence the copy of the caller's text.
    return QString(text).replace(*regex, replacement);
}

QString group(int n, const QList<std::optional<QString>> &groups)
{
    if (n < 1 || n > groups.size())
        return {};
    return groups[n - 1].value_or(QString());
}

// "+7" gives 7; "", "-", "7 " and a number beyond 64 bits give none.
std::optional<qint64> decimalInteger(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype digitsFrom = (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    if (digitsFrom == text.size())
        return std::nullopt;
    // Only ASCII digits pass. The patterns' \d also accepts digits of other scripts, so a group
    // that matched \d may still yield no number here.
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<int> intGroup(int n, const QList<std::optional<QString>> &groups)
{
    const auto value = decimalInteger(group(n, groups));
    if (!value || *value > std::numeric_limits<int>::max() ||
        *value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(*value);
}

// The guards bar letters only, so a digit or punctuation may touch the phrase, where \b would
// refuse a digit next to a letter.
QString wholePhrasePattern(const QString &phrase)
{
    return QStringLiteral("(?<![\\p{L}])") +
           escapedPattern(phrase).replace(u' ', QStringLiteral("\\s+")) +
           QStringLiteral("(?![\\p{L}])");
}

namespace {

// A list's phrases as patterns, longest first, and all of them as one alternation that tells
// at once whether any is there.
struct PhrasePatterns
{
    QString any;
    QStringList each;
};

// The lock is released while the patterns are built, so two threads may build the same list; the
// later insert then replaces an equal entry. The key keeps the list's order, so the same phrases
// in another order make a second entry.
PhrasePatterns builtPhrasePatterns(const QStringList &phrases)
{
    static QMutex lock;
    static QHash<QString, PhrasePatterns> cache;
    const QString key = phrases.join(QChar(0x1F));
    {
        const QMutexLocker locker(&lock);
        if (const auto found = cache.constFind(key); found != cache.constEnd())
            return *found;
    }
    QStringList sorted = phrases;
    sortStringsLongestFirst(sorted);
    PhrasePatterns patterns;
    QStringList words;
    for (const QString &phrase : std::as_const(sorted)) {
        const QString escaped = escapedWords(phrase);
        // An empty phrase would add an empty alternative, and the alternation would then match
        // without any phrase present.
        if (escaped.isEmpty())
            continue;
        words.append(escaped);
        patterns.each.append(QStringLiteral("(?<![\\p{L}])") + escaped +
                             QStringLiteral("(?![\\p{L}])"));
    }
    // With no words left this is still a pattern that can match, so users of `any` must first
    // check that `each` is not empty.
    patterns.any =
        QStringLiteral("(?<![\\p{L}])(?:") + words.join(u'|') + QStringLiteral(")(?![\\p{L}])");
    const QMutexLocker locker(&lock);
    if (cache.size() > 512)
        cache.clear();
    cache.insert(key, patterns);
    return patterns;
}

struct KnownPhrases
{
    // Holding the list keeps its data alive, so its address cannot pass to another list while the
    // entry exists.
    QStringList phrases;
    PhrasePatterns patterns;
};

// The lexicon's own lists come back with the same data: found by address as patterns are.
const PhrasePatterns &phrasePatternsOf(const QStringList &phrases)
{
    thread_local QHash<const QString *, KnownPhrases> known;
    if (const auto seen = known.constFind(phrases.constData());
        seen != known.constEnd() && seen->phrases.size() == phrases.size())
        return seen->patterns;
    if (phrases.isDetached()) {
        thread_local PhrasePatterns lastBuilt;
        lastBuilt = builtPhrasePatterns(phrases);
        return lastBuilt;
    }
    if (known.size() > 512)
        known.clear();
    return known.insert(phrases.constData(), KnownPhrases{phrases, builtPhrasePatterns(phrases)})
        ->patterns;
}

} // namespace

std::optional<QString> firstPhraseMatch(const QStringList &phrases, const QString &text)
{
    const PhrasePatterns &patterns = phrasePatternsOf(phrases);
    if (patterns.each.isEmpty() || !matches(patterns.any, text))
        return std::nullopt;
    // One pattern at a time, so length beats position: with "week" and "next week" in the list,
    // "week 3, next week" gives "next week" although "week" stands first.
    for (const QString &pattern : patterns.each) {
        if (const auto m = firstMatch(pattern, text))
            return m->text;
    }
    return std::nullopt;
}

// Test the result for emptiness before matching with it, because an empty pattern matches every
// text.
QString anyPhrasePattern(const QStringList &phrases)
{
    const PhrasePatterns &patterns = phrasePatternsOf(phrases);
    return patterns.each.isEmpty() ? QString() : patterns.any;
}

bool anyPhraseMatches(const QStringList &phrases, const QString &text)
{
    const PhrasePatterns &patterns = phrasePatternsOf(phrases);
    return !patterns.each.isEmpty() && matches(patterns.any, text);
}

int regexCacheSize()
{
    RegexCache &cache = regexCache();
    const QMutexLocker locker(&cache.lock);
    return int(cache.size());
}

} // namespace ReminderTextParser
