#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <optional>

class QLocale;
class ReminderCalendar;
namespace ReminderTextParser {
struct TimeSpec;
}

// Where the schedule sits in a line read as a reminder ("remind me to call mom tomorrow at
// 5pm"): the list marker, the recognised phrase, the clock time with its cue word and the
// request to be reminded, plus the short lead-in words ("at", "on", "to") that hang off them.
// Offsets are UTF-16 units of the line. Pure; nothing is kept between calls.
namespace ReminderInlinePresentation {

// Later kinds win where cuts overlap.
enum class ScheduleCutKind { marker, phrase, clock, intent };

struct ScheduleCut
{
    TextRange range;
    ScheduleCutKind kind = ScheduleCutKind::marker;
    bool operator==(const ScheduleCut &) const = default;
};

struct CutMask
{
    QList<bool> cut;
    QList<bool> leadIn;
};

// The first whole-word occurrence of the needle; when it only occurs inside longer words, the
// first occurrence at all. Case folding always; diacritics folded when asked.
std::optional<TextRange> findWholeWord(const QString &needle, const QString &text,
                                       bool ignoringDiacritics = false);
// The text with each unit lower-cased and, when asked, stripped to its base letter; the same
// length, so offsets carry over.
QString foldedForSearch(const QString &text, bool ignoringDiacritics);
bool timeSpecMatchesParsed(const ReminderTextParser::TimeSpec &spec, const ParsedReminder &parsed,
                           const ReminderCalendar &calendar);
QStringList connectorWords(const QLocale &locale);
QStringList leadInWords(const QLocale &locale);

// Marker, phrase, clock, the cue before the clock, intent: each at most once, in that order.
QList<ScheduleCut> scheduleCuts(const QString &line, const ParsedReminder &parsed,
                                const ReminderCalendar &calendar, const QLocale &locale);
// Sorted by location and united where they touch or overlap.
QList<TextRange> mergedRanges(const QList<ScheduleCut> &cuts);
CutMask cutMask(const QString &line, const QList<ScheduleCut> &cuts,
                const QList<TextRange> &merged, const QLocale &locale);

// What the line asks to be reminded of, without the schedule; none when only schedule,
// punctuation and lead-in words are left. With `flaggedLeadInsOnly` a lead-in word at either
// end is dropped only where the cut mask flagged it ("on call tomorrow" keeps "on call").
std::optional<QString> taskText(const QString &line, const ParsedReminder &parsed,
                                const ReminderCalendar &calendar, const QLocale &locale,
                                bool flaggedLeadInsOnly);

} // namespace ReminderInlinePresentation
