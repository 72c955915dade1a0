#pragma once

#include <QtCore/QString>

// What the crash reporter knows about the end of the previous run.
class CrashReportSource
{
public:
    virtual ~CrashReportSource() = default;

    // True when the previous run did not end normally and nobody was asked about it yet.
    virtual bool didCrashLastLaunch() const = 0;
    virtual void clearCrashFlag() = 0;
    // The incident report of the previous run.
    virtual QString incidentReportText() const = 0;
    // Clears the flag and forgets the stored report.
    virtual void discardPendingReport() = 0;
    // One breadcrumb for the next report; a repeat of the last summary is dropped.
    virtual void recordBreadcrumb(const QString &summary) = 0;
};

// Until the reporter exists: no crash is ever known.
class NoCrashReports final : public CrashReportSource
{
public:
    bool didCrashLastLaunch() const override { return false; }
    void clearCrashFlag() override {}
    QString incidentReportText() const override { return {}; }
    void discardPendingReport() override {}
    void recordBreadcrumb(const QString &) override {}
};
