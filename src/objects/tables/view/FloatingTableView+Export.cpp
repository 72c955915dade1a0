/*
 * Puts the table on the clipboard as tab-separated text or Markdown, or saves it as a CSV file.
 * The three entry points call endEditsInProgress before reading m_record, so whatever that stores
 * is part of the output. exportCSV returns while its panel is still open; writeCSV runs later,
 * when a file is chosen.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "model/note/record/NoteRecord.h"
#include "model/tables/TableExport.h"
#include "model/tables/TableExportFile.h"
#include "store/NoteStore.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

void FloatingTableView::copyTableText()
{
    endEditsInProgress();
    QGuiApplication::clipboard()->setText(TableExport::tabSeparatedText(m_record));
}

void FloatingTableView::copyAsMarkdown()
{
    endEditsInProgress();
    QGuiApplication::clipboard()->setText(
        TableExport::markdownText(m_record, TableExport::MarkdownEscaping::on));
}

void FloatingTableView::exportCSV()
{
    endEditsInProgress();
    // What the table holds now is written, whatever changes while the panel is open.
    const QString csv = TableExport::csvText(m_record);
    auto *panel = new QFileDialog(window(), tr("Export CSV"));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    panel->setNameFilter(tr("CSV files (*.csv)"));
    panel->setDefaultSuffix(QStringLiteral("csv"));
    panel->selectFile(defaultCSVFileName());
    panel->setWindowModality(Qt::WindowModal);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // The lambda holds its own copy of the text. Naming this view as context drops the connection
    // if the view is destroyed first. Cancelling emits no fileSelected, so nothing is written.
    connect(panel, &QFileDialog::fileSelected, this,
            [this, csv](const QString &path) { writeCSV(csv, path); });
    panel->open();
}

// Outside a hosted note the name is built from the table alone, with a null note and an empty
// list. The note pointer refers to a local and is valid just for the call.
QString FloatingTableView::defaultCSVFileName() const
{
    std::optional<NoteRecord> note;
    QList<NoteRecord> notes;
    if (const auto hosted = HostedNote::of(this)) {
        NoteStore &store = hosted->services.store();
        note = store.noteByID(hosted->id);
        notes = store.notes();
    }
    return defaultCsvFileName(m_record, note ? &*note : nullptr, notes);
}

// Success is silent. A failure opens a window-modal alert that does not block the caller and
// deletes itself when closed.
void FloatingTableView::writeCSV(const QString &text, const QString &path)
{
    const std::expected<void, TableExportWriteError> written = writeTableExportFile(path, text);
    if (written)
        return;
    auto *alert = new QMessageBox(QMessageBox::Warning, written.error().title(),
                                  written.error().title(), QMessageBox::Ok, window());
    alert->setInformativeText(written.error().informativeText());
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull())
        alert->setIconPixmap(icon.pixmap(64, 64));
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->open();
}
