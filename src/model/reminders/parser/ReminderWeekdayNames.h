#pragma once

#include <QtCore/QStringList>

// The weekday names of a bare language from the locale data.
namespace ReminderWeekdayNames {

// Full names then short names, Sunday first in each half, lower case, one trailing full stop
// dropped ("dim." becomes "dim").
QStringList fullThenShort(const QString &languageCode);

} // namespace ReminderWeekdayNames
