#pragma once

#include "platform/phone/PhoneMessenger.h"

#include <QtDBus/QDBusConnection>
#include <optional>

// Messages through the KDE Connect daemon on the session bus: the first paired phone it can
// reach sends them with its SMS plugin. Without the daemon, or with no such phone, nothing is
// available. Each call waits at most `callTimeoutMs` for the daemon. The session bus is reached
// with the first call, not at launch.
class KdeConnectPhoneMessenger final : public PhoneMessenger
{
public:
    static constexpr auto service = "org.kde.kdeconnect";
    static constexpr auto daemonPath = "/modules/kdeconnect";
    static constexpr auto daemonInterface = "org.kde.kdeconnect.daemon";
    static constexpr auto smsInterface = "org.kde.kdeconnect.device.sms";
    static constexpr int callTimeoutMs = 3000;

    KdeConnectPhoneMessenger();
    explicit KdeConnectPhoneMessenger(QDBusConnection bus);

    bool isAvailable() override;
    Outcome send(const QString &number, const QString &text) override;

    // The identifier of the first paired, reachable phone; none when there is none.
    std::optional<QString> reachablePhone() const;

private:
    QDBusConnection &bus() const;

    mutable std::optional<QDBusConnection> m_bus;
};
