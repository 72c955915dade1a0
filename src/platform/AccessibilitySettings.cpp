/*
 * Keeps two drawing preferences in plain process-wide flags that start off; nothing here announces
 * a change, so a new value shows only at the next read.
 */
#include "platform/AccessibilitySettings.h"

namespace {
// Main thread only, like everything that draws.
bool g_reduceMotion = false;
bool g_reduceTransparency = false;
} // namespace

bool AccessibilitySettings::reduceMotion()
{
    return g_reduceMotion;
}

bool AccessibilitySettings::reduceTransparency()
{
    return g_reduceTransparency;
}

void AccessibilitySettings::setReduceMotion(bool on)
{
    g_reduceMotion = on;
}

void AccessibilitySettings::setReduceTransparency(bool on)
{
    g_reduceTransparency = on;
}
