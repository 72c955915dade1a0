#pragma once

#include "platform/security/DeviceOwnerAuthentication.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>
#include <optional>

class QDBusPendingCallWatcher;

// Proves the owner through polkit: each reason is an action of Mirvo's policy
// (com.mirvo.app.policy), and the desktop's authentication agent asks for the user's password.
// Requests run asynchronously; each carries its own cancellation id, so one still open when
// this object goes is withdrawn from the agent. Without an agent the answer is `NoAgent`,
// without the policy's action `PolicyMissing`, without an authority `Unavailable`; the log says
// more.
class PolkitDeviceOwnerAuthentication final : public QObject, public DeviceOwnerAuthentication
{
    Q_OBJECT

public:
    // On the system bus, joined on the first request.
    explicit PolkitDeviceOwnerAuthentication(QObject *parent = nullptr);
    // On another bus: tests play the authority on a private one.
    explicit PolkitDeviceOwnerAuthentication(const QDBusConnection &bus, QObject *parent = nullptr);
    // Withdraws the open requests; each answers `Refused`.
    ~PolkitDeviceOwnerAuthentication() override;

    void authenticate(const QString &reason, std::function<void(Outcome)> done) override;

    // The policy's action that asks with this reason, or an empty text.
    static QString actionFor(const QString &reason);

private:
    struct Request
    {
        QString cancellationID;
        std::function<void(Outcome)> done;
    };

    QDBusConnection &bus();
    void finish(QDBusPendingCallWatcher *watcher);

    std::optional<QDBusConnection> m_bus;
    QHash<QDBusPendingCallWatcher *, Request> m_requests;
    quint64 m_nextRequest = 0;
};
