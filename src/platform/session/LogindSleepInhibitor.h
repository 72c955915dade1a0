#pragma once

#include "platform/session/SleepInhibitor.h"

#include <QtCore/QObject>
#include <QtDBus/QDBusConnection>
#include <memory>

// SleepInhibitor over logind's Inhibit("sleep:idle", "Mirvo", reason, "block") on the system
// bus: the lock lasts while the descriptor it answers stays open. The call is asynchronous; a
// release before the answer closes the descriptor as it arrives. Without logind nothing is held
// and nothing fails.
class LogindSleepInhibitor final : public QObject, public SleepInhibitor
{
    Q_OBJECT
public:
    explicit LogindSleepInhibitor(QDBusConnection bus = QDBusConnection::systemBus(),
                                  QObject *parent = nullptr);
    ~LogindSleepInhibitor() override;

    void hold(const QString &reason) override;
    void release() override;
    bool isHeld() const override { return m_wanted; }

private:
    QDBusConnection m_bus;
    bool m_wanted = false;
    // Each hold's answer checks it is still the current one.
    quint64 m_generation = 0;
    int m_descriptor = -1;
};
