#pragma once

#include <QtCore/QObject>

// What the login session tells about the machine and its screens coming back: the machine woke
// from sleep, the screens woke (the session was unlocked), and the session became the active
// one again (back from another seat user or a switch of virtual terminals). Where the desktop
// cannot tell, isAvailable() is false and nothing is ever signalled. A source may learn only
// after it was made whether it can tell: it then says so through availabilityKnown.
class SessionEvents : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;

    // logind's on the system bus, made on first use on the main thread.
    static SessionEvents &system();

Q_SIGNALS:
    void didWake();
    void screensDidWake();
    void sessionDidBecomeActive();
    // Once, when the source has learnt whether it can tell.
    void availabilityKnown(bool available);
};
