/*
 * Takes a logind lock over D-Bus without waiting for the reply, and lets it go by closing the
 * descriptor that stands for it. hold() and release() change m_wanted at once, while m_descriptor
 * is filled only when an answer arrives. The generation number ties each answer to the hold that
 * asked for it.
 */
#include "platform/session/LogindSleepInhibitor.h"

#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusUnixFileDescriptor>
#include <unistd.h>

LogindSleepInhibitor::LogindSleepInhibitor(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{}

LogindSleepInhibitor::~LogindSleepInhibitor()
{
    release();
}

void LogindSleepInhibitor::hold(const QString &reason)
{
    if (m_wanted)
        return;
    m_wanted = true;
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Mirvo") << reason
         << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    const quint64 generation = ++m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher *answered) {
                answered->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *answered;
                if (reply.isError() || !reply.value().isValid())
                    return;
                // The reply closes its own descriptor when it is destroyed, so only a duplicate
                // can keep the lock open.
                const int descriptor = ::dup(reply.value().fileDescriptor());
                if (descriptor < 0)
                    return;
                // Hold, release, hold takes the generation from 0 to 3: the first answer carries 1
                // and is closed, although m_wanted is true again.
                if (!m_wanted || generation != m_generation) {
                    ::close(descriptor);
                    return;
                }
                m_descriptor = descriptor;
            });
}

void LogindSleepInhibitor::release()
{
    m_wanted = false;
    ++m_generation;
    // -1 means no descriptor, so releasing twice or before the answer closes nothing.
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}
