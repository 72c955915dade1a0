#pragma once

#include <QtCore/QString>
#include <functional>

// Asks the person at the computer to prove they own it before something protected happens
// (deleting a locked note). Where the desktop offers no way to ask, every request answers one
// of the unavailable outcomes, so protected actions are refused rather than done unasked; each
// names what the desktop lacks, so the user can be told.
class DeviceOwnerAuthentication
{
public:
    enum class Outcome {
        Authenticated,
        Refused,
        // No authority answers, or the request could not be put to it.
        Unavailable,
        // The authority answers, but no authentication agent runs in the session to ask.
        NoAgent,
        // The authority does not know the action: Mirvo's policy is not installed.
        PolicyMissing,
    };
    static bool isUnavailable(Outcome outcome)
    {
        return outcome == Outcome::Unavailable || outcome == Outcome::NoAgent ||
               outcome == Outcome::PolicyMissing;
    }

    virtual ~DeviceOwnerAuthentication() = default;

    // `done` runs exactly once on the main thread, at once or after the user answered.
    // `reason` is shown to the user.
    virtual void authenticate(const QString &reason, std::function<void(Outcome)> done) = 0;

    // The stand-in for a desktop without an authentication agent.
    static DeviceOwnerAuthentication &unavailable();
};
