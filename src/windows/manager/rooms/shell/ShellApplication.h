#pragma once

#include <functional>

class GlobalShortcutRegistry;
class ModifierTapHold;
enum class MenuBarIcon;

// What the application shell lends the manager of the program itself: bringing it forward, its
// tray item and menu, the library window, the global keys and starting at login. Every hook may
// be left empty.
struct ShellApplication
{
    std::function<void()> activateApplication;
    // Whether the program is the active one; Qt's application state by default.
    std::function<bool()> applicationIsActive;
    std::function<void(bool)> setMenuBarVisibility;
    std::function<void(MenuBarIcon)> applyMenuBarIcon;
    // The tray menu, opened under the tray item or closed.
    std::function<void()> openMenu;
    std::function<void()> closeMenu;
    std::function<void()> openLibrary;
    GlobalShortcutRegistry *globalShortcuts = nullptr;
    // Keeps what is typed after the jot bar's double tap for the bar.
    ModifierTapHold *tapHold = nullptr;
    // Starts the program at login, or stops doing so.
    std::function<void(bool)> setLaunchAtLogin;
};
