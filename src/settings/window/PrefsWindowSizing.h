#pragma once

#include "model/preferences/PrefsTab.h"
#include "model/values/Geometry.h"

#include <array>
#include <optional>

// What the preferences window has measured: the General height the user dragged to, each
// tab's content height, the tab bar's height and the window manager's title bar.
struct PrefsMeasurements
{
    std::optional<double> generalWindowHeight;
    std::array<double, PrefsTab::allCases.size()> contentHeights{}; // 0: not measured
    std::optional<double> tabBarHeight;
    double titleBarHeight = 28;
    bool cloudSyncPossible = false;
};

// The preferences window's sizes, in the design's screen space: each tab's window size, the
// clamp to the screen, the resize lock's limits, the frame a resize moves to, and how a tab
// change fades and resizes.
namespace PrefsWindowSizing {

inline constexpr double narrowWidth = 700;
inline constexpr double wideWidth = 1340;
inline constexpr double aboutWidth = 680;
inline constexpr double standardTopInset = 23;
inline constexpr double standardBottomInset = 24;
inline constexpr double screenMargin = 24;

// The window height that fits a measured content height; none while either it or the tab bar
// is unmeasured.
std::optional<double> measuredWindowHeight(double contentHeight, const PrefsMeasurements &m);
Size windowSize(PrefsTab tab, const PrefsMeasurements &m);
// No taller than the visible screen less 24 points, no wider than it.
Size clampedWindowSize(Size size, const std::optional<Rect> &visibleFrame);

struct LockSizes
{
    Size minimum;
    Size maximum;
};
// Fixed at the target, or on the General tab resizable in height only, between 480 (or the
// target when lower) and the screen's visible height less 24, at most 1100 (or the target).
LockSizes lockSizes(Size target, bool allowsVerticalResize,
                    const std::optional<double> &visibleHeight);

// The frame moved, not resized, to lie wholly inside the visible frame: one that leaves it at the
// top or bottom hangs from its top; one wider than it keeps to its left edge.
Rect keptOnScreen(const Rect &frame, const Rect &visibleFrame);
// The frame of the target size keeping the horizontal centre and the top edge, then kept on the
// visible frame.
Rect resizedFrame(const Rect &current, Size target, const std::optional<Rect> &visibleFrame);
// The frame of the size centred on the visible frame.
Rect centredFrame(Size size, const Rect &visibleFrame);

enum class TabSwitch {
    // The new content shows at once while the window glides.
    direct,
    // The content goes transparent, the window glides, the new content fades in.
    fadeInAfterResize,
    // The old content fades out, the new one shows, the window glides, it fades in.
    fadeOutFirst,
};
TabSwitch tabSwitch(PrefsTab from, PrefsTab to, Size fromSize, Size toSize);

} // namespace PrefsWindowSizing
