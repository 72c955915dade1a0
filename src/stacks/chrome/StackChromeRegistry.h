#pragma once

#include <functional>

class QWidget;

// What the stack controller keeps for the chrome panels of every stack.
struct StackChromeRegistry
{
    // Whether a chrome window is on the desktop in view, as its _NET_WM_DESKTOP says; tests
    // replace it.
    std::function<bool(const QWidget &window)> stackChromeIsOnActiveSpace;
};
