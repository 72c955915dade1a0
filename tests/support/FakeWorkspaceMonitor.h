#pragma once

#include "platform/desktop/WorkspaceMonitor.h"

#include <QtCore/QHash>

class QWindow;

// Desktops the test switches: each window sits on the desktop it is given (or, unknown, on the
// current one); a sticky one shows on all of them.
class FakeWorkspaceMonitor final : public WorkspaceMonitor
{
public:
    static constexpr quint32 allDesktops = 0xFFFFFFFF;

    bool available = true;
    quint32 desktop = 0;
    QHash<const QWindow *, quint32> windowDesktops;

    bool isAvailable() const override { return available; }
    std::optional<quint32> currentDesktop() const override
    {
        return available ? std::optional<quint32>(desktop) : std::nullopt;
    }
    bool showsOnCurrentDesktop(const QWindow &window) const override
    {
        if (!available)
            return true;
        const quint32 on = windowDesktops.value(&window, desktop);
        return on == allDesktops || on == desktop;
    }
    void switchTo(quint32 newDesktop)
    {
        desktop = newDesktop;
        Q_EMIT currentDesktopChanged();
    }
};
