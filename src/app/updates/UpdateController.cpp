/*
 * Checks the update feed, at the user's request or on a timer, and reports the outcome through
 * alerts. The constructor decides once whether updates work: without a valid configuration
 * m_started stays false and no request is ever sent. Otherwise check sends the request,
 * finishCheck judges the response and hands it to tellAnswer or tellFailure, then sets the next
 * timer. m_checking bars a second request while one is out, and the user defaults carry the last
 * check, the last version told and the automatic setting from one run to the next.
 */
#include "app/updates/UpdateController.h"

#include "app/AlertPresenter.h"
#include "app/instance/ApplicationActivation.h"
#include "app/updates/UpdateFeed.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/network/NetworkFunctions.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

#include <algorithm>

namespace {

// Shared by the up-to-date, failure and new-version alerts; the alert for an unconfigured build
// has a key of its own.
constexpr auto updateResultKey = "updates-result";

} // namespace

UpdateController::UpdateController(const std::optional<QString> &feed,
                                   const std::optional<QString> &publicKey, AlertPresenter &alerts,
                                   UserDefaults &defaults, Scheduler &scheduler, QObject *parent)
    : QObject(parent), m_alerts(alerts), m_defaults(defaults), m_scheduler(scheduler),
      m_configuration(UpdateConfiguration::validate(feed, publicKey))
{
    // Both optionals are dereferenced below without a test, which relies on Configured meaning
    // that both are present.
    if (m_configuration != UpdateConfiguration::Result::Configured) {
        qCInfo(lcUpdates) << "updates dormant: the release update metadata is not configured";
        return;
    }
    // Validation ignores white space around the values, so it has to be cut off again before they
    // are used.
    m_feed = QUrl(feed->trimmed());
    m_publicKey = QByteArray::fromBase64(publicKey->trimmed().toLatin1());
    m_started = true;
    qCInfo(lcUpdates) << "updater started";
    scheduleAutomaticCheck();
}

UpdateController::~UpdateController() = default;

void UpdateController::checkForUpdates()
{
    activateApplication();
    if (!m_started) {
        showNotConfiguredAlert();
        return;
    }
    // A request made while another check is out is dropped without an alert.
    if (canCheckForUpdates())
        check(true);
}

bool UpdateController::automaticallyChecksForUpdates() const
{
    // A setting that was never stored counts as on.
    return m_defaults.value<bool>(automaticChecksKey, true);
}

void UpdateController::setAutomaticallyChecksForUpdates(bool on)
{
    // An unchanged value is not written and sends no signal, so an observer that sets the value it
    // has just read causes no loop.
    if (!m_started || on == automaticallyChecksForUpdates())
        return;
    m_defaults.setValue(automaticChecksKey, on);
    // Serves both directions: switched off, the pending check is cancelled; switched on, a new one
    // is timed from the last check.
    scheduleAutomaticCheck();
    Q_EMIT updatesChanged();
}

std::optional<Date> UpdateController::lastUpdateCheckDate() const
{
    return m_defaults.value<Date>(lastCheckKey);
}

void UpdateController::observeUpdates(QObject *context, std::function<void()> changed)
{
    // The connection ends with the context object, so an observer need not disconnect before it is
    // destroyed.
    connect(this, &UpdateController::updatesChanged, context, std::move(changed));
}

// Times the next check from the stored date, so the daily interval spans restarts. A last check 20
// hours ago gives 86400 - 72000 = 14400 seconds; one 30 hours ago gives -21600, which is raised to
// the 60-second minimum, as is the 0 for no stored date.
void UpdateController::scheduleAutomaticCheck()
{
    m_automaticCheck.cancel();
    if (!m_started || !automaticallyChecksForUpdates())
        return;
    const Date now = m_scheduler.clock().now();
    const std::optional<Date> last = lastUpdateCheckDate();
    // A clock set back leaves a last check "in the future": the interval counts from now.
    const double due = last && last->secondsSince(now) <= 0
                           ? automaticCheckIntervalSeconds - now.secondsSince(*last)
                           : 0;
    m_automaticCheck = m_scheduler.schedule(
        Clock::seconds(std::max(due, firstAutomaticCheckDelaySeconds)), this, [this] {
            // If a check the user asked for is still out when the timer fires, the timer is only
            // set again; finishCheck later replaces it.
            if (canCheckForUpdates())
                check(false);
            else
                scheduleAutomaticCheck();
        });
}

