#pragma once

#include <QtCore/QObject>

// Tells when the machine is about to sleep and when it wakes. Where the desktop cannot tell, isAvailable() is
// false and callers look at the time on their own now and then. A monitor may learn only after
// it was made whether it can tell: it then says so through availabilityKnown.
class SystemSleepMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual bool isAvailable() const = 0;

Q_SIGNALS:
    void willSleep();
    void didWake();
    // Once, when the monitor has learnt whether waking is reported.
    void availabilityKnown(bool available);
};
