#pragma once

#include <QtCore/QList>

struct CloudRecord;

// Splits the records of a push into requests the server accepts: at most a number of records
// and about a number of bytes each, planned from an estimate of every record. A record larger
// than the budget travels alone; the order is kept.
namespace RecordSaveBatches {

inline constexpr int maxRecords = 200;
inline constexpr qint64 maxBytes = 1000000;

// 512, plus per key its UTF-8 length and 32, plus the value: texts and bytes their length and
// 32, other values 128, and a file to upload its Base64 length (it travels in the request
// body); a file the server keeps counts nothing.
qint64 estimatedRecordSize(const CloudRecord &record);
QList<QList<CloudRecord>> recordSaveBatches(const QList<CloudRecord> &records,
                                            int recordLimit = maxRecords,
                                            qint64 byteBudget = maxBytes);

} // namespace RecordSaveBatches
