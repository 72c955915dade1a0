/*
 * Answers notification calls on a private bus by recording them, and sends the click signal back
 * over that bus. A test calls serve first, waits for entries in the two public lists, then passes
 * a recorded id to click.
 */
#pragma once

#include "PrivateBus.h"

#include <QtCore/QObject>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusMessage>

// The desktop's notification service on a test's private bus: keeps what it was asked to show
// and close, as a notification daemon would, and reports a click on a notification.
class NotificationServiceStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Shown
    {
        uint id;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    explicit NotificationServiceStandIn(PrivateBus &bus) : m_bus(bus) {}

    // The object is registered before the name, so a caller that finds the name also finds the
    // object. False means that either step failed.
    bool serve()
    {
        return m_bus.server().registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                             QDBusConnection::ExportAllSlots) &&
               m_bus.server().registerService(QStringLiteral("org.freedesktop.Notifications"));
    }

    void click(uint id)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << QStringLiteral("default");
        m_bus.server().send(signal);
    }

    QList<Shown> shown;
    QList<uint> closed;

public Q_SLOTS:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        // Zero asks for a new id: two such calls give 1 and 2. Replacing 1 returns 1 again, but
        // still appends a second record.
        const uint id = replacesId ? replacesId : ++m_lastID;
        shown.append({id, summary, body, actions, hints});
        return id;
    }
    void CloseNotification(uint id) { closed.append(id); }

private:
    PrivateBus &m_bus;
    uint m_lastID = 0;
};
