#pragma once

#include <QtCore/QObject>

// Tells of mouse-button presses that go to other programs, for panels that close on a click
// anywhere else. On X11 it listens to the raw button presses of the whole display (XInput 2);
// elsewhere it reports itself unavailable, and callers close on deactivation instead.
class GlobalPressMonitor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;
    // Presses are reported while at least one caller has asked for them.
    virtual void start() = 0;
    virtual void stop() = 0;

    // The display's monitor; unavailable off X11.
    static GlobalPressMonitor &system();

Q_SIGNALS:
    // A button went down over a window of another program.
    void pressedElsewhere();
};
