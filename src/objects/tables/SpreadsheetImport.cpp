#include "objects/tables/SpreadsheetImport.h"

#include "model/tables/FloatingTableImporter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("SpreadsheetImport", text);
}

} // namespace

void SpreadsheetImport::run(QWidget *parent) const
{
    const QPointer<QWidget> owner(parent);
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
    if (loaded->limited)
        showAlert(owner, translated("Imported with limits"), FloatingTableImporter::limitsMessage(),
                  AlertStyle::informational);
}

std::optional<QString> SpreadsheetImport::runOpenPanel(QWidget *parent)
{
    QFileDialog panel(parent, translated("Import Spreadsheet"));
    panel.setFileMode(QFileDialog::ExistingFile);
    panel.setAcceptMode(QFileDialog::AcceptOpen);
    panel.setNameFilters(FloatingTableImporter::nameFilters());
    panel.setToolTip(translated("Choose a CSV or TSV file. To import an Excel (.xlsx) or Pages / "
                                "Numbers file, export it to CSV first."));
    if (panel.exec() != QDialog::Accepted || panel.selectedFiles().isEmpty())
        return std::nullopt;
    return panel.selectedFiles().front();
}

void SpreadsheetImport::runAlert(QWidget *parent, const QString &message,
                                 const QString &informative, AlertStyle style)
{
    QMessageBox alert(style == AlertStyle::warning ? QMessageBox::Warning
                                                   : QMessageBox::Information,
                      message, message, QMessageBox::Ok, parent);
    alert.setInformativeText(informative);
    alert.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    alert.exec();
}
