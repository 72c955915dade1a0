#pragma once

class WindowStackProbe;
class WindowStacking;

// What the application shell lends the manager of the order of the desktop's windows. Each left
// empty is the system's.
struct ShellWindowOrder
{
    // The desktop's stacking order, for which note windows bury others.
    WindowStackProbe *windowStackProbe = nullptr;
    // Ordering windows against each other.
    WindowStacking *windowStacking = nullptr;
};
