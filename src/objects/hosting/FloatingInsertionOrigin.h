#pragma once

#include "model/values/Geometry.h"

class MirvoTextView;

namespace FloatingObjectsShared {

// Where a new floating object of the size goes: a free spot in the visible part of the text,
// kept inside the content area, in the text view's coordinates.
Point insertionOrigin(const MirvoTextView &textView, const Size &size);

} // namespace FloatingObjectsShared
