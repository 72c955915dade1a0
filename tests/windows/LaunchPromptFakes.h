#pragma once

#include "sync/CloudSyncEnabling.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/WelcomePicker.h"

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
        return active && !noteID.isNull() && noteID == target;
    }

    bool active = false;
    int step = -1;
    QUuid target;
    int starts = 0;
    int stops = 0;
};

class FakeCloudSync final : public CloudSyncEnabling
{
public:
    bool isAvailable() const override { return available; }
    void enable(std::function<void(const CloudSyncEnableResult::Value &)> finished) override
    {
        ++enables;
        pending = std::move(finished);
    }
    std::expected<void, QString> setAccount(const QUrl &, const QString &,
                                            const QString &) override
    {
        return {};
    }

    bool available = true;
    int enables = 0;
    std::function<void(const CloudSyncEnableResult::Value &)> pending;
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
        crashed = false;
        ++discards;
    }
    void recordBreadcrumb(const QString &summary) override { breadcrumbs.append(summary); }

    bool crashed = false;
    int discards = 0;
    QStringList breadcrumbs;
};
