#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>

class ReminderCalendar;
class ReminderDateTexts;
struct NoteReminder;
struct NoteReminderRecurrence;

// What the reminders panel's upcoming list shows of a note's reminders: their order, the
// three shown while the list is folded, the toggle's words, each row's symbol and date phrase
// and how a repetition reads.
namespace UpcomingReminderTexts {

inline constexpr qsizetype foldedRowCount = 3;

// Earliest first; equal dates keep their stored order.
QList<NoteReminder> sorted(QList<NoteReminder> reminders);
// All of them while unfolded or fewer than four, else the three that fire soonest.
QList<NoteReminder> visible(const QList<NoteReminder> &sorted, bool showAll);
// "Show less", or how many are beyond the first three ("2 more…").
QString showAllToggleLabel(qsizetype count, bool showAll);
// "Today at 9:00 AM", "Tomorrow at 9:00 AM", else the day ("Fri, Jan 8", or "Jan 5, 2027"
// in another year) and the time.
QString datePhrase(Date date, Date now, const ReminderDateTexts &texts);
// "Weekdays" for the days the calendar's locale does not count as weekend, else the display
// text with its first character upper-cased ("Every 3 days", "Mon, Wed").
QString repeatSummary(const NoteReminderRecurrence &recurrence, const ReminderCalendar &calendar);
// The symbol of what a row's reminder points at: the note, a text range, an object (a video
// that plays only sound shows a wave); a paused reminder shows a crossed-out bell.
QString rowSymbol(const NoteReminder &reminder, bool anchorIsAudioOnlyVideo);

} // namespace UpcomingReminderTexts
