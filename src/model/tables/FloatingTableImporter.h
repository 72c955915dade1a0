#pragma once

#include "model/tables/FloatingTable.h"

#include <QtCore/QStringList>
#include <expected>
#include <limits>

// Reading a comma-, semicolon- or tab-separated text file into a new table. Everything here
// is synchronous and without a user interface; the open panel and the alerts belong to the
// caller.
namespace FloatingTableImporter {

constexpr qint64 maximumFileSize = 10'000'000;

struct ImportError
{
    enum class Kind { binaryFormat, unreadable, empty, tooLarge };
    Kind kind = Kind::unreadable;
    // The display name of a binary format ("Excel (.xlsx)").
    QString format;

    // The localised informative text of the error alert.
    QString message() const;
};

// The informative text of the alert that follows a cut-off import.
QString limitsMessage();

// A parsed text as far as a table needs it: the first rows in full, and the size of the
// whole, so the parse of a large file keeps no more than a table can show.
struct ParsedRows
{
    QList<QStringList> rows;
    // Every row of the text, the kept ones included.
    qsizetype rowCount = 0;
    // The most fields of any row.
    qsizetype widestRow = 0;
};

// Tab, ';' or ','; none: every line is one field.
using Delimiter = std::optional<QChar>;

struct LoadedTable
{
    FloatingTable table;
    // The file held more columns or rows than the table takes.
    bool limited = false;
};

// The open panel's filters: the text kinds, then the binary kinds whose reading explains
// how to export them.
QStringList nameFilters();

std::expected<LoadedTable, ImportError> loadTable(const QString &path);

// UTF-8 (without a byte order mark), UTF-16 with one, code page 1252, ASCII; none when no
// encoding accepts the bytes.
std::optional<QString> decodeText(const QByteArray &bytes);
// The delimiters outside quotes from the start of the text to the end of its first line with
// content.
qsizetype countDelimiter(QStringView text, QChar delimiter);
// Whether every comma of that first line sits between two digits (and there is one).
bool usesDecimalCommas(QStringView text);
// The candidate seen most on the first line with content, earlier ones winning ties; ';'
// wins when the line's commas are decimal commas.
Delimiter detectDelimiter(QStringView text, const QList<QChar> &candidates);
// Line ends made LF, then the rows; a tab or no delimiter drops trailing blank rows.
ParsedRows splitRows(QString text, Delimiter delimiter,
                     qsizetype keptRows = std::numeric_limits<qsizetype>::max());
// Quoted fields may hold delimiters, line feeds and doubled quotes; nothing is trimmed.
ParsedRows parseDelimited(QStringView text, QChar delimiter,
                          qsizetype keptRows = std::numeric_limits<qsizetype>::max());
// At most 12 columns and 200 rows; the first row is the header unless a field of it reads
// as a number or no header is allowed.
FloatingTable buildTable(const ParsedRows &parsed, qsizetype columnCount, const QString &path,
                         bool headerAllowed);

} // namespace FloatingTableImporter
