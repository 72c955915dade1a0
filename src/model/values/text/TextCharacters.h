#pragma once

#include <QtCore/QString>
#include <optional>

// The character classes the stored-data rules trim by:
//   whitespace: general category Zs and the tab;
//   newline: U+000A to U+000D, U+0085, U+2028 and U+2029.
namespace TextCharacters {

bool isWhitespace(char32_t c);
bool isNewline(char32_t c);
bool isWhitespaceOrNewline(char32_t c);

QString trimmedWhitespace(QStringView text);
QString trimmedWhitespaceAndNewlines(QStringView text);
QStringView trimmedViewOfWhitespaceAndNewlines(QStringView text);
// The text without leading and trailing whitespace and newlines; none when nothing is left.
std::optional<QString> trimmedOrNone(const std::optional<QString> &text);
bool isBlank(QStringView text); // nothing but whitespace and newlines

// Grapheme clusters (user-perceived characters).
qsizetype graphemeCount(QStringView text);
// The first `count` grapheme clusters of the text, each whole.
QString leadingGraphemes(const QString &text, qsizetype count);
// Each grapheme cluster, in order.
QList<QStringView> graphemes(const QString &text);

// True when a scalar of the text is not an ASCII letter or digit; false for "".
bool containsNonASCIIAlphanumeric(QStringView text);
// Whether a scalar is a control or format character (general category Cc or Cf); an unpaired
// surrogate counts as U+FFFD, which is neither.
bool containsControlCharacters(QStringView text);
// The same, or a space, line or paragraph separator (Zs, Zl, Zp; the line breaks are Cc).
bool containsWhitespaceOrControlCharacters(QStringView text);
// Every newline character replaced by one space, a CR LF pair counting as one. Nothing is
// trimmed.
QString newlinesAsSpaces(QStringView text);

} // namespace TextCharacters
