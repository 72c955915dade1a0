#pragma once

#include "app/updates/UpdateConfiguration.h"

#include <QtCore/QObject>

class AlertPresenter;

// The program's one contact with self-updating. There is no update framework on this desktop
// yet, so even a configured build stays dormant (its failed start is logged) and every check
// explains that updates are not ready.
class UpdateController : public QObject
{
    Q_OBJECT
public:
    UpdateController(const std::optional<QString> &feed, const std::optional<QString> &publicKey,
                     AlertPresenter &alerts, QObject *parent = nullptr);

    UpdateConfiguration::Result configuration() const { return m_configuration; }
    bool isStarted() const { return m_started; }

    // "Check for Updates…".
    void checkForUpdates();
    void showNotConfiguredAlert();

private:
    AlertPresenter &m_alerts;
    UpdateConfiguration::Result m_configuration;
    bool m_started = false;
};
