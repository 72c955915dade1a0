/*
 * Exports the data folder to an archive the user chooses a place for. Open editors are flushed
 * first, then the folder is copied to a temporary place, and a worker thread packs that copy while
 * the program stays usable. The result comes back through a future watcher to finishDataExport,
 * which reveals the file or raises an alert. One flag keeps a second export from starting
 * meanwhile.
 */
#include "windows/manager/NoteWindowManager.h"

#include "store/NoteStore.h"
#include "store/archive/DataArchive.h"
#include "store/archive/DataFolderSwap.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFutureWatcher>
#include <QtCore/QUuid>

namespace {

// Only the path is made here, not the folder; the random UUID keeps exports from sharing one.
QString newTemporaryFolder(const QString &prefix)
{
    return QDir::temp().filePath(prefix +
                                 QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

} // namespace

void NoteWindowManager::exportNoteData()
{
    if (m_isExportingData) {
        if (m_shell.beep)
            m_shell.beep();
        return;
    }
    // Editing is not ended, so the user can go on typing. A failed flush stops the export, which
    // would otherwise lack the latest edits.
    if (!flushAllEditors(false)) {
        presentSaveFailure();
        return;
    }
    const QString stamp = DataArchive::dateStamp(QDate::currentDate());
    const std::optional<QString> destination =
        m_shell.chooseExportDestination
            ? m_shell.chooseExportDestination(DataArchive::proposedFileName(stamp))
            : std::nullopt;
    // No chooser, a cancelled one and an empty path all end the export quietly, before the flag is
    // set or anything is copied.
    if (!destination || destination->isEmpty())
        return;

    // The snapshot keeps edits made while the archive is written out of it; without one the
    // live folder is packed.
    const QString liveFolder = m_store.paths().dataFolder;
    const QFileInfo liveInfo(liveFolder);
    const QString cloneRoot = newTemporaryFolder(QStringLiteral("MirvoExportClone-"));
    // The copy keeps the live folder's own name: a folder called Notes becomes Notes inside the
    // clone root.
    QString source = QDir(cloneRoot).filePath(liveInfo.fileName());
    if (!DataFolderSwap::copyFilesAndFolders(liveFolder, source)) {
        // A copy that failed halfway is removed, so it cannot be packed as if complete.
        QDir(cloneRoot).removeRecursively();
        source = liveFolder;
    }
    DataArchive::WriteRequest request{
        source,
        *destination,
        DataArchive::readmeText(
            liveInfo.fileName(),
            DataArchive::abbreviatedLocation(liveInfo.absolutePath(), QDir::homePath()), stamp),
        {}};

    // Set only after the last early return, since finishDataExport is what clears it.
    m_isExportingData = true;
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before the future is set, so even a very quick export is reported.
    connect(watcher, &QFutureWatcher<QString>::finished, this,
            [this, watcher, destination = *destination] {
                watcher->deleteLater();
                finishDataExport(watcher->result(), destination);
            });
    // The worker owns its request and path and uses no member of the manager. It removes only the
    // clone root, not the live folder, even when that was the source.
    watcher->setFuture(QtConcurrent::run([request = std::move(request), cloneRoot] {
        const auto written = DataArchive::write(request);
        QDir(cloneRoot).removeRecursively();
        // An empty string stands for success; finishDataExport tests for exactly that.
        return written ? QString() : written.error();
    }));
}

void NoteWindowManager::finishDataExport(const QString &failure, const QString &destination)
{
    m_isExportingData = false;
    if (failure.isEmpty()) {
        if (m_shell.revealFile)
            m_shell.revealFile(destination);
    } else {
        if (m_shell.beep)
            m_shell.beep();
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Export Failed");
        alert.informativeText = tr("Mirvo couldn't write the export. ") + failure;
        Q_EMIT alertRequested(alert);
    }
    Q_EMIT dataExportFinished(failure);
}

void NoteWindowManager::presentSaveFailure()
{
    AlertRequest alert;
    alert.style = AlertRequest::Style::Critical;
    alert.message = tr("Mirvo couldn't save your notes");
    alert.informativeText = tr("Try again in a bit.");
    Q_EMIT alertRequested(alert);
}
