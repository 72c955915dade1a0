#pragma once

#include <QtCore/QString>
#include <functional>

// Asks the person at the computer to prove they own it before something protected happens
// (deleting a locked note). Where the desktop offers no way to ask, every request answers
// `Unavailable`, so protected actions are refused rather than done unasked.
class DeviceOwnerAuthentication
{
public:
    enum class Outcome { Authenticated, Refused, Unavailable };

    virtual ~DeviceOwnerAuthentication() = default;

    // `done` runs exactly once on the main thread, at once or after the user answered.
    // `reason` is shown to the user.
    virtual void authenticate(const QString &reason, std::function<void(Outcome)> done) = 0;

    // The stand-in for a desktop without an authentication agent.
    static DeviceOwnerAuthentication &unavailable();
};
