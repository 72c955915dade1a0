#pragma once

#include <QtWidgets/QWidget>

// Stands in for the window visibility tests until they are merged: a window counts as seen
// when it is shown, not minimised and not faded out; nothing counts as buried yet.
inline bool isEffectivelyVisible(const QWidget &window)
{
    return window.isVisible() && !window.isMinimized() && window.windowOpacity() > 0.05;
}

inline bool isVisibleAndUnburied(const QWidget &window)
{
    return isEffectivelyVisible(window);
}
