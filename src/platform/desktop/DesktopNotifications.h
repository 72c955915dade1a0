#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// One notification as the desktop shows it.
struct DesktopNotification
{
    // Ours, not the desktop's: showing another notification with the same key replaces it,
    // and withdrawing the key takes it away.
    QString key;
    QString title;
    QString body;
    bool silent = false;
    // The label of the one action, which the desktop also runs when the notification itself
    // is clicked; none when empty.
    QString actionLabel;
    // The kind of notification for the desktop ("category" hint); none when empty.
    QString category;

    bool operator==(const DesktopNotification &) const = default;
};

// The desktop's notification service. Showing never fails for the caller: where no service
// runs, the notification is dropped with a note in the log, and the program reacts in its own
// windows as it would anyway.
class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void show(const DesktopNotification &notification) = 0;
    virtual void withdraw(const QString &key) = 0;

Q_SIGNALS:
    // The user chose the action of the notification with this key.
    void actionInvoked(const QString &key);
};
