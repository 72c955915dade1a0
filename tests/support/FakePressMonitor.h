/*
 * The test sets the fields to choose what the monitor says it can do and raises its signals by
 * hand; starting and stopping only move the counters, so signals go out whatever these hold.
 */
#pragma once

#include "platform/input/GlobalPressMonitor.h"

#include <QtCore/QHash>

// Presses in other programs, raw keys and pointer activity on demand; counts the callers that
// asked for them.
class FakePressMonitor final : public GlobalPressMonitor
{
public:
    bool available = true;
    // Starts less stops: two starts and one stop leave 1, and one stop too many shows as a
    // negative count.
    int users = 0;
    bool rawKeys = false;
    int keyUsers = 0;
    bool tellsPointerActivity = false;
    int activityUsers = 0;
    QHash<quint32, QList<quint32>> keycodes; // by key symbol

    bool isAvailable() const override { return available; }
    void start() override { ++users; }
    void stop() override { --users; }
    bool hasRawKeys() const override { return rawKeys; }
    void startKeys() override { ++keyUsers; }
    void stopKeys() override { --keyUsers; }
    bool hasPointerActivity() const override { return tellsPointerActivity; }
    void startPointerActivity() override { ++activityUsers; }
    void stopPointerActivity() override { --activityUsers; }
    // A key symbol without an entry gives an empty list.
    QList<quint32> keycodesFor(quint32 keysym) const override { return keycodes.value(keysym); }
    void pressElsewhere() { Q_EMIT pressedElsewhere(); }
    void movePointer() { Q_EMIT pointerActivity(); }
    void key(quint32 keycode, quint32 timeMs, bool pressed) { Q_EMIT rawKey(keycode, timeMs, pressed); }
};
