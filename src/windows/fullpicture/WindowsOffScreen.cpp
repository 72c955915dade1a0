#include "windows/fullpicture/WindowsOffScreen.h"

#include "platform/desktop/windows/WindowStackProbe.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <algorithm>

namespace WindowsOffScreen {

void await(const WindowStackProbe &probe, const QList<quint64> &windowIDs,
           std::chrono::milliseconds limit)
{
    if (windowIDs.isEmpty() || !probe.isAvailable())
        return;
    const QDeadlineTimer deadline(limit);
    while (!deadline.hasExpired()) {
        const std::optional<WindowStack> stack = probe.read();
        if (!stack || std::ranges::none_of(stack->windows(), [&](const StackedWindow &shown) {
                return windowIDs.contains(shown.id);
            }))
            return;
        // The window manager answers within a few milliseconds; no need to ask it faster.
        QThread::msleep(2);
    }
}

} // namespace WindowsOffScreen
