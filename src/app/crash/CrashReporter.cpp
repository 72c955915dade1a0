/*
 * Decides at launch whether the last run ended badly, gathers what it left behind and serves the
 * report and its attachment. start must come first: it evaluates the stored exit flags, rotates
 * the breadcrumbs and installs the terminate handler. ingestSystemDiagnostics then fills the
 * record store on a worker thread, while prepareLaunchReport consumes the breadcrumb and exception
 * files and keeps their content in memory. Later refreshes and attachments work from that content
 * until dismissLaunchReport clears it.
 */
#include "app/crash/CrashReporter.h"

#include "app/ExceptionRecorder.h"
#include "app/crash/CoredumpReader.h"
#include "app/crash/FatalSignalMarker.h"
#include "platform/defaults/UserDefaults.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSysInfo>

#include <algorithm>
#include <exception>

namespace {

// Where the terminate handler writes; set once at start, read only when the process dies.
QString &exceptionLogTarget()
{
    static QString path;
    return path;
}

std::terminate_handler &previousTerminateHandler()
{
    static std::terminate_handler handler = nullptr;
    return handler;
}

// Without an active exception there is nothing to describe, so no log is written. Otherwise the
// exception is rethrown to make it the one being handled while describeCurrentException runs.
[[noreturn]] void recordAndTerminate()
{
    if (const std::exception_ptr current = std::current_exception();
        current && !exceptionLogTarget().isEmpty()) {
        try {
            std::rethrow_exception(current);
        } catch (...) {
            const ExceptionRecorder::Record record = ExceptionRecorder::describeCurrentException();
            CrashReporter::recordUncaughtException(exceptionLogTarget(), record.name,
                                                   record.stack);
        }
    }
    // The earlier handler gets its turn after the log is written. The abort covers one that
    // returns, as a terminate handler must not return.
    if (std::terminate_handler previous = previousTerminateHandler())
        previous();
    std::abort();
}

} // namespace

CrashReporter::CrashReporter(QString stateFolder, UserDefaults &defaults, QString version,
                             CrashBreadcrumbRecorder::Clock now)
    : m_stateFolder(std::move(stateFolder)), m_defaults(defaults), m_version(std::move(version)),
      m_now(std::move(now)),
      m_breadcrumbs(m_stateFolder.isEmpty() ? QString() : m_stateFolder + u"/CrashBreadcrumbs",
                    CrashBreadcrumbRecorder::standardMaximumEntries, m_now),
      m_diagnostics(m_stateFolder.isEmpty() ? QString() : m_stateFolder + u"/CrashDiagnostics"),
      m_launchedAt(m_now())
{
}

// Destroying a joinable std::thread terminates the process, and the worker uses m_diagnostics
// through this, so it has to finish first. Destruction may therefore wait for coredumpctl.
CrashReporter::~CrashReporter()
{
    if (m_ingest.joinable())
        m_ingest.join();
}

QString CrashReporter::exceptionLogPath() const
{
    return m_stateFolder.isEmpty() ? QString()
                                   : m_stateFolder + u'/' + QLatin1StringView(exceptionLogName);
}

void CrashReporter::start(const CrashBreadcrumbRecorder::Environment &environment)
{
    m_launchedAt = m_now();
    // Has to precede startSession, which needs the result to decide whether to keep the old
    // breadcrumbs. It also runs without a state folder, as the flags live in the defaults.
    m_didCrashLastLaunch = evaluatePreviousExit(m_defaults, m_version);
    if (m_stateFolder.isEmpty())
        return;
    m_breadcrumbs.startSession(m_didCrashLastLaunch, environment);
    // Read after startSession, which creates "previous.json", and held in memory because
    // prepareLaunchReport deletes that file, possibly before the ingest needs it.
    m_previousRun = m_breadcrumbs.previousDocument();
    exceptionLogTarget() = exceptionLogPath();
    const std::terminate_handler previous = std::set_terminate(&recordAndTerminate);
    // On a second start the handler found is this one. Saving it as its own predecessor would make
    // recordAndTerminate call itself without end.
    if (previous != &recordAndTerminate)
        previousTerminateHandler() = previous;
}

