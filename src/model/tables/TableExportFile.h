#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <expected>

struct FloatingTable;
struct NoteRecord;

// Why an exported table could not be written, in the words its alert shows. The system's own
// reason is kept for the log, never shown.
struct TableExportWriteError
{
    // The chosen file's name, without its folder.
    QString fileName;
    QString reason;

    QString title() const;           // "Export Failed"
    QString informativeText() const; // "Couldn't save “f.csv”"
};

// Writes the text as UTF-8 without a byte-order mark, atomically: the file holds the old
// content or all of the new, never part of it.
std::expected<void, TableExportWriteError> writeTableExportFile(const QString &path,
                                                                const QString &text);

// The name the save panel proposes: the table's title, else the title of its note (`note`,
// none outside a note window) as the note list shows it among `notes`, made safe as a file
// name, with ".csv".
QString defaultCsvFileName(const FloatingTable &table, const NoteRecord *note,
                           const QList<NoteRecord> &notes);
