/*
 * Keeps one atomic flag; relaxed access avoids a data race but orders no other data.
 */
#include "model/appearance/AppDarkMode.h"

#include <atomic>

namespace {
std::atomic<bool> darkMode = false;
}

bool appIsInDarkMode()
{
    return darkMode.load(std::memory_order_relaxed);
}

void setAppIsInDarkMode(bool dark)
{
    darkMode.store(dark, std::memory_order_relaxed);
}
