#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <optional>

struct NoteRecord;

// A jot appended to a note that no editor shows: its stored rich text is read, the jot added
// at the end by the jot layout rules and the whole written back as RTFD, with its headings
// collected afresh. A note without rich text takes the jot into its plain text.
namespace StoredJotAppend {

struct Result
{
    std::optional<TextRange> range; // where the jot's text now stands
    bool succeeded = false;
};

// On failure (stored text that does not read, or a result that cannot be written) the
// record is left as it was. defaultBold: the preference a heading's body text follows.
Result appendJotToStoredRecord(NoteRecord &record, const QString &jot, bool defaultBold);

} // namespace StoredJotAppend
