#pragma once

#include "platform/desktop/VirtualDesktops.h"

#include <QtCore/QSet>
#include <QtGui/QWindow>

// Desktops as a test sets them: every window is on the one in view unless sent elsewhere.
class StackTestDesktops final : public VirtualDesktops
{
public:
    QSet<const QWindow *> elsewhere;
    bool isOnAllDesktops(const QWindow &) const override { return false; }
    bool isOnActiveDesktop(const QWindow &window) const override
    {
        return !elsewhere.contains(&window);
    }
    void moveToActiveDesktop(QWindow &window) override { elsewhere.remove(&window); }
};
