#include "model/bubbles/BubbleLauncherPresentationPolicy.h"

#include <algorithm>

namespace BubbleLauncherPresentationPolicy {

namespace {

bool isShownOpaque(const WindowState &window)
{
    return window.isVisible && !window.isMiniaturized && window.isOnActiveSpace &&
           window.alpha > presentedAlphaFloor;
}

} // namespace

bool isNotePresented(const std::optional<WindowState> &window, bool applicationHidden)
{
    return !applicationHidden && window && isShownOpaque(*window) && window->isOcclusionVisible;
}

bool isStackPresented(const QList<WindowState> &memberWindows, qsizetype memberCount,
                      bool wholeStackPeekedOut, bool applicationHidden)
{
    if (applicationHidden || wholeStackPeekedOut || memberCount == 0 ||
        memberWindows.size() != memberCount)
        return false;
    // Members may cover each other; one uncovered is enough.
    return std::ranges::all_of(memberWindows, isShownOpaque) &&
           std::ranges::any_of(memberWindows, &WindowState::isOcclusionVisible);
}

} // namespace BubbleLauncherPresentationPolicy
