#pragma once

#include "platform/session/SessionEvents.h"

// Session events a test sends when it wants them.
class ManualSessionEvents final : public SessionEvents
{
    Q_OBJECT

public:
    using SessionEvents::SessionEvents;

    bool available = true;
    bool isAvailable() const override { return available; }

    void wake() { Q_EMIT didWake(); }
    void wakeScreens() { Q_EMIT screensDidWake(); }
    void activateSession() { Q_EMIT sessionDidBecomeActive(); }
};
