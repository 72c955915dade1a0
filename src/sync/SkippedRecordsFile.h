#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

// The file "ck-skipped-records.json": the records a pull set aside because this computer could
// not read them, each by name with the revision it could not read, so that the same revision is
// passed over quietly and a new one is tried:
//   {"formatVersion": 1, "revisionByRecordName": {"<name>": "<revision>", …}}
namespace SkippedRecordsFile {

inline constexpr auto fileName = "ck-skipped-records.json";

QByteArray encode(const QHash<QString, QString> &revisionByRecordName);
// Empty for bytes of another form.
QHash<QString, QString> decode(const QByteArray &bytes);

} // namespace SkippedRecordsFile