// The last run's mark is read before install is given the same path. The flag keeps a second call,
// such as the one from ingestSystemDiagnostics, from reading it again.
void CrashReporter::noteFatalSignals()
{
    if (m_stateFolder.isEmpty() || m_fatalSignalsNoted)
        return;
    m_fatalSignalsNoted = true;
    const QString signalLog = m_stateFolder + u'/' + QLatin1StringView(fatalSignalLogName);
    m_previousFatalSignal = FatalSignalMarker::read(signalLog);
    FatalSignalMarker::install(signalLog);
}

void CrashReporter::ingestSystemDiagnostics(const QString &executable)
{
    // A finished thread stays joinable until it is joined, which happens in the destructor, so the
    // ingest runs at most once per reporter.
    if (m_stateFolder.isEmpty() || m_ingest.joinable())
        return;
    noteFatalSignals();
    // The worker gets copies, so it does not share these members with the calling thread.
    const std::optional<FatalSignalMarker::Mark> mark = m_previousFatalSignal;
    const std::optional<CrashBreadcrumbRecorder::Document> previous = m_previousRun;
    // Just a dump with the previous run's pid gets that run's build. Others get "?", which match
    // treats as unrelated to any session.
    const auto buildOf = [previous](qint64 pid) {
        return previous && previous->pid == pid ? previous->environment.buildNumber : u"?"_qs;
    };
    m_ingest = std::thread([this, executable, mark, previous, buildOf] {
        QList<CrashDiagnosticRecord> records = CoredumpReader::read(executable, buildOf);
        // A record carries no pid, so the build that buildOf assigned tells whether the previous
        // run is among the dumps.
        const bool dumpOfPreviousRun =
            previous && std::any_of(records.cbegin(), records.cend(), [&](const auto &record) {
                return record.build == previous->environment.buildNumber;
            });
        // The signal mark fills in when no dump was found for that run, for instance without
        // coredumpctl. Adding it next to a dump would report one crash twice.
        if (mark && !dumpOfPreviousRun)
            records << CoredumpReader::record({previous ? previous->pid : 0, mark->signal, mark->at},
                                              previous ? previous->environment.buildNumber
                                                       : u"?"_qs,
                                              {});
        m_diagnostics.persist(records);
    });
}

// The old values must all be read before the new ones are written. A stored clean flag of false
// with no approval and version 1.2 on both sides gives true; a first run without the flag, or a
// change from 1.2 to 1.3, gives false.
bool CrashReporter::evaluatePreviousExit(UserDefaults &defaults, const QString &version)
{
    const std::optional<QString> lastVersion = defaults.value<QString>(lastRunVersionKey);
    const std::optional<bool> clean = defaults.value<bool>(lastExitWasCleanKey);
    const bool approved = defaults.value<bool>(terminationWasApprovedKey, false);
    const bool sameVersion = !lastVersion || *lastVersion == version;
    const bool unclean = clean.has_value() && !*clean && !approved && sameVersion;
    // From here on this launch counts as not cleanly ended, until the quit says otherwise.
    defaults.setValue(lastExitWasCleanKey, false);
    defaults.setValue(terminationWasApprovedKey, false);
    defaults.setValue(lastRunVersionKey, version);
    // Synced right away, because a crash soon after launch must find these values stored.
    defaults.sync();
    return unclean;
}

