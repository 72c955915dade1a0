#pragma once

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>
#include <optional>

// The parser's regular expressions: compiled once per pattern text through a process-wide cache
// (emptied whole when it passes 512 entries), always with Unicode properties so that \b, \w, \s
// and \d read every script, and case-insensitive unless asked otherwise. A pattern that does not
// compile is not cached and counts as no match.
namespace ReminderTextParser {

struct RegexMatch
{
    QString text;
    qsizetype start = 0;
    qsizetype length = 0;
    // Groups 1 to the last; none for a group that did not take part.
    QList<std::optional<QString>> groups;
};

std::optional<QRegularExpression> cachedRegex(const QString &pattern, bool caseSensitive = false);
// The case-insensitive compile of the pattern, or null. Most patterns are literals or memoised
// per language and come back with the same string data: each thread finds those by address,
// without the lock or hashing and comparing long pattern texts on every run. The expression
// stays valid until the thread's next lookup.
const QRegularExpression *compiledRegex(const QString &pattern);
// False only when no character of the text can be a decimal digit (\d in any script): a cheap
// check that lets the recognisers skip patterns that need one.
bool mayHoldDigit(const QString &text);
// Whether the pattern matches anywhere, without collecting the match.
bool matches(const QString &pattern, const QString &text);
std::optional<RegexMatch> firstMatch(const QString &pattern, const QString &text);
// Every match, in the order they stand in the text, none overlapping.
QList<RegexMatch> allMatches(const QString &pattern, const QString &text);
// Every match replaced by `replacement` ("\\1" for group 1); the text unchanged for a pattern
// that does not compile.
QString replacingMatches(const QString &pattern, const QString &text, const QString &replacement);
// The text of group n (from 1); empty when there is no such group or it did not take part.
QString group(int n, const QList<std::optional<QString>> &groups);
// Group n as a decimal integer with an optional sign; none for anything else.
std::optional<int> intGroup(int n, const QList<std::optional<QString>> &groups);
// A decimal integer with an optional sign and nothing else.
std::optional<qint64> decimalInteger(const QString &text);
// Whether the words occur as a whole word: escaped, spaces widened, between letter guards.
QString wholePhrasePattern(const QString &phrase);
// The first phrase of the list, longest first, found between letter guards; its text as found.
std::optional<QString> firstPhraseMatch(const QStringList &phrases, const QString &text);
// The one pattern that finds any phrase of the list so; empty for a list without a phrase.
QString anyPhrasePattern(const QStringList &phrases);
// Whether any phrase of the list is found so.
bool anyPhraseMatches(const QStringList &phrases, const QString &text);
int regexCacheSize();

} // namespace ReminderTextParser
