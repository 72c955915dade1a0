#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct NoteRecord;

// Replaces a range of a closed note's stored text, as an inline reminder's marker or typed
// phrase comes and goes. The stored rich text is read with the headings, fonts and live
// calculations the record keeps beside it, the replacement takes the look of the first
// replaced character (never its anchor, attachment or calculation), and everything is read
// back; the anchor's position becomes the replacement and the other positions and inline
// keywords follow the change in length. A note without rich text stays plain.
namespace StoredReminderTextEdit {

// Where the replacement now stands; none (the record untouched) for a range that is empty
// or outside the text, text there other than `expected`, rich text that does not read or
// cannot be written (an edit leaving a rich note empty).
std::optional<TextRange> replace(NoteRecord &record, const TextRange &range,
                                 const std::optional<QString> &expected,
                                 const QString &replacement, const std::optional<QUuid> &anchor);

} // namespace StoredReminderTextEdit
