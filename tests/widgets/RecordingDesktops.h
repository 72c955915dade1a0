#pragma once

#include "platform/desktop/VirtualDesktops.h"

#include <QtCore/QList>
#include <QtGui/QWindow>

// Desktops that remember which windows were put on every desktop; every window counts as on
// the one in view.
class RecordingDesktops final : public VirtualDesktops
{
public:
    bool isOnAllDesktops(const QWindow &window) const override { return onAll.contains(&window); }
    bool isOnActiveDesktop(const QWindow &) const override { return true; }
    void moveToActiveDesktop(QWindow &) override {}
    bool isAvailable() const override { return true; }
    bool setOnAllDesktops(QWindow &window, bool all) override
    {
        if (all)
            onAll.append(&window);
        return true;
    }
    QList<const QWindow *> onAll;
};
