#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

class QLocale;
class ReminderCalendar;
struct ReminderLexicon;

// Whether the line being typed asks for a reminder ("call mom tomorrow at 5", "remind me to
// water the plants"): the caret's line, the parse of it and the rules that keep quotes,
// negations, reported reminding, clock-like numbers that are no time and lines without a task
// from being suggested; and the key a dismissed suggestion is remembered by. Pure; ranges are
// UTF-16 units of the note text.
namespace ReminderSuggest {

// Lines longer than this are never read.
inline constexpr qsizetype longestLine = 400;

struct LineInfo
{
    TextRange lineRange;    // with its line break
    TextRange contentRange; // without trailing line breaks
    TextRange anchorRange;  // without leading and trailing spaces and tabs
    QString lineText;       // the text of anchorRange
    bool operator==(const LineInfo &) const = default;
};

struct Suggestion
{
    LineInfo line;
    ParsedReminder parsed;
    QString suppressionKey;
    bool operator==(const Suggestion &) const = default;
};

// The keys of the suggestions the user dismissed.
struct Suppression
{
    QSet<QString> dismissed;
};

// The caret's line when the caret stands after its last visible character.
std::optional<LineInfo> lineInfo(const QString &text, qsizetype caret);
std::optional<ParsedReminder> detectReminder(const QString &text, Date now,
                                             const ReminderCalendar &calendar,
                                             const QLocale &locale);
// Matched phrase, repetition and time of day: "tomorrow at 5pm|-|T17:0".
QString makeSuppressionKey(const ParsedReminder &parsed, const ReminderCalendar &calendar);
// Whether a line reads as what a dismissed line became with letters taken out and none put in
// ("call mom tomorrow" of "Call mom tomorrow at 5pm"), whatever the case.
bool isShorterForm(const QString &line, const QString &dismissed);

// The rule checks detection uses.
QString strippedLeadText(const QString &text);
QString normalizedPhrase(const QString &text);
bool isExcluded(const QString &text, bool hasIntent, const QLocale &locale);
bool hasExplicitClockTime(const QString &text, const QLocale &locale);
bool hasCueBeforeTime(const QString &text, const QString &timeText,
                      const ReminderLexicon &lexicon);
bool isNonTimeContext(const QString &text, const ParsedReminder &parsed, const QLocale &locale);
QString alphanumericsOnly(const QString &text);
bool containsCJK(const QString &text);

} // namespace ReminderSuggest
