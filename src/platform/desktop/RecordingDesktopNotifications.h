#pragma once

#include "platform/desktop/DesktopNotifications.h"

#include <QtCore/QList>

// Desktop notifications for tests: keeps what was shown and withdrawn, in order, and shows
// nothing. The user's click is `Q_EMIT actionInvoked(key)`.
class RecordingDesktopNotifications final : public DesktopNotifications
{
public:
    using DesktopNotifications::DesktopNotifications;

    void show(const DesktopNotification &notification) override { shown.append(notification); }
    void withdraw(const QString &key) override { withdrawn.append(key); }

    QList<DesktopNotification> shown;
    QStringList withdrawn;
};
