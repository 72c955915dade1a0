#pragma once

#include <functional>

class ActiveDesktopWindow;
class GlobalPressMonitor;
class TitleRailEnvironment;
struct ScreenLayout;

// What the application shell lends the manager of the display: the screens, the compositor, the
// desktop's active window and the presses in other programs. Each left empty is the system's.
struct ShellDisplay
{
    // The displays and the pointer; the desktop's by default.
    std::function<ScreenLayout()> screens;
    // Whether a compositor blends the windows, so a faded note is clear where the Full
    // Picture shows; the compositor's answer by default.
    std::function<bool()> compositorRuns;
    // The desktop's active window, which the Full Picture lends the keyboard from; the
    // system's when empty.
    ActiveDesktopWindow *activeDesktopWindow = nullptr;
    // What the title rails read of the desktop; the system's when left empty.
    TitleRailEnvironment *titleRailEnvironment = nullptr;
    // Presses in other programs, which close a note's popover; the display's when empty.
    GlobalPressMonitor *pressMonitor = nullptr;
};
