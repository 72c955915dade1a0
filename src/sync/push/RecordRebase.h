#pragma once

#include "sync/CloudRecord.h"

#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

// A built record laid over the server's copy of it, so that saving it keeps what this version
// does not write: fields another version added, and the files it does not replace (sent back
// as stubs, so the server keeps them without their bytes travelling). Only a copy of the same
// known type may be replaced. Pure.
namespace RecordRebase {

// The fields this version writes for a record type; empty for a type it does not know.
const QSet<QString> &syncedFieldKeys(const QString &recordType);
// The existing record with the built one's values: a synced key the built record lacks is
// cleared, every value it holds is set, any other key stays. Files left over are stubs.
CloudRecord copySyncedFields(CloudRecord existing, const CloudRecord &built);
// Nothing when the existing record is of another name or type, or of a type not known here.
std::optional<CloudRecord> rebasedRecord(const CloudRecord &existing, const CloudRecord &built);

} // namespace RecordRebase
