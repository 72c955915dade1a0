#pragma once

// The desktop's accessibility wishes that change how things are drawn and animated. Linux
// desktops offer no common source for them, so they read as off unless the program or a test
// sets them.
class AccessibilitySettings
{
public:
    static bool reduceMotion();
    static bool reduceTransparency();
    static void setReduceMotion(bool on);
    static void setReduceTransparency(bool on);
};
