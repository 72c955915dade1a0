#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QJsonObject>
#include <optional>

// A record as the server's document: "_id" the record name, "_rev" the change tag,
// "recordType", and "fields" holding each value as {"t": kind, "v": value} with kind "string",
// "int64", "double", "date" (seconds since 2001) or "bytes" (Base64). Assets travel as the
// document's attachments, named by their key; the document lists them under "_attachments".
namespace CloudRecordDocument {

// Without the assets' bytes: the transport sends those as attachments.
QJsonObject encode(const CloudRecord &record);
// Nothing unless "_id" and "recordType" are texts. A field of an unknown kind or a value that
// does not fit its kind is left out, so it reads as missing; each attachment becomes an asset
// whose file is not downloaded yet (an empty local file), with the server's stub of it.
std::optional<CloudRecord> decode(const QJsonObject &document);

} // namespace CloudRecordDocument
