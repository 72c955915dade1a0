#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>

class ReminderDateTexts;

// When an offered reminder fires, as a jot's confirmation shows it: "Today", "Tonight" (from
// 18:00), "Tomorrow" or the short weekday, then " · " and the time, "Tonight · 7:30 PM". The
// day is seen from `now` in the texts' time zone.
QString reminderConfirmDateText(Date date, Date now, const ReminderDateTexts &texts);
// The day alone, as the confirm bar shows it beside its time field: "Today", "Tomorrow", else
// the abbreviated date ("Jun 12, 2026").
QString reminderConfirmDayText(Date date, Date now, const ReminderDateTexts &texts);
