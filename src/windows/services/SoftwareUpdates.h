#pragma once

#include "model/values/Date.h"

#include <functional>
#include <optional>

class QObject;

// The program's update check as the About tab sees it: whether it runs at all (a feed named
// when the program was built), whether a check can start now, starting one the user asked
// for, the automatic checks and the date of the last check that got an answer.
class SoftwareUpdates
{
public:
    virtual ~SoftwareUpdates() = default;

    virtual bool updaterStarted() const = 0;
    virtual bool canCheckForUpdates() const = 0;
    // Says how it went; without a feed, that updates come from elsewhere.
    virtual void checkForUpdates() = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual std::optional<Date> lastUpdateCheckDate() const = 0;
    // `changed` runs after any of the above changes while `context` lives.
    virtual void observeUpdates(QObject *context, std::function<void()> changed) = 0;
};
