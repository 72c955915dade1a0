#pragma once

#include "model/reminders/parser/ParsedReminder.h"
#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

class QLocale;
class ReminderCalendar;
class ReminderDateTexts;
struct NoteReminder;

// How an accepted inline reminder rewrites its line: the request as typed gives way to the
// marker "🔔 Tomorrow · 5:00 PM · Call mom", titled with the task; the whole title of an
// inline reminder whose stored preview was cut to 48 characters; and the text a fired one
// leaves behind.
namespace ReminderInlinePresentation {

struct ReplacementPlan
{
    QString sourceText;  // the request as typed
    QString actionLabel; // the title, at most 48 characters
    QString replacementText;
    TextRange rangeInLine; // without the list marker and the blanks around the request
    bool operator==(const ReplacementPlan &) const = default;
};

// None when the line holds nothing but a list marker and blanks.
std::optional<ReplacementPlan> replacementPlan(const QString &line, const ParsedReminder &parsed,
                                               Date now, const ReminderCalendar &calendar,
                                               const QLocale &locale,
                                               const ReminderDateTexts &texts);
QString fullInlineTitle(const NoteReminder &reminder, const ReminderCalendar &calendar,
                        const QLocale &locale);
// What takes the marker's place once the reminder fired and is gone: the task of the typed
// request without its schedule ("Call mom"), else the request as typed.
QString firedInlineText(const NoteReminder &reminder, const ReminderCalendar &calendar,
                        const QLocale &locale);

} // namespace ReminderInlinePresentation
