#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>

class ReminderDateTexts;
struct NoteReminder;

// The marker an inline reminder leaves in the note's text: "🔔 Tomorrow · 5:00 PM · Call mom".
// The day is "Today" or "Tomorrow" seen from `now`, else the short weekday; the title is the
// reminder's stored preview, or "Reminder", cut to 48 characters.
QString reminderMarkerLabel(const NoteReminder &reminder, Date now, const ReminderDateTexts &texts);

// A marker title of 49 or more characters as its first 47, trailing blanks dropped, and "…".
QString shortenedReminderTitle(const QString &title);