QString CrashReporter::prepareLaunchReport()
{
    std::optional<CrashReportSession> session;
    // The exact end of the old run is unknown, so this launch serves as its upper bound. The
    // document must be read here, before previousActivityText deletes it.
    if (const auto document = m_breadcrumbs.previousDocument())
        session = CrashReportSession{document->sessionID, document->startedAt, m_launchedAt,
                                     document->environment.buildNumber};
    CrashReportContext context;
    context.session = session;
    context.activity = m_breadcrumbs.previousActivityText();
    context.exception = exceptionText(session);
    m_context = context;
    // The first version has diagnostics off and the preview limit on. It is kept as the reference
    // for telling whether the user has edited the text.
    m_originalReport = context.reportText(m_diagnostics.records(session, m_now()), false, true);
    return *m_originalReport;
}

QString CrashReporter::refreshedReport(const QString &shown, bool includeDiagnostics,
                                       bool limitPreview) const
{
    // An edited text is returned untouched, so a refresh does not overwrite the user's words. The
    // comparison is with the first report, not with the result of an earlier refresh.
    if (!m_originalReport || shown != *m_originalReport || !m_context)
        return shown;
    // Without a session, records() would return those of all runs, so an empty list is used
    // instead.
    const QList<CrashDiagnosticRecord> records =
        m_context->session ? m_diagnostics.records(m_context->session, m_now())
                           : QList<CrashDiagnosticRecord>();
    return m_context->reportText(records, includeDiagnostics, limitPreview);
}

std::optional<CrashReportSource::CrashLogAttachment> CrashReporter::crashLogAttachment(
    const std::optional<QString> &reportText) const
{
    if (m_diagnostics.folder().isEmpty())
        return std::nullopt;
    std::optional<CrashReportSession> session;
    // With a report text, the attachment is tied to its session and needs the unedited original.
    // Without one, it covers the recent records of any run.
    if (reportText) {
        if (!m_originalReport || *reportText != *m_originalReport || !m_context ||
            !m_context->session)
            return std::nullopt;
        session = m_context->session;
    }
    const QList<CrashDiagnosticRecord> records = m_diagnostics.records(session, m_now());
    std::optional<QString> fullReport;
    if (reportText)
        fullReport = m_context->reportText(records, true, false);
    const std::optional<QString> path = m_diagnostics.exportAttachment(records, session, fullReport);
    if (!path)
        return std::nullopt;
    // Records come newest end first, so the first one dates the attachment.
    return CrashLogAttachment{*path, records.isEmpty() ? m_now() : records.constFirst().end};
}

void CrashReporter::setDiagnosticsUpdated(std::function<void()> updated)
{
    // Records arrive on the worker; their listeners live on the main thread.
    m_diagnostics.setUpdated([updated = std::move(updated)] {
        // Queued on the application object, so the callback runs in that object's thread and not
        // on the worker. If the application is already gone, the update is dropped.
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, updated, Qt::QueuedConnection);
    });
}

std::optional<QString> CrashReporter::exceptionText(const std::optional<CrashReportSession> &session)
{
    std::optional<QString> text;
    const QString path = exceptionLogPath();
    const QFileInfo info(path);
    if (session && !path.isEmpty() && info.exists()) {
        const QDateTime written = info.lastModified();
        // The log counts just when it was last written during the session, limits included; an
        // older one belongs to another run.
        if (written >= session->startedAt && written <= session->endedBefore) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                text = QString::fromUtf8(file.readAll());
        }
    }
    // Deleted whether it was used or not, so one exception cannot turn up in a later report.
    if (!path.isEmpty())
        QFile::remove(path);
    return text;
}

void CrashReporter::dismissLaunchReport()
{
    m_didCrashLastLaunch = false;
    m_context.reset();
    m_originalReport.reset();
    if (const QString path = exceptionLogPath(); !path.isEmpty())
        QFile::remove(path);
    m_breadcrumbs.discardPrevious();
}

// Called from the terminate handler, so failures are ignored. The file holds the name, a blank
// line and one stack entry per line, and exceptionText returns it as it stands.
void CrashReporter::recordUncaughtException(const QString &path, const QString &name,
                                            const QStringList &stack)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Owner only: the stack names no note, but nothing here is for other users.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write((name + u"\n\n" + stack.join(u'\n')).toUtf8());
    file.commit();
}
