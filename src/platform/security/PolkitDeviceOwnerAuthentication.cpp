/*
 * Asks polkit whether this process's user may perform an action and turns the answer into an
 * Outcome. A reason selects the policy action, and the process is described by pid, start time and
 * uid. The check is sent asynchronously, with its watcher as the key in the table of open
 * requests; the reply reaches finish, which removes the entry and answers it. Requests that cannot
 * be sent are answered at once, and destruction answers those still open.
 */
#include "platform/security/PolkitDeviceOwnerAuthentication.h"

#include "model/values/Logging.h"
#include "platform/security/OwnerReasons.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <limits>
#include <unistd.h>

namespace {

const QString authorityService = QStringLiteral("org.freedesktop.PolicyKit1");
const QString authorityPath = QStringLiteral("/org/freedesktop/PolicyKit1/Authority");
const QString authorityInterface = QStringLiteral("org.freedesktop.PolicyKit1.Authority");
const QString cancelledError = QStringLiteral("org.freedesktop.PolicyKit1.Error.Cancelled");

constexpr uint allowUserInteraction = 0x1;
// The user may take as long as they like over the password.
constexpr int noTimeout = std::numeric_limits<int>::max();

// polkit tells a process from a later one with the same pid by its start time, field 22 of
// /proc/<pid>/stat (the command name before it may hold spaces and parentheses).
std::optional<quint64> processStartTime()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The last parenthesis ends the name even when the name holds some itself: in "7 (a) b) S 1"
    // the cut falls after "b)".
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    const QList<QByteArray> fields = line.mid(nameEnd + 1).simplified().split(' ');
    // After the cut the first entry is field 3, so field 22 sits at index 19 and at least 20
    // entries are needed.
    constexpr int startTimeAfterName = 22 - 3;
    if (fields.size() <= startTimeAfterName)
        return std::nullopt;
    bool valid = false;
    const quint64 startTime = fields.at(startTimeAfterName).toULongLong(&valid);
    return valid ? std::optional(startTime) : std::nullopt;
}

// polkit takes a subject as a kind and a map of typed values, so the integer widths are part of
// the message and must stay as they are.
QDBusArgument thisProcess(quint64 startTime)
{
    QDBusArgument subject;
    subject.beginStructure();
    subject << QStringLiteral("unix-process")
            << QVariantMap{
                   {QStringLiteral("pid"),
                    QVariant::fromValue(quint32(QCoreApplication::applicationPid()))},
                   {QStringLiteral("start-time"), QVariant::fromValue(startTime)},
                   {QStringLiteral("uid"), QVariant::fromValue(qint32(getuid()))},
               };
    subject.endStructure();
    return subject;
}

// The map is empty, but its types must be named: there is no entry to take the D-Bus signature
// from.
QDBusArgument noDetails()
{
    QDBusArgument details;
    details.beginMap(QMetaType::fromType<QString>(), QMetaType::fromType<QString>());
    details.endMap();
    return details;
}

struct AuthorizationResult
{
    bool authorized = false;
    bool challenge = false;
    QMap<QString, QString> details;
};

// A reply without arguments keeps both flags false, which outcomeOfResult turns into Refused.
AuthorizationResult readResult(const QDBusMessage &reply)
{
    AuthorizationResult result;
    if (reply.arguments().isEmpty())
        return result;
    const auto argument = reply.arguments().constFirst().value<QDBusArgument>();
    argument.beginStructure();
    argument >> result.authorized >> result.challenge >> result.details;
    argument.endStructure();
    return result;
}

using Outcome = DeviceOwnerAuthentication::Outcome;

Outcome unavailableBecause(const QString &why, Outcome outcome = Outcome::Unavailable)
{
    qCWarning(lcLocking).noquote() << "owner authentication unavailable:" << why;
    return outcome;
}

// Sorts a failed call by D-Bus error type, then by polkit's error name, then by the wording of its
// message; what matches none of them is Unavailable.
Outcome outcomeOfError(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownMethod:
        return unavailableBecause(
            QStringLiteral("no polkit authority answers on the system bus (%1)")
                .arg(error.message()));
    default:
        break;
    }
    if (error.name() == cancelledError)
        return Outcome::Refused;
    // polkitd words an action missing from /usr/share/polkit-1/actions this way.
    if (error.message().contains(QLatin1String("not registered")))
        return unavailableBecause(QStringLiteral("the polkit policy com.mirvo.app.policy is not "
                                                 "installed (%1)")
                                      .arg(error.message()),
                                  Outcome::PolicyMissing);
    return unavailableBecause(QStringLiteral("polkit could not check: %1").arg(error.message()));
}

