/*
 * Takes an export from the save dialog to its result: run gets a destination, exportTo queues the
 * work on a pool, and finish reports the outcome on the application object's thread. The job works
 * on copies of the paths, so it reads no member from the worker thread. It holds the command only
 * through a QPointer, which is tested after the return to that thread.
 */
#include "app/crash/SaveDiagnosticsCommand.h"

#include "app/crash/DiagnosticsArchive.h"
#include "platform/desktop/AlertRequest.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QStandardPaths>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QFileDialog>

SaveDiagnosticsCommand::SaveDiagnosticsCommand(QString stateFolder, QString stagingRoot,
                                               std::function<void(const QString &)> reveal,
                                               QObject *parent)
    : QObject(parent), m_stateFolder(std::move(stateFolder)),
      m_stagingRoot(std::move(stagingRoot)), m_reveal(std::move(reveal))
{
    // A single thread makes further exports wait their turn.
    m_queue.setMaxThreadCount(1);
}

SaveDiagnosticsCommand::~SaveDiagnosticsCommand()
{
    // Blocks until running and queued exports are done. Results still waiting for the event loop
    // then find the QPointer null and are dropped.
    m_queue.waitForDone();
}

QString SaveDiagnosticsCommand::startFolder()
{
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void SaveDiagnosticsCommand::run()
{
    const QString suggested =
        startFolder() + u'/' + DiagnosticsArchive::suggestedFileName(QDateTime::currentDateTime());
    const QString destination = QFileDialog::getSaveFileName(
        nullptr, tr("Save Diagnostics"), suggested, tr("Zip archives (*.zip)"));
    // A cancelled dialog returns an empty path, and nothing is started.
    if (!destination.isEmpty())
        exportTo(destination);
}

void SaveDiagnosticsCommand::exportTo(const QString &destination)
{
    QPointer<SaveDiagnosticsCommand> self(this);
    m_queue.start([self, state = m_stateFolder, staging = m_stagingRoot, destination] {
        const std::expected<void, QString> written =
            DiagnosticsArchive::write(state, staging, destination);
        // From here on an empty text stands for success; finish tells the outcomes apart by it.
        const QString error = written ? QString() : written.error();
        // The application object is the context because this command may be gone by now; the
        // queued call runs in that object's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, destination, error] {
                if (self)
                    self->finish(destination, error);
            },
            Qt::QueuedConnection);
    });
}

void SaveDiagnosticsCommand::finish(const QString &destination, const QString &error)
{
    if (error.isEmpty()) {
        // The callback may be unset, and calling an empty std::function would throw.
        if (m_reveal)
            m_reveal(destination);
    } else {
        AlertRequest alert;
        alert.style = AlertRequest::Style::Warning;
        alert.message = tr("Couldn't save diagnostics");
        alert.informativeText = error;
        alert.buttons = {tr("OK")};
        Q_EMIT alertRequested(alert);
    }
    // Emitted for both outcomes, after the file was revealed or the alert requested.
    Q_EMIT finished(destination, error);
}
