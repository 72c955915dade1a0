#pragma once

// The desktop's accessibility wishes that change how things are drawn and animated. Increase
// Contrast and Reduce Motion follow the desktop's settings portal from the first time they are
// read on the main thread (AccessibilitySettingsPortal); everything reads as off while the
// desktop has not answered, or when it cannot. Reading is safe from any thread.
class AccessibilitySettings
{
public:
    static bool reduceMotion();
    static bool reduceTransparency();
    static bool increaseContrast();
    static void setReduceMotion(bool on);
    static void setReduceTransparency(bool on);
    static void setIncreaseContrast(bool on);

private:
    static void followDesktop();
};
