#pragma once

class FloatingObjectView;

// The dip a view gives when what it stands for is dragged out of the note: its alpha falls to
// 0.45 over 0.13 s, easing out, then returns to what it was over 0.18 s, easing in. The
// animation belongs to the view and ends with it.
namespace FloatingDragPulse {

inline constexpr double dipAlpha = 0.45;
inline constexpr int dipMilliseconds = 130;
inline constexpr int returnMilliseconds = 180;

void pulse(FloatingObjectView &view);

} // namespace FloatingDragPulse