void UpdateController::check(bool userInitiated)
{
    const NetworkFunctions *network = NetworkModule::functions();
    if (!network) {
        if (userInitiated)
            tellFailure(tr("Mirvo's network part is missing from this installation."));
        return;
    }
    // Made at the first check and kept for the ones after it.
    if (!m_network)
        m_network = network->newManager(this);
    // Set before the signal, so observers that ask canCheckForUpdates in response already get
    // false.
    m_checking = true;
    Q_EMIT updatesChanged();
    qCInfo(lcUpdates) << (userInitiated ? "update check asked for" : "automatic update check");
    HttpRequest request;
    request.url = m_feed;
    // The feed is asked for afresh, never answered from a cache on the way.
    request.headers = {{"Cache-Control", "no-cache"}};
    request.transferTimeoutMs = transferTimeoutMs;
    network->sendHttp(*m_network, request, this, [this, userInitiated](const HttpResponse &response) {
        finishCheck(userInitiated, response);
    });
}

void UpdateController::finishCheck(bool userInitiated, const HttpResponse &response)
{
    // Cleared before any alert or signal goes out, so another check is allowed from here on.
    m_checking = false;
    // Any status but 200 is a failure, even another success code such as 204.
    if (!response.answered() || response.status != 200) {
        qCWarning(lcUpdates) << "update check failed: status" << response.status;
        if (userInitiated)
            tellFailure(tr("The update server could not be reached. Try again later."));
    } else if (const auto release = UpdateFeed::read(response.body, m_publicKey); !release) {
        qCWarning(lcUpdates) << "update check refused the feed:" << int(release.error());
        if (userInitiated)
            tellFailure(release.error() == UpdateFeed::Error::BadSignature
                            ? tr("The update information is not signed by Mirvo's makers, so "
                                 "it was not used.")
                            : tr("The update server's answer could not be read."));
    } else {
        tellAnswer(userInitiated, *release);
    }
    // Must follow tellAnswer, which stores the new date: the timer is worked out from it.
    scheduleAutomaticCheck();
    Q_EMIT updatesChanged();
}

void UpdateController::tellAnswer(bool userInitiated, const UpdateFeed::Release &release)
{
    // Stored whether or not the version is newer, but not after a failure, so a failed check does
    // not put the next one off by a day.
    m_defaults.setValue(lastCheckKey, m_scheduler.clock().now());
    const QString running = QCoreApplication::applicationVersion();
    qCInfo(lcUpdates).noquote()
        << QStringLiteral("update check answered: %1, running %2").arg(release.version, running);
    // An automatic check tells of each newer version once.
    if (UpdateFeed::isNewer(release.version, running) &&
        (userInitiated || m_defaults.value<QString>(toldVersionKey, QString()) != release.version)) {
        // Also written after a check the user asked for: once 1.3.0 has been told either way,
        // automatic checks keep quiet about it until another version appears.
        m_defaults.setValue(toldVersionKey, release.version);
        tellAvailable(release.version, release.page);
        return;
    }
    if (!userInitiated)
        return;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.key = QLatin1String(updateResultKey);
    alert.message = tr("You're up to date");
    alert.informativeText = tr("Mirvo %1 is the newest version.").arg(running);
    m_alerts.present(alert);
}

void UpdateController::tellFailure(const QString &reason)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.key = QLatin1String(updateResultKey);
    alert.message = tr("Mirvo couldn't check for updates");
    alert.informativeText = reason;
    m_alerts.present(alert);
}

void UpdateController::tellAvailable(const QString &version, const QUrl &page)
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.key = QLatin1String(updateResultKey);
    alert.message = tr("Mirvo %1 is available").arg(version);
    alert.informativeText = tr("You have version %1. Get the new one from its download page, or "
                               "from wherever you installed Mirvo.")
                                .arg(QCoreApplication::applicationVersion());
    alert.buttons = {tr("Open Download Page"), tr("Later")};
    // The alert may be answered after the controller is gone, so the callback holds a guarded
    // pointer and its own copy of the page.
    const QPointer<UpdateController> self(this);
    // Button 0 is the first entry of the buttons above. openPage is tested because calling an
    // empty std::function throws.
    alert.finished = [self, page](int button) {
        if (self && button == 0 && self->openPage)
            self->openPage(page);
    };
    m_alerts.present(alert);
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
