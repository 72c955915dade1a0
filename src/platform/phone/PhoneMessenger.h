#pragma once

#include <QtCore/QString>

// Sends a text message from the user's own phone, through whatever links the desktop to it.
class PhoneMessenger
{
public:
    enum class Outcome {
        Sent,
        NotAvailable, // no phone is paired and reachable right now
        Failed,       // the phone was there but did not take the message
    };

    virtual ~PhoneMessenger() = default;
    virtual bool isAvailable() = 0;
    virtual Outcome send(const QString &number, const QString &text) = 0;
};
