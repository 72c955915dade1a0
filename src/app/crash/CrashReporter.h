#pragma once

#include "app/crash/CrashBreadcrumbRecorder.h"
#include "app/crash/CrashDiagnostics.h"
#include "app/crash/CrashReportContext.h"
#include "app/crash/FatalSignalMarker.h"
#include "windows/services/CrashReportSource.h"

#include <QtCore/QDateTime>
#include <optional>
#include <thread>

class UserDefaults;

// Decides at launch whether the previous run ended uncleanly and composes its incident report
// from the run's breadcrumbs, its uncaught exception and the system's crash records. The exit markers say "not cleanly
// ended" from this launch on, until the quit controller sets them on the way out. Everything
// lives in the state folder; an empty folder keeps no files at all.
class CrashReporter final : public CrashReportSource
{
public:
    static constexpr auto lastExitWasCleanKey = "Mirvo.lastExitWasClean";
    static constexpr auto terminationWasApprovedKey = "Mirvo.terminationWasApproved";
    static constexpr auto lastRunVersionKey = "Mirvo.lastRunVersion";
    static constexpr auto exceptionLogName = "last-uncaught-exception.txt";

    static constexpr auto fatalSignalLogName = "last-fatal-signal.txt";

    CrashReporter(QString stateFolder, UserDefaults &defaults, QString version,
                  CrashBreadcrumbRecorder::Clock now = &QDateTime::currentDateTimeUtc);
    ~CrashReporter() override;

    // Reads and resets the markers, opens the breadcrumb session, installs the exception log.
    void start(const CrashBreadcrumbRecorder::Environment &environment);
    // Reads the fatal signal the previous run noted, and notes this run's from now on.
    void noteFatalSignals();
    // On a worker thread: the system's dumps of the executable and, when it kept none, the
    // fatal signal the previous run noted (read first, unless noteFatalSignals did).
    void ingestSystemDiagnostics(const QString &executable);
    // True only for a false clean-exit marker, no approved quit and the same version.
    static bool evaluatePreviousExit(UserDefaults &defaults, const QString &version);
    // The report text as first composed at launch; reads and deletes the previous run's files.
    QString prepareLaunchReport();
    // The exception log when it was written during the session; deleted either way.
    std::optional<QString> exceptionText(const std::optional<CrashReportSession> &session);
    void dismissLaunchReport();
    // The body of the uncaught-exception handler: the exception's name and stack, no reason.
    static void recordUncaughtException(const QString &path, const QString &name,
                                        const QStringList &stack);

    QString exceptionLogPath() const;
    CrashBreadcrumbRecorder &breadcrumbs() { return m_breadcrumbs; }
    CrashDiagnostics &diagnostics() { return m_diagnostics; }

    bool didCrashLastLaunch() const override { return m_didCrashLastLaunch; }
    void clearCrashFlag() override { m_didCrashLastLaunch = false; }
    void discardPendingReport() override { dismissLaunchReport(); }
    void recordBreadcrumb(const QString &summary) override { m_breadcrumbs.record(summary); }
    QString prepareIncidentReport() override { return prepareLaunchReport(); }
    QString refreshedReport(const QString &shown, bool includeDiagnostics,
                            bool limitPreview) const override;
    std::optional<CrashLogAttachment> crashLogAttachment(
        const std::optional<QString> &reportText) const override;
    void setDiagnosticsUpdated(std::function<void()> updated) override;

private:
    QString m_stateFolder;
    UserDefaults &m_defaults;
    QString m_version;
    CrashBreadcrumbRecorder::Clock m_now;
    CrashBreadcrumbRecorder m_breadcrumbs;
    CrashDiagnostics m_diagnostics;
    bool m_didCrashLastLaunch = false;
    std::optional<CrashReportContext> m_context;
    std::optional<QString> m_originalReport;
    QDateTime m_launchedAt;
    std::optional<CrashBreadcrumbRecorder::Document> m_previousRun;
    bool m_fatalSignalsNoted = false;
    std::optional<FatalSignalMarker::Mark> m_previousFatalSignal;
    std::thread m_ingest;
};
