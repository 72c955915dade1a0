#pragma once

#include "model/stacks/saved/ClosedStackSnapshot.h"
#include "model/values/Json.h"

// A closed stack as one JSON object: the stacks file's "presentation" of a saved stack. Maps
// keyed by note are flat arrays alternating id and value, the later of a repeated id winning;
// an absent optional is left out. Reading is strict, since the value comes from files and sync:
// a missing, null or mistyped required key, a side other than "left" or "right", a number that
// is not finite, a negative size or more than `maximumNoteIDs` ids in a list or map fails it.
// Positions are kept within the stacks file's coordinate limit and a repeated member counts
// once, at its first place.
MIRVO_DECLARE_JSON(ClosedStackSnapshot)

namespace ClosedStackSnapshotJson {

inline constexpr qsizetype maximumNoteIDs = 200;

} // namespace ClosedStackSnapshotJson
