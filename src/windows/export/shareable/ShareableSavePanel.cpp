/*
 * Builds a file dialog on the heap, opens it and returns at once; the dialog carries the caller's
 * callback in its signal connection and deletes itself when closed.
 */
#include "windows/export/shareable/ShareableSavePanel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFileDialog>

void presentShareableSavePanel(QWidget *parent, const QString &fileName, const QString &message,
                               std::function<void(const QString &path)> chosen)
{
    auto *panel = new QFileDialog(parent, message);
    panel->setObjectName(QStringLiteral("shareableSavePanel"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop, as the other export panels.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setNameFilter(
        QCoreApplication::translate("ShareableExport", "Mirvo shared notes (*.mirvonote)"));
    // Completes a name typed without a suffix: "plan" comes back as "plan.mirvonote".
    panel->setDefaultSuffix(QStringLiteral("mirvonote"));
    panel->selectFile(fileName);
    // Without a parent there is no window to block, so the panel blocks input to the whole
    // application.
    panel->setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(panel, &QFileDialog::fileSelected, panel,
                     [chosen = std::move(chosen)](const QString &path) {
                         if (!path.isEmpty())
                             chosen(path);
                     });
    panel->open();
}
