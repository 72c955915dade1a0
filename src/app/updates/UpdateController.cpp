#include "app/updates/UpdateController.h"

#include "app/AlertPresenter.h"
#include "app/instance/ApplicationActivation.h"
#include "model/values/Logging.h"

UpdateController::UpdateController(const std::optional<QString> &feed,
                                   const std::optional<QString> &publicKey, AlertPresenter &alerts,
                                   QObject *parent)
    : QObject(parent), m_alerts(alerts),
      m_configuration(UpdateConfiguration::validate(feed, publicKey))
{
    if (m_configuration == UpdateConfiguration::Result::Configured)
        qCCritical(lcUpdates) << "updater failed to start: no update framework on this desktop";
    else
        qCInfo(lcUpdates) << "updates dormant: the release update metadata is not configured";
}

void UpdateController::checkForUpdates()
{
    activateApplication();
    if (!m_started)
        showNotConfiguredAlert();
}

void UpdateController::showNotConfiguredAlert()
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.key = QStringLiteral("updates-not-configured");
    alert.message = tr("Updates aren't ready yet");
    alert.informativeText =
        tr("This alpha build doesn't have an update feed configured. You'll start receiving "
           "automatic updates once Mirvo reaches a public release.");
    m_alerts.present(alert);
}
