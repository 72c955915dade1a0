#pragma once

#include "platform/desktop/DockProbe.h"

// Docks the test stands on the desktop; unavailable while `frames` is none.
class FakeDockProbe final : public DockProbe
{
public:
    std::optional<QList<Rect>> frames = QList<Rect>();
    mutable int reads = 0;

    std::optional<QList<Rect>> dockFrames() const override
    {
        ++reads;
        return frames;
    }
};
