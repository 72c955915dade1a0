#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>

// Tells of mouse-button presses that go to other programs, for panels that close on a click
// anywhere else, and of raw key presses and releases wherever they go, for a double tap of a
// modifier. On X11 it listens to the raw events of the whole display (XInput 2); elsewhere it
// reports itself unavailable, and callers close on deactivation and watch their own keys.
class GlobalPressMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // Presses are reported while at least one caller has asked for them.
    virtual void start() = 0;
    virtual void stop() = 0;

    // Keys are reported while at least one caller has asked for them. Only the key code and
    // the event's time are read; nothing of what is typed is kept.
    virtual bool hasRawKeys() const { return false; }
    virtual void startKeys() {}
    virtual void stopKeys() {}
    // The pointer moving, pressing or scrolling anywhere is reported while at least one caller
    // has asked for it; nothing of where it went is read.
    virtual bool hasPointerActivity() const { return false; }
    virtual void startPointerActivity() {}
    virtual void stopPointerActivity() {}
    // The key codes that produce the key symbol on the current keyboard map.
    virtual QList<quint32> keycodesFor(quint32 /*keysym*/) const { return {}; }

    // The display's monitor; unavailable off X11.
    static GlobalPressMonitor &system();

Q_SIGNALS:
    // A button went down over a window of another program.
    void pressedElsewhere();
    // A key went down or up; `timeMs` is the server's 32-bit millisecond clock.
    void rawKey(quint32 keycode, quint32 timeMs, bool pressed);
    void pointerActivity();
};
