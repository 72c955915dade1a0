#pragma once

#include <QtCore/QStringView>

// The counts the Note Info face gives of a note's plain text.
namespace NoteTextStatistics {

// Grapheme clusters: an emoji family or a letter with its combining marks is one character.
qsizetype characters(QStringView text);
// Words by the current locale's word boundaries; spaces and punctuation are no words, and
// "It's" or "3.5" is one.
qsizetype words(QStringView text);
// Lines once trailing line breaks are dropped: blank lines inside and at the start count,
// a CR LF pair breaks once, and a text of nothing but line breaks has none.
qsizetype lines(QStringView text);

} // namespace NoteTextStatistics
