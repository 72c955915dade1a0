#pragma once

#include "platform/input/GlobalPressMonitor.h"

// Presses in other programs on demand; counts the callers that asked for them.
class FakePressMonitor final : public GlobalPressMonitor
{
public:
    bool available = true;
    int users = 0;

    bool isAvailable() const override { return available; }
    void start() override { ++users; }
    void stop() override { --users; }
    void pressElsewhere() { Q_EMIT pressedElsewhere(); }
};