Outcome outcomeOfResult(const AuthorizationResult &result)
{
    // The order decides: authorized wins, then a due challenge means NoAgent, and the rest is a
    // refusal, whether dismissed or failed.
    if (result.authorized)
        return Outcome::Authenticated;
    // Asked to interact, polkitd answers "a challenge is due" only when it found no agent to
    // put the challenge to.
    if (result.challenge)
        return unavailableBecause(
            QStringLiteral("no polkit authentication agent runs for this session"),
            Outcome::NoAgent);
    if (result.details.value(QStringLiteral("polkit.dismissed")) == u"true")
        qCInfo(lcLocking) << "owner authentication dismissed";
    return Outcome::Refused;
}

} // namespace

PolkitDeviceOwnerAuthentication::PolkitDeviceOwnerAuthentication(QObject *parent) : QObject(parent)
{}

PolkitDeviceOwnerAuthentication::PolkitDeviceOwnerAuthentication(const QDBusConnection &bus,
                                                                 QObject *parent)
    : QObject(parent), m_bus(bus)
{}

PolkitDeviceOwnerAuthentication::~PolkitDeviceOwnerAuthentication()
{
    // The table is emptied first, so a callback that reaches back here finds no open request;
    // disconnecting the watcher keeps finish from answering the same request again.
    const auto requests = std::exchange(m_requests, {});
    for (auto request = requests.cbegin(); request != requests.cend(); ++request) {
        request.key()->disconnect(this);
        QDBusMessage cancel =
            QDBusMessage::createMethodCall(authorityService, authorityPath, authorityInterface,
                                           QStringLiteral("CancelCheckAuthorization"));
        cancel << request->cancellationID;
        bus().send(cancel);
        request->done(Outcome::Refused);
    }
}

QString PolkitDeviceOwnerAuthentication::actionFor(const QString &reason)
{
    // Matches the untranslated source or the translated text, as a whole string: "Delete Notes"
    // does not select the entry "Delete Note". The first match in list order wins.
    for (const OwnerReason &entry : OwnerReasons::all) {
        if (reason == QLatin1String(entry.source) || reason == entry.text())
            return QString::fromLatin1(entry.action);
    }
    return {};
}

QDBusConnection &PolkitDeviceOwnerAuthentication::bus()
{
    if (!m_bus)
        m_bus = QDBusConnection::systemBus();
    return *m_bus;
}

// A request that cannot be sent calls done before this returns; one that was sent is answered
// later, by finish or the destructor. Callers must cope with both.
void PolkitDeviceOwnerAuthentication::authenticate(const QString &reason,
                                                   std::function<void(Outcome)> done)
{
    const QString action = actionFor(reason);
    if (action.isEmpty()) {
        done(unavailableBecause(QStringLiteral("no polkit action asks \"%1\"").arg(reason)));
        return;
    }
    if (!bus().isConnected()) {
        done(unavailableBecause(
            QStringLiteral("no system bus: %1").arg(bus().lastError().message())));
        return;
    }
    const std::optional<quint64> startTime = processStartTime();
    if (!startTime) {
        done(unavailableBecause(QStringLiteral("this process's start time is unreadable")));
        return;
    }
    // The counter is raised before use, so process 4120 sends mirvo-4120-1, then mirvo-4120-2. The
    // destructor cancels by this same id.
    const QString cancellationID =
        QStringLiteral("mirvo-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_nextRequest);
    QDBusMessage check = QDBusMessage::createMethodCall(
        authorityService, authorityPath, authorityInterface, QStringLiteral("CheckAuthorization"));
    check << QVariant::fromValue(thisProcess(*startTime)) << action
          << QVariant::fromValue(noDetails()) << allowUserInteraction << cancellationID;
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(check, noTimeout), this);
    m_requests.insert(watcher, Request{cancellationID, std::move(done)});
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &PolkitDeviceOwnerAuthentication::finish);
}

void PolkitDeviceOwnerAuthentication::finish(QDBusPendingCallWatcher *watcher)
{
    // This runs inside the watcher's own signal, so its deletion has to wait for the event loop.
    watcher->deleteLater();
    const auto request = m_requests.constFind(watcher);
    if (request == m_requests.cend())
        return;
    // The callback is copied out and its entry erased before it runs, because it may call
    // authenticate again and so change the table.
    const auto done = request->done;
    m_requests.erase(request);
    const QDBusMessage reply = watcher->reply();
    done(reply.type() == QDBusMessage::ErrorMessage ? outcomeOfError(QDBusError(reply))
                                                    : outcomeOfResult(readResult(reply)));
}
