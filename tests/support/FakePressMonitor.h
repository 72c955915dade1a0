#pragma once

#include "platform/input/GlobalPressMonitor.h"

#include <QtCore/QHash>

// Presses in other programs and raw keys on demand; counts the callers that asked for them.
class FakePressMonitor final : public GlobalPressMonitor
{
public:
    bool available = true;
    int users = 0;
    bool rawKeys = false;
    int keyUsers = 0;
    QHash<quint32, QList<quint32>> keycodes; // by key symbol

    bool isAvailable() const override { return available; }
    void start() override { ++users; }
    void stop() override { --users; }
    bool hasRawKeys() const override { return rawKeys; }
    void startKeys() override { ++keyUsers; }
    void stopKeys() override { --keyUsers; }
    QList<quint32> keycodesFor(quint32 keysym) const override { return keycodes.value(keysym); }
    void pressElsewhere() { Q_EMIT pressedElsewhere(); }
    void key(quint32 keycode, quint32 timeMs, bool pressed) { Q_EMIT rawKey(keycode, timeMs, pressed); }
};
