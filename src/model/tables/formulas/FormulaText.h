#pragma once

#include <QtCore/QStringView>
#include <optional>

// Whether a cell's raw text is a formula: trimmed of blanks it begins with "=" and holds at
// least two user-perceived characters.
bool isFormulaText(QStringView rawValue);

// The source of a formula: blanks trimmed, the leading "=" dropped, blanks trimmed again.
QStringView formulaBody(QStringView rawValue);

// The formula source of a raw text that is a formula (formulaBody), or none: one pass for the
// test and the body, since every cell an aggregate reads goes through it.
std::optional<QStringView> formulaSourceOf(QStringView rawValue);

// The length the text would take in UTF-8.
qsizetype utf8Length(QStringView text);

// Texts a formula makes or reads are held to this many UTF-8 bytes.
inline constexpr qsizetype maximumFormulaTextBytes = 64'000;

bool exceedsFormulaTextLimit(QStringView text);
