#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QString>

struct NoteReminder;

// The tooltip of a note's reminders badge, and of an object's reminders: when the next enabled
// reminder fires, or that all are silenced. Day and time are in the user's locale and time zone.
QString reminderBadgeTooltip(const QList<NoteReminder> &reminders, Date now);
