#pragma once

#include "app/updates/UpdateConfiguration.h"
#include "app/updates/UpdateFeed.h"
#include "platform/time/ScheduledWork.h"
#include "windows/services/SoftwareUpdates.h"

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <functional>

class AlertPresenter;
class QNetworkAccessManager;
class Scheduler;
class UserDefaults;
struct HttpResponse;

// The program's one contact with updates. A build whose https feed and signing key are set
// (UpdateConfiguration) checks the feed: when the user asks, and on its own once a day while
// automatic checks are on. An answer counts only when its signature holds; a newer version is
// told with its download page, which opens only when the user chooses it. Nothing is downloaded
// or installed. Without a feed every check explains that updates are not ready. The automatic
// setting and the date of the last answered check are kept in the user defaults.
class UpdateController : public QObject, public SoftwareUpdates
{
    Q_OBJECT
public:
    static constexpr double automaticCheckIntervalSeconds = 24 * 3600;
    // The first automatic check waits until the launch is well over.
    static constexpr double firstAutomaticCheckDelaySeconds = 60;
    static constexpr int transferTimeoutMs = 30000;
    static constexpr auto automaticChecksKey = "mirvo.updates.checksAutomatically";
    static constexpr auto lastCheckKey = "mirvo.updates.lastCheck";
    // The newest version an automatic check has told of; it is not told again.
    static constexpr auto toldVersionKey = "mirvo.updates.toldVersion";

    UpdateController(const std::optional<QString> &feed, const std::optional<QString> &publicKey,
                     AlertPresenter &alerts, UserDefaults &defaults, Scheduler &scheduler,
                     QObject *parent = nullptr);
    ~UpdateController() override;

    UpdateConfiguration::Result configuration() const { return m_configuration; }

    bool updaterStarted() const override { return m_started; }
    bool canCheckForUpdates() const override { return m_started && !m_checking; }
    // "Check for Updates…".
    void checkForUpdates() override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    std::optional<Date> lastUpdateCheckDate() const override;
    void observeUpdates(QObject *context, std::function<void()> changed) override;

    void showNotConfiguredAlert();
    // Opens a newer version's page once the user chooses to; nothing opens without it.
    std::function<void(const QUrl &)> openPage;

Q_SIGNALS:
    void updatesChanged();

private:
    void check(bool userInitiated);
    void finishCheck(bool userInitiated, const HttpResponse &response);
    void tellAnswer(bool userInitiated, const UpdateFeed::Release &release);
    void tellFailure(const QString &reason);
    void tellAvailable(const QString &version, const QUrl &page);
    void scheduleAutomaticCheck();

    AlertPresenter &m_alerts;
    UserDefaults &m_defaults;
    Scheduler &m_scheduler;
    UpdateConfiguration::Result m_configuration;
    QUrl m_feed;
    QByteArray m_publicKey;
    bool m_started = false;
    bool m_checking = false;
    QNetworkAccessManager *m_network = nullptr;
    ScheduledWork m_automaticCheck;
};
