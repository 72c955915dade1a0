#pragma once

#include <QtCore/QString>

// Keeps the machine from sleeping or going idle while something the user started runs (a
// dictation, a recording). Holding twice holds once.
class SleepInhibitor
{
public:
    virtual ~SleepInhibitor() = default;
    virtual void hold(const QString &reason) = 0;
    virtual void release() = 0;
    virtual bool isHeld() const = 0;
};
