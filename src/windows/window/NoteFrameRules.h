#pragma once

#include "model/values/Geometry.h"

#include <optional>

// The rules every note window frame obeys, whatever set it: pure, so each one is testable.
namespace NoteFrameRules {

inline constexpr double collapsedBandHeight = 37;
inline constexpr double minimumExpandedHeight = 52;
inline constexpr double minimumStackedHeight = 130;
inline constexpr double minimumWidth = 220;
inline constexpr double largestBandHeight = 800;
inline constexpr double largestSide = 16000;
inline constexpr double largestOrigin = 1000000;
inline const Rect fallbackFrame{100, 100, 305, 455};

// Finite, with a positive width and height.
bool isUsableRect(const Rect &rect);
// Usable, not absurdly large, and not absurdly far away.
bool isSaneNoteFrame(const Rect &rect);

struct FrameContext
{
    Rect current;
    // Collapsed, or animating to or from the band: the band is the smallest height.
    bool bandOnly = false;
    std::optional<double> titleBandHeight;
};
// The frame a note window takes for `proposed`: never absurd, never below its smallest size,
// growing or shrinking from its top edge.
Rect sanitizeFrame(const Rect &proposed, const FrameContext &context);

// A stack member may reach the largest side; a size within half a point of it was left there
// by a stack and is not the note's own.
bool isHardCapped(double side);

struct SizeLimits
{
    Size minimum;
    Size maximum;
};
// A note laid out in a stack may grow to the largest side; any other window stays within its
// screen's visible frame (70 % of its width, its height less 24).
SizeLimits noteWindowSizeLimits(bool collapsed, bool laidOutInStack, const Rect &visibleFrame);

// What the resize corner allows: at least 220 wide and as tall as the title band, 130 in a
// stack, 52 otherwise; at most 70 % of the screen's visible width and its height less 24
// (whole points), or the largest side for a member peeked out of its stack.
struct CornerResizeContext
{
    Rect visibleFrame;
    double titleBandHeight = 0;
    bool stackMember = false;
    bool peekedOut = false;
};
inline constexpr double cornerCollapseHeight = 36;
SizeLimits cornerResizeLimits(const CornerResizeContext &context);
// Raised to the minimum, then lowered to the maximum: the maximum wins where they conflict.
Size limitedSize(Size proposed, const SizeLimits &limits);

} // namespace NoteFrameRules
