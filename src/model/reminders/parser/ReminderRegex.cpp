#include "model/reminders/parser/ReminderRegex.h"

#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace ReminderTextParser {

namespace {

constexpr qsizetype regexCacheLimit = 512;

struct RegexCache
{
    QMutex lock;
    QHash<QString, QRegularExpression> entries;
};

RegexCache &regexCache()
{
    static RegexCache cache;
    return cache;
}

} // namespace

std::optional<QRegularExpression> cachedRegex(const QString &pattern, bool caseSensitive)
{
    const QString key = (caseSensitive ? QStringLiteral("cs|") : QStringLiteral("ci|")) + pattern;
    RegexCache &cache = regexCache();
    const QMutexLocker locker(&cache.lock);
    const auto found = cache.entries.constFind(key);
    if (found != cache.entries.constEnd())
        return *found;
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (!caseSensitive)
        options |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression regex(pattern, options);
    if (!regex.isValid())
        return std::nullopt;
    regex.optimize();
    if (cache.entries.size() > regexCacheLimit)
        cache.entries.clear();
    cache.entries.insert(key, regex);
    return regex;
}

std::optional<RegexMatch> firstMatch(const QString &pattern, const QString &text)
{
    const auto regex = cachedRegex(pattern);
    if (!regex)
        return std::nullopt;
    const QRegularExpressionMatch match = regex->match(text);
    if (!match.hasMatch())
        return std::nullopt;
    RegexMatch result{match.captured(0), match.capturedStart(0), match.capturedLength(0), {}};
    for (int i = 1; i <= match.lastCapturedIndex() || i <= regex->captureCount(); ++i) {
        if (match.capturedStart(i) < 0)
            result.groups.append(std::nullopt);
        else
            result.groups.append(match.captured(i));
    }
    return result;
}

QString replacingMatches(const QString &pattern, const QString &text, const QString &replacement)
{
    const auto regex = cachedRegex(pattern);
    if (!regex)
        return text;
    return QString(text).replace(*regex, replacement);
}

QString group(int n, const QList<std::optional<QString>> &groups)
{
    if (n < 1 || n > groups.size())
        return {};
    return groups[n - 1].value_or(QString());
}

std::optional<qint64> decimalInteger(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    const qsizetype digitsFrom = (text.front() == u'+' || text.front() == u'-') ? 1 : 0;
    if (digitsFrom == text.size())
        return std::nullopt;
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

QString wholePhrasePattern(const QString &phrase)
{
    return QStringLiteral("(?<![\\p{L}])") +
           escapedPattern(phrase).replace(u' ', QStringLiteral("\\s+")) +
           QStringLiteral("(?![\\p{L}])");
}

int regexCacheSize()
{
    RegexCache &cache = regexCache();
    const QMutexLocker locker(&cache.lock);
    return int(cache.entries.size());
}

} // namespace ReminderTextParser
