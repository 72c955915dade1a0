#pragma once

#include "model/values/Date.h"

#include <QtCore/QString>

struct NoteRecord;

// Text typed for a note that never reached it because the program had to end first (the
// overview's quick jot at a termination nobody asked for), kept as a note of its own so the
// emergency copy holds it: the text as typed, a new identity, stamped at `now`, the rest as a
// new record has it.
namespace RescuedDraftNote {

NoteRecord make(const QString &text, Date now);

} // namespace RescuedDraftNote
