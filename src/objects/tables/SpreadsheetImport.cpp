/*
 * Imports a delimited text file as a table: asks for a path, loads it, hands the table to the
 * insert callback and reports failures or limits in an alert. The choosing and inserting steps are
 * replaceable callbacks, and run stops at the first step that yields nothing. The panel and alert
 * functions block until the user answers.
 */
#include "objects/tables/SpreadsheetImport.h"

#include "model/tables/FloatingTableImporter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SpreadsheetImport", text);
}

} // namespace

void SpreadsheetImport::run(QWidget *parent) const
{
    // The panel runs its own event loop, in which the parent can be destroyed; the guarded pointer
    // then becomes null, and later alerts get no parent instead of a dangling one.
    const QPointer<QWidget> owner(parent);
    // Without a chooser the import ends silently, just as when the user cancels.
    const std::optional<QString> path = chooseFile ? chooseFile(parent) : std::nullopt;
    if (!path || path->isEmpty())
        return;
    const auto loaded = FloatingTableImporter::loadTable(*path);
    const QString failed = translated("Couldn't import");
    if (!loaded) {
        showAlert(owner, failed, loaded.error().message(), AlertStyle::warning);
        return;
    }
    // A note that closed while the panel was open takes nothing, and nothing is cut.
    if (!insertTable || !insertTable(loaded->table)) {
        showAlert(
            owner, failed,
            translated("Couldn't read the file: %1").arg(translated("The note is no longer open.")),
            AlertStyle::warning);
        return;
    }
    // Shown only after the insertion succeeded, so the shortened table is already in the note.
    if (loaded->limited)
        showAlert(owner, translated("Imported with limits"), FloatingTableImporter::limitsMessage(),
                  AlertStyle::informational);
}

std::unique_ptr<QFileDialog> SpreadsheetImport::makeOpenPanel(QWidget *parent)
{
    auto panel = std::make_unique<QFileDialog>(parent, translated("Import Spreadsheet"));
    // The desktop's own panel has no room for the message below.
    panel->setOption(QFileDialog::DontUseNativeDialog);
    panel->setFileMode(QFileDialog::ExistingFile);
    panel->setAcceptMode(QFileDialog::AcceptOpen);
    panel->setNameFilters(FloatingTableImporter::nameFilters());
    auto *message = new QLabel(translated("Choose a CSV or TSV file. To import an Excel (.xlsx) "
                                          "or Pages / Numbers file, export it to CSV first."),
                               panel.get());
    message->setObjectName(QStringLiteral("importMessage"));
    message->setWordWrap(true);
    // Adds a row below the dialog's own, spanning all its columns. The cast guards against a
    // layout that is not a grid, to which these calls do not apply.
    if (auto *grid = qobject_cast<QGridLayout *>(panel->layout()))
        grid->addWidget(message, grid->rowCount(), 0, 1, grid->columnCount());
    return panel;
}

std::optional<QString> SpreadsheetImport::runOpenPanel(QWidget *parent)
{
    const std::unique_ptr<QFileDialog> panel = makeOpenPanel(parent);
    // An accepted panel with no file counts as cancelled, which also keeps front() from reading an
    // empty list.
    if (panel->exec() != QDialog::Accepted || panel->selectedFiles().isEmpty())
        return std::nullopt;
    return panel->selectedFiles().front();
}

void SpreadsheetImport::runAlert(QWidget *parent, const QString &message,
                                 const QString &informative, AlertStyle style)
{
    QMessageBox alert(style == AlertStyle::warning ? QMessageBox::Warning
                                                   : QMessageBox::Information,
                      message, message, QMessageBox::Ok, parent);
    alert.setInformativeText(informative);
    // Window modality needs a parent window to block; without one the alert blocks the whole
    // application.
    alert.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    alert.exec();
}
