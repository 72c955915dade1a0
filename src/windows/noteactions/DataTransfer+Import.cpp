/*
 * Replaces the live data folder with a backup and relaunches. Until the second flush everything
 * can still be abandoned: the user confirms and picks a folder, the folder is checked, and the
 * editors are saved. After that the store is cut off from index, sync and saving, the note windows
 * are torn down, and a pool thread swaps the folders. finishDataImport ends in a relaunch either
 * way, at once on success and through an alert's button on failure.
 */
#include "windows/noteactions/DataTransfer.h"

#include "model/preferences/AppPreferences.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/archive/BackupFolderValidation.h"
#include "store/archive/DataFolderSwap.h"
#include "store/cloud/LocalStoreReplacement.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDateTime>
#include <QtCore/QFutureWatcher>

void DataTransfer::importNoteData()
{
    if (m_isImportingData) {
        if (m_shell.files.beep)
            m_shell.files.beep();
        return;
    }
    QString confirmation =
        tr("This will replace ALL of your current notes and settings with the contents of a "
           "backup.\n\nYour current data will be backed up first, then Mirvo will restart to "
           "finish importing.\n\nBefore continuing, unzip the backup in your file manager and "
           "use the \u201CMirvo\u201D folder inside it.");
    if (m_store.preferences().cloudSyncEnabled)
        confirmation +=
            u"\n\n" + tr("Sync is on, so any newer changes on your sync server will be merged "
                         "back into the imported notes. To keep the backup exactly as it "
                         "was, turn off sync first.");
    // A missing confirmation handler counts as a refusal, so the data can't be replaced without
    // the user having agreed.
    if (!m_shell.files.confirmImport || !m_shell.files.confirmImport(confirmation))
        return;
    const std::optional<QString> picked =
        m_shell.files.chooseImportFolder ? m_shell.files.chooseImportFolder() : std::nullopt;
    if (!picked || picked->isEmpty())
        return;

    // The same limits go to the folder lookup, the diagnosis and the swap, so all three judge the
    // backup by one measure.
    const BackupImport::Limits limits;
    const std::optional<QString> backup = BackupImport::resolveDataFolder(*picked, limits);
    if (!backup) {
        if (m_shell.files.beep)
            m_shell.files.beep();
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Not a Mirvo Backup");
        alert.informativeText = BackupImport::verdictText(BackupImport::diagnose(*picked, limits));
        alert.anchor = m_windows.alertAnchor();
        m_windows.postAlert(alert);
        return;
    }
    // This flush runs while the import can still be called off: if it fails, the store keeps
    // saving and the windows stay open.
    if (!m_windows.room<NoteFlush>().flushAllEditors(false)) {
        presentSaveFailure();
        return;
    }

    // From here on the process only restarts; nothing of it may write the data folder again.
    m_isImportingData = true;
    // The order matters: index, sync and saves are stopped before the editors are flushed again
    // and the windows closed, so that neither step starts a write into a folder about to be
    // swapped.
    m_store.withdrawFromIndexAndSync();
    m_store.suspendSaves();
    m_windows.room<NoteFlush>().flushAllEditors(false);
    for (const QUuid &id : m_windows.openWindowIDs())
        m_windows.tearDownNoteWindow(id);

    // Paths and time stamp are gathered here on the main thread; the worker gets the request by
    // value and touches neither the store nor this object.
    DataFolderSwap::Request request{
        m_store.paths().dataFolder, *backup,
        DataFolderSwap::timeStamp(m_scheduler.clock().now().toQDateTime().toLocalTime()), limits};
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishDataImport(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([request = std::move(request)] {
        const auto replaced = DataFolderSwap::replace(request);
        return replaced ? QString() : replaced.error();
    }));
}

void DataTransfer::finishDataImport(const QString &failure)
{
    // On success m_isImportingData stays true, so a further import request only beeps until the
    // relaunch.
    if (failure.isEmpty()) {
        // Sync must treat the imported store as new, not push it over the cloud's copy.
        LocalStoreReplacement::markPending(m_defaults);
        if (m_shell.files.relaunch)
            m_shell.files.relaunch(ShellFiles::RelaunchPath::SkippingQuit);
        return;
    }
    // The flag is cleared, but saves are still suspended and the note windows are gone, so the
    // session can't simply carry on. That is why the alert's one button restarts.
    m_isImportingData = false;
    if (m_shell.files.beep)
        m_shell.files.beep();
    AlertRequest alert;
    alert.style = AlertRequest::Style::Critical;
    alert.message = tr("Import Failed");
    alert.informativeText =
        tr("Mirvo couldn't import that backup, so your data was left unchanged. ") + failure +
        u"\n\n" + tr("Mirvo will restart.");
    alert.buttons = {tr("Restart")};
    // The handler is copied into the closure, so the restart doesn't depend on this object when
    // the alert is answered.
    alert.finished = [relaunch = m_shell.files.relaunch](int) {
        if (relaunch)
            relaunch(ShellFiles::RelaunchPath::SkippingQuit);
    };
    m_windows.postAlert(alert);
}
