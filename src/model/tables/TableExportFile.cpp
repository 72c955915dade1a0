/*
 * Writes exported text to a chosen path and proposes a CSV name for it. The write goes through
 * QSaveFile, so the target stays as it was until commit succeeds, and each failing step returns
 * the file's bare name with the system's reason. The proposed name comes from the first title that
 * is not blank, then passes through sanitizedFileName before the extension is added.
 */
#include "model/tables/TableExportFile.h"

#include "model/note/record/NoteRecord.h"
#include "model/tables/FloatingTable.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace {

constexpr TranslationContext exportFileText("FloatingTableView");

QString csvNameStem(const FloatingTable &table, const NoteRecord *note,
                    const QList<NoteRecord> &notes)
{
    // A title of only whitespace trims to empty and counts as none, so the search goes on to the
    // note.
    if (table.title) {
        if (QString title = TextCharacters::trimmedWhitespaceAndNewlines(*table.title);
            !title.isEmpty())
            return title;
    }
    if (!note)
        return {};
    if (QString title = TextCharacters::trimmedWhitespaceAndNewlines(note->title);
        !title.isEmpty())
        return title;
    return note->numberedDisplayTitle(notes);
}

} // namespace

QString TableExportWriteError::title() const
{
    return exportFileText("Export Failed");
}

QString TableExportWriteError::informativeText() const
{
    return exportFileText("Couldn't save “%1”").arg(fileName);
}

std::expected<void, TableExportWriteError> writeTableExportFile(const QString &path,
                                                                const QString &text)
{
    const auto failure = [&path](const QString &reason) {
        return std::unexpected(TableExportWriteError{QFileInfo(path).fileName(), reason});
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        // cancelWriting sets an error text of its own, so the real reason is read first.
        const QString reason = file.errorString();
        file.cancelWriting();
        return failure(reason);
    }
    // Only this replaces the target; leaving without it discards the temporary file.
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

QString defaultCsvFileName(const FloatingTable &table, const NoteRecord *note,
                           const QList<NoteRecord> &notes)
{
    return sanitizedFileName(csvNameStem(table, note, notes)) + QStringLiteral(".csv");
}
