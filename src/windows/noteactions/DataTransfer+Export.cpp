/*
 * Packs the data folder into an archive in three stages: checks and questions on the main thread,
 * the write on a pool thread, and the outcome back on the main thread. exportNoteData flushes the
 * editors, asks for a destination and hands the worker a complete request; finishDataExport then
 * reveals the archive or posts an alert. Along this path an empty string stands for success and
 * any other text for the failure.
 */
#include "windows/noteactions/DataTransfer.h"

#include "platform/desktop/AlertRequest.h"
#include "platform/process/PrivateTemporaryRoot.h"
#include "store/NoteStore.h"
#include "store/archive/DataArchive.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>

DataTransfer::DataTransfer(const NoteWindowRoomContext &context)
    : m_windows(context.windows), m_store(context.store), m_scheduler(context.scheduler),
      m_defaults(context.defaults), m_shell(context.shell)
{}

void DataTransfer::exportNoteData()
{
    if (m_isExportingData) {
        if (m_shell.files.beep)
            m_shell.files.beep();
        return;
    }
    // The archive is made from files on disk, so text that is still only in an editor has to be
    // flushed first or it would be missing from the export.
    if (!m_windows.room<NoteFlush>().flushAllEditors(false)) {
        presentSaveFailure();
        return;
    }
    const QString stamp = DataArchive::dateStamp(QDate::currentDate());
    const std::optional<QString> destination =
        m_shell.files.chooseExportDestination
            ? m_shell.files.chooseExportDestination(DataArchive::proposedFileName(stamp))
            : std::nullopt;
    // A missing chooser, a cancelled choice and an empty path all end here without a message. The
    // busy flag is not set yet, so there is nothing to undo.
    if (!destination || destination->isEmpty())
        return;

    const QString liveFolder = m_store.paths().dataFolder;
    const QFileInfo liveInfo(liveFolder);
    DataArchive::WriteRequest request{
        liveFolder,
        *destination,
        DataArchive::readmeText(
            liveInfo.fileName(),
            DataArchive::abbreviatedLocation(liveInfo.absolutePath(), QDir::homePath()), stamp),
        {}};

    // Set after the last early return, because only finishDataExport clears it.
    m_isExportingData = true;
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so that a job that ends quickly can't finish unnoticed.
    connect(watcher, &QFutureWatcher<QString>::finished, this,
            [this, watcher, destination = *destination] {
                watcher->deleteLater();
                finishDataExport(watcher->result(), destination);
            });
    // Copying the data folder may take a while: it runs with the packing, off the main thread.
    watcher->setFuture(QtConcurrent::run(
        [request = std::move(request), stagingRoot = PrivateTemporaryRoot::forLargeFiles()] {
            const auto written = DataArchive::writeFromSnapshot(request, stagingRoot);
            return written ? QString() : written.error();
        }));
}

void DataTransfer::finishDataExport(const QString &failure, const QString &destination)
{
    // Cleared before dataExportFinished is emitted, so a slot of that signal already sees the
    // export as over.
    m_isExportingData = false;
    if (failure.isEmpty()) {
        if (m_shell.files.revealFile)
            m_shell.files.revealFile(destination);
    } else {
        if (m_shell.files.beep)
            m_shell.files.beep();
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Export Failed");
        alert.informativeText = tr("Mirvo couldn't write the export. ") + failure;
        m_windows.postAlert(alert);
    }
    Q_EMIT dataExportFinished(failure);
}

void DataTransfer::presentSaveFailure()
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Critical;
    alert.message = tr("Mirvo couldn't save your notes");
    alert.informativeText = tr("Try again in a bit.");
    m_windows.postAlert(alert);
}
