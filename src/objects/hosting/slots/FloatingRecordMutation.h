#pragma once

#include <functional>

struct NoteRecord;

// A change of a kind's objects as it goes out to the note: applied to the note's record.
using FloatingRecordMutation = std::function<void(NoteRecord &)>;
