#pragma once

#include <QtCore/QList>
#include <optional>

// Whether what a bubble launches, a note's window or a stack's member windows, is presented at
// the moment: the bubbles choose their labels and a click chooses between opening and closing
// from it. Pure rules over snapshots of the windows.
namespace BubbleLauncherPresentationPolicy {

// One window as the window system shows it now.
struct WindowState
{
    bool isVisible = false;
    bool isMiniaturized = false;
    bool isOnActiveSpace = false;
    // Some of it is uncovered.
    bool isOcclusionVisible = false;
    double alpha = 0;

    bool operator==(const WindowState &) const = default;
};

// A window faded this far or less is on its way out, not presented.
constexpr double presentedAlphaFloor = 0.99;

// Shown, not minimised, on the desktop in view, partly uncovered and opaque beyond the floor;
// never while the program is hidden or without a window.
bool isNotePresented(const std::optional<WindowState> &window, bool applicationHidden);
// Every member has a window and each is shown, not minimised, on the desktop in view and opaque
// beyond the floor, and at least one is partly uncovered; never while the program is hidden,
// the stack is peeked out as a whole or has no members.
bool isStackPresented(const QList<WindowState> &memberWindows, qsizetype memberCount,
                      bool wholeStackPeekedOut, bool applicationHidden);

} // namespace BubbleLauncherPresentationPolicy
