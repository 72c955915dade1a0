#pragma once

#include "platform/desktop/windows/WindowStackProbe.h"

// A window stack the test lays out, topmost first; unavailable when told so. Counts its reads.
class FakeWindowStackProbe final : public WindowStackProbe
{
public:
    QList<StackedWindow> topmostFirst;
    bool available = true;
    mutable int readCount = 0;

    bool isAvailable() const override { return available; }
    std::optional<WindowStack> read() const override
    {
        ++readCount;
        if (!available)
            return std::nullopt;
        return WindowStack(topmostFirst);
    }
};
