/*
 * Sends text messages by blocking D-Bus calls to the KDE Connect daemon. reachablePhone() asks the
 * daemon for its devices and picks one; isAvailable() just tests that answer, while send() puts
 * the identifier into the object path of the phone's SMS plugin and calls it. All calls go through
 * bus(), which holds either the connection given at construction or the session bus, opened on
 * first use.
 */
#include "platform/phone/KdeConnectPhoneMessenger.h"

#include "model/values/Logging.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusVariant>
#include <algorithm>

namespace {

// One recipient as the SMS plugin reads it: a structure holding the address.
struct SmsAddress
{
    QString address;
};

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template, and before the
// first use of the type as a metatype.
Q_DECLARE_METATYPE(SmsAddress)

namespace {

// Writes a structure with one string. The reader below must take the same fields in the same
// order, and registering the type with D-Bus needs both operators.
QDBusArgument &operator<<(QDBusArgument &argument, const SmsAddress &recipient)
{
    argument.beginStructure();
    argument << recipient.address;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, SmsAddress &recipient)
{
    argument.beginStructure();
    argument >> recipient.address;
    argument.endStructure();
    return argument;
}

// An identifier becomes part of an object path: only the characters a path element allows.
bool isObjectPathElement(const QString &name)
{
    // "a1_b" passes, while "a-b", "a/b" and an empty name do not. The test for ASCII is needed
    // because isLetterOrNumber() also accepts letters such as "é".
    return !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c.unicode() < 128 && c.isLetterOrNumber()) || c == u'_';
    });
}

void registerSmsAddress()
{
    // The static makes the registration run once, however many messengers are created.
    static const bool registered = [] {
        qDBusRegisterMetaType<SmsAddress>();
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

KdeConnectPhoneMessenger::KdeConnectPhoneMessenger()
{
    registerSmsAddress();
}

KdeConnectPhoneMessenger::KdeConnectPhoneMessenger(QDBusConnection bus) : m_bus(std::move(bus))
{
    registerSmsAddress();
}

QDBusConnection &KdeConnectPhoneMessenger::bus() const
{
    if (!m_bus)
        m_bus = QDBusConnection::sessionBus();
    return *m_bus;
}

std::optional<QString> KdeConnectPhoneMessenger::reachablePhone() const
{
    if (!bus().isConnected())
        return std::nullopt;
    QDBusMessage ask =
        QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(daemonPath),
                                       QLatin1String(daemonInterface), QStringLiteral("devices"));
    ask << true << true; // reachable only, paired only
    const QDBusMessage reply = bus().call(ask, QDBus::Block, callTimeoutMs);
    // An error reply, which is also what a timeout gives, counts as no phone.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    const QStringList devices = reply.arguments().constFirst().toStringList();
    for (const QString &device : devices) {
        if (isObjectPathElement(device))
            return device;
    }
    return std::nullopt;
}

bool KdeConnectPhoneMessenger::isAvailable()
{
    return reachablePhone().has_value();
}

PhoneMessenger::Outcome KdeConnectPhoneMessenger::send(const QString &number, const QString &text)
{
    // Asked again for each message, as the phone may have gone since isAvailable(). With the call
    // below, send() can block for two timeouts, 3000 + 3000 = 6000 ms.
    const std::optional<QString> phone = reachablePhone();
    if (!phone)
        return Outcome::NotAvailable;
    // For a device "a1" the path is "/modules/kdeconnect/devices/a1/sms".
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(service), QLatin1String(daemonPath) + u"/devices/" + *phone + u"/sms",
        QLatin1String(smsInterface), QStringLiteral("sendSms"));
    const QVariantList recipients{
        QVariant::fromValue(QDBusVariant(QVariant::fromValue(SmsAddress{number})))};
    message << QVariant::fromValue(recipients) << text << QVariant::fromValue(QVariantList());
    const QDBusMessage reply = bus().call(message, QDBus::Block, callTimeoutMs);
    // Sent means that the daemon answered the call without an error, not that the message was
    // delivered.
    if (reply.type() == QDBusMessage::ReplyMessage)
        return Outcome::Sent;
    qCWarning(lcWindows).noquote() << "the phone did not take the message:" << reply.errorName();
    return Outcome::Failed;
}
