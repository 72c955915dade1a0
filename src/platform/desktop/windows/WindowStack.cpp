/*
 * Walks the stored windows from the top and stops at the limit, so the lowest matches are dropped.
 */
#include "platform/desktop/windows/WindowStack.h"

QList<StackedWindow> WindowStack::windowsAt(Point point, qsizetype limit) const
{
    QList<StackedWindow> found;
    for (const StackedWindow &window : m_windows) {
        if (found.size() >= limit)
            break;
        if (window.frame.contains(point))
            found.append(window);
    }
    return found;
}
