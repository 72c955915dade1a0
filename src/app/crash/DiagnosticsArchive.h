#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <expected>

// Everything Mirvo keeps for diagnosing problems as one zip: the exception recorder's logs,
// the breadcrumbs, the system crash records and the uncaught-exception log, staged beside a
// README in a private temporary folder that every way out removes. Sources are only read; a
// missing one is left out. Errors are for the user.
namespace DiagnosticsArchive {

// "Mirvo Diagnostics 2026-03-04 09.05.zip", local time, Western digits.
QString suggestedFileName(const QDateTime &now);
std::expected<void, QString> write(const QString &stateFolder, const QString &stagingRoot,
                                   const QString &destination,
                                   const QDateTime &now = QDateTime::currentDateTimeUtc());

} // namespace DiagnosticsArchive
