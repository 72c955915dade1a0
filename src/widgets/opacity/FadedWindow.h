#pragma once

class QWidget;

// A translucent window's opacity where no compositor may blend it: there opacity does nothing
// and a clear window still takes clicks, so a window faded to `fadedOutAlpha` or less is
// ordered out, and back in once it shows again.
namespace FadedWindow {

inline constexpr double fadedOutAlpha = 0.01;

// Sets `window`'s opacity, ordering it out at `fadedOutAlpha` or less. `fadedOut` marks a
// window ordered out by fading, which alone comes back above it. Returns true when it comes
// back.
bool setOpacity(QWidget &window, double opacity, bool &fadedOut);

} // namespace FadedWindow
