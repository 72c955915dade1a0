#pragma once

#include <QtCore/QStringList>
#include <optional>

// The term rules of the keyword index: what text may name a keyword, and the word tokens by
// which terms are matched.
namespace KeywordIndex {

inline constexpr qsizetype maximumTermLength = 48;
inline constexpr qsizetype maximumTermTokens = 5;

// Every run of white space and line breaks as one space, trimmed at both ends.
QString collapsedWhitespace(QStringView text);

// Folded for case and diacritics, the curly apostrophe read as "'": runs of letters and digits
// joined by "'" or "_", each trimmed of "." "'" "_" at its ends; empty tokens are dropped.
QStringList tokens(QStringView text);

// After collapsing white space: at most 48 characters and at most five tokens.
bool isAcceptableTermText(QStringView text);

// The collapsed text, or nothing when it is empty, not acceptable, holds a control character
// or holds no letter or digit.
std::optional<QString> normalizedTerm(QStringView text);

} // namespace KeywordIndex
