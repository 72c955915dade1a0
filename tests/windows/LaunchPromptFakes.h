/*
 * Fakes for the welcome picker, the onboarding tour, cloud sync and crash reports, driven by
 * public fields that a test sets and reads. Most answer at once. The exception is an accepted
 * cloud enable, which is parked in pending until the test calls it with a result, so the time in
 * between can be examined. Changes made through publish reach the registered observers; writing a
 * cloud sync field directly tells nobody.
 */
#pragma once

#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/CloudSyncEnabling.h"
#include "sync/SyncStatus.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/WelcomePicker.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>

// Stand-ins for the later subsystems the launch prompts talk to; each answers what it was set
// to and records what it was asked.
class FakeWelcomePicker final : public WelcomePicker
{
public:
    bool present(const WelcomeSetupChoices &initial, WelcomePickerActions given) override
    {
        ++presentations;
        seededWith = initial;
        // Kept so that the test can play the user's choice by calling one of them later.
        actions = std::move(given);
        return true;
    }

    int presentations = 0;
    WelcomeSetupChoices seededWith;
    WelcomePickerActions actions;
};

class FakeOnboardingTour final : public OnboardingTour
{
public:
    bool isActive() const override { return active; }
    void start() override
    {
        ++starts;
        active = true;
    }
    void stop() override
    {
        ++stops;
        active = false;
    }
    int stepIndex() const override { return step; }
    QUuid targetNoteID() const override { return target; }
    bool isTourTargetNote(const QUuid &noteID) const override
    {
        // The null check matters while no target is set: target is then null itself and would
        // match a null id.
        return active && !noteID.isNull() && noteID == target;
    }

    bool active = false;
    // start and stop leave the step and the target alone, so a test sets both itself.
    int step = -1;
    QUuid target;
    int starts = 0;
    int stops = 0;
};

// Answers as the engine does: Unavailable without the server, Cancelled while an enable
// runs; a success sets the stored switch (when given the store) before the answer, and every
// change of its published state is announced.
class FakeCloudSync final : public CloudSyncEnabling
{
public:
    bool isAvailable() const override { return available; }
    void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) override
    {
        // Both refusals answer before enable returns and are not counted in enables.
        if (!available) {
            finished(CloudSyncEnableResult::Unavailable{});
            return;
        }
        if (preparing) {
            finished(CloudSyncEnableResult::Cancelled{});
            return;
        }
        ++enables;
        setPreparing(true);
        // The order matters to whoever waits: the stored switch is written first, then preparing
        // ends and observers hear of it, and the answer comes last. A callback that reads the
        // preferences or asks isPreparingEnable therefore sees the finished state.
        pending = [this, finished = std::move(finished)](const CloudSyncEnableResult::Value &result) {
            const bool turnedOn = std::holds_alternative<CloudSyncEnableResult::Enabled>(result) ||
                                  std::holds_alternative<CloudSyncEnableResult::EnabledWithPendingWork>(result);
            if (store && turnedOn) {
                // The whole set is read, changed in one field and written back, so the other
                // preferences keep their values.
                AppPreferences preferences = store->preferences();
                preferences.cloudSyncEnabled = true;
                store->setPreferences(preferences);
            }
            setPreparing(false);
            finished(result);
        };
    }
    std::expected<void, QString> setAccount(const QUrl &serverURL, const QString &userName,
                                            const QString &password) override
    {
        // A refused address leaves accounts as it was, so the list holds accepted accounts only.
        if (!CloudAccountStore::isAllowedServerURL(serverURL))
            return std::unexpected(QStringLiteral("Use an https:// address."));
        accounts.append({serverURL, userName, password});
        return {};
    }
    void stop() override
    {
        ++stops;
        publish([this] { convergencePending = false; });
    }
    const SyncStatus &status() const override { return currentStatus; }
    bool isInitialConvergencePending() const override { return convergencePending; }
    std::optional<Date> lastSyncedAt() const override { return lastSync; }
    bool isPreparingEnable() const override { return preparing; }
    void observeChanges(QObject *context, std::function<void()> changed) override
    {
        observers.append({context, std::move(changed)});
    }

    // Changes the published state as a sync pass would, then tells the observers.
    void publish(const std::function<void()> &change)
    {
        // The change comes first because observers take no arguments and have to read the new
        // state back from this object.
        change();
        for (const auto &[context, changed] : std::as_const(observers))
            if (context)
                changed();
    }

    bool available = true;
    int enables = 0;
    int stops = 0;
    NoteStore *store = nullptr;
    SyncStatus currentStatus;
    bool convergencePending = false;
    std::optional<Date> lastSync;
    QList<CloudAccount> accounts;
    // Empty until an enable is accepted, and calling an empty std::function throws.
    std::function<void(const CloudSyncEnableResult::Value &)> pending;

private:
    void setPreparing(bool on)
    {
        publish([this, on] { preparing = on; });
    }

    // Private so that a test can change it only through enable and its result, which announce it.
    bool preparing = false;
    QList<std::pair<QPointer<QObject>, std::function<void()>>> observers;
};

class FakeCrashReports final : public CrashReportSource
{
public:
    bool didCrashLastLaunch() const override { return crashed; }
    void clearCrashFlag() override { crashed = false; }
    QString prepareIncidentReport() override { return QStringLiteral("report of the crash"); }
    QString refreshedReport(const QString &shown, bool, bool) const override { return shown; }
    std::optional<CrashLogAttachment> crashLogAttachment(const std::optional<QString> &) const override
    {
        return std::nullopt;
    }
    void setDiagnosticsUpdated(std::function<void()>) override {}
    void discardPendingReport() override
    {
        // Discarding also clears the crash flag, while clearCrashFlag leaves discards unchanged.
        crashed = false;
        ++discards;
    }
    void recordBreadcrumb(const QString &summary) override { breadcrumbs.append(summary); }

    bool crashed = false;
    int discards = 0;
    QStringList breadcrumbs;
};
