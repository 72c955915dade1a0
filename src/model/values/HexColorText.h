#pragma once

#include <QtCore/QString>
#include <optional>

// Hex colour text as the note record stores it: six hex digits, optionally after one "#",
// possibly with white space around.

// True as soon as one character is not 0-9, A-F or a-f; false for "".
bool containsNonHexDigit(QStringView text);

// The trimmed text (its "#" kept) when it is six hex digits after an optional "#"; nothing
// otherwise.
std::optional<QString> normalizedSixDigitHex(const std::optional<QString> &text);
