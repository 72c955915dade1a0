#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

struct ReminderLexicon;

// What a phrase goes through before any time is looked for: foreign decimal digits become ASCII,
// spans that never carry a reminder time (links, e-mail addresses, file names, prices, sizes,
// long numbers …) are blanked, and a text with a clock-shaped number that no clock shows
// ("at 25:00", "9:75", "13pm") is refused.
namespace ReminderTextParser {

bool containsNonASCIIDigit(const QString &text);
QString normalizeDigits(const QString &text);
// The twelve screening patterns, in order.
const QStringList &screeningPatterns();
// Version numbers ("2.1.4", "v3.2"); it also blanks dotted clock times such as 14.30.
const QString &versionPattern();
// Each match of the twelve screening patterns replaced by one space.
QString screenedWithoutVersions(const QString &text);
// Each match of the twelve and the version pattern (fourth, after file names) replaced.
QString screenedText(const QString &text);
bool clockNumbersAreValid(const QString &cleanText, const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
