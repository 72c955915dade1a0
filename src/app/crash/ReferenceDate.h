#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

// Times in the crash files: seconds, with fraction, since 2001-01-01 00:00:00 UTC, and their
// text in reports (2024-06-10T12:34:56Z).
namespace ReferenceDate {

double seconds(const QDateTime &time);
QDateTime dateTime(double seconds);
QString isoText(const QDateTime &time);

} // namespace ReferenceDate
