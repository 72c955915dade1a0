#pragma once

struct Rect;
class FloatingObjectView;

// How a hosting puts a view where its record says.
namespace FloatingViewFrames {

// Gives the view the frame unless the two already agree to the half point
// (FloatingObjectsShared::rectsEqualRounded): smaller changes are not worth a new geometry.
// True when the view took the frame.
bool follow(FloatingObjectView &view, const Rect &frame);

} // namespace FloatingViewFrames
