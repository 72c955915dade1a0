#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <functional>
#include <optional>

// What the crash reporter knows about the end of the previous run.
class CrashReportSource
{
public:
    virtual ~CrashReportSource() = default;

    // True when the previous run did not end normally and nobody was asked about it yet.
    virtual bool didCrashLastLaunch() const = 0;
    virtual void clearCrashFlag() = 0;
    // Composes the incident report of the previous run; its files are read once.
    virtual QString prepareIncidentReport() = 0;
    // The shown report with the diagnostics switch applied; edited text comes back unchanged.
    // The preview cuts long system diagnostics; the sent text holds them whole.
    virtual QString refreshedReport(const QString &shown, bool includeDiagnostics,
                                    bool limitPreview) const = 0;
    struct CrashLogAttachment
    {
        QString path;
        QDateTime modifiedAt;
        bool operator==(const CrashLogAttachment &) const = default;
    };
    // The diagnostics file for the unedited launch report, or for plain feedback without text.
    virtual std::optional<CrashLogAttachment> crashLogAttachment(
        const std::optional<QString> &reportText) const = 0;
    // Called on the main thread whenever new system diagnostics were stored.
    virtual void setDiagnosticsUpdated(std::function<void()> updated) = 0;
    // Clears the flag and forgets the stored report.
    virtual void discardPendingReport() = 0;
    // One breadcrumb for the next report; a repeat of the last summary is dropped.
    virtual void recordBreadcrumb(const QString &summary) = 0;
};
