/*
 * Turns a delimited text file into a table, or into an error with a message for the user.
 * loadTable runs the steps in order: it refuses spreadsheet formats by extension, reads a bounded
 * number of bytes, decodes them, picks a delimiter, splits the rows and hands them to buildTable.
 * The parser keeps only as many rows as a table can use but counts them all, which is how the
 * caller learns that something was cut. Whether the first row is a header is decided by one shared
 * test, so the row count and the built table agree.
 */
#include "model/tables/FloatingTableImporter.h"

#include "model/tables/TableNumberReading.h"
#include "model/values/Identifier.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <unicode/ucnv.h>

namespace {

using namespace FloatingTableImporter;

constexpr TranslationContext translated("FloatingTableImporter");

// A name's extension as a path has it: after the last dot, unless that dot starts the name.
QString pathExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // Testing for more than 0 covers both a missing dot, found at -1, and a leading one: ".csv"
    // has no extension and "a.b.csv" has "csv".
    return dot > 0 ? fileName.sliced(dot + 1) : QString();
}

// Expects the extension in lower case, as the comparisons are exact. The result fills the %1 of
// the binaryFormat message.
std::optional<QString> binaryFormatName(const QString &extension)
{
    if (extension == QLatin1StringView("xlsx") || extension == QLatin1StringView("xls"))
        return QStringLiteral("Excel (.%1)").arg(extension);
    if (extension == QLatin1StringView("numbers"))
        return QStringLiteral("Numbers (.numbers)");
    if (extension == QLatin1StringView("pages"))
        return QStringLiteral("Pages (.pages)");
    return std::nullopt;
}

std::unexpected<ImportError> failure(ImportError::Kind kind, QString format = {})
{
    return std::unexpected(ImportError{kind, std::move(format)});
}

// At most one byte past the limit, however much the file grew since its size was read.
std::optional<QByteArray> readLimited(const QString &path, qint64 expectedSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The one extra byte lets the caller tell a file of exactly the maximum size from a longer one
    // without reading the rest.
    constexpr qint64 limit = maximumFileSize + 1;
    QByteArray bytes;
    bytes.reserve(std::min(expectedSize, maximumFileSize) + 1);
    while (bytes.size() < limit) {
        const QByteArray chunk = file.read(std::min<qint64>(1 << 20, limit - bytes.size()));
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        // An empty chunk without an error is the end of the file. The error is tested first, since
        // a failed read is empty too.
        if (chunk.isEmpty())
            break;
        bytes.append(chunk);
    }
    return bytes;
}

std::optional<QString> decodeStrictly(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error instead of keeping it
    // for a later call.
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    // decode() returns a proxy that converts only when it is turned into a string. Declaring this
    // as `auto` would make hasError() run before any decoding.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeCodePage1252(const QByteArray &bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open("windows-1252", &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // By default ICU writes a substitute for a byte it can't map; with this callback it stops and
    // reports failure.
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // One byte is at most one UTF-16 unit in a single-byte code page.
    QString text(bytes.size(), Qt::Uninitialized);
    // Text that fills the buffer exactly leaves no room for a terminator. ICU reports that as a
    // warning, which U_FAILURE doesn't count as a failure.
    const int32_t length =
        ucnv_toUChars(converter, reinterpret_cast<UChar *>(text.data()), int32_t(text.size()),
                      bytes.constData(), int32_t(bytes.size()), &status);
    // Closed before the status is looked at, so the converter is released on both ways out.
    ucnv_close(converter);
    if (U_FAILURE(status))
        return std::nullopt;
    text.truncate(length);
    return text;
}

Delimiter delimiterFor(const QString &extension, QStringView text)
{
    const QChar tab(u'\t');
    const QList<QChar> candidates{QChar(u';'), QChar(u',')};
    if (extension == QLatin1StringView("csv"))
        return detectDelimiter(text, candidates).value_or(QChar(u','));
    // The extension settles it, even when the first line holds no tab.
    if (extension == QLatin1StringView("tsv"))
        return tab;
    const qsizetype tabs = countDelimiter(text, tab);
    const Delimiter detected = detectDelimiter(text, candidates);
    if (tabs <= 0)
        return detected;
    // A tie goes to the tab: "a⇥b,c" has one of each and splits at the tab, while "a⇥b;c;d" has
    // two semicolons against one tab and splits at those.
    return tabs >= countDelimiter(text, detected.value_or(QChar(u','))) ? Delimiter(tab) : detected;
}

QString cutToLimit(const QString &text)
{
    constexpr qsizetype limit = TableCell::maximumTextLength;
    // size() counts UTF-16 units, so a text of exactly 1000 units is returned unchanged.
    return text.size() > limit ? TextCharacters::leadingGraphemes(text, limit) : text;
}

// A first row with a field that reads as a number is data: read as the table will read it.
bool firstRowIsHeader(const ParsedRows &parsed, bool headerAllowed)
{
    // Text without a delimiter is a plain list of lines, so its first line is kept as data.
    if (!headerAllowed || parsed.rows.isEmpty())
        return false;
    // "Item,Price" gives two titles, whereas "Item,2024" is a row of data because one of its
    // fields is a number.
    return std::ranges::none_of(parsed.rows.front(), [](const QString &field) {
        return readTableNumber(field).has_value();
    });
}

} // namespace

namespace FloatingTableImporter {

QString ImportError::message() const
{
    switch (kind) {
    case Kind::binaryFormat:
        return translated("Mirvo can't open %1 files yet. Open it in the source app, choose "
                          "File → Export → CSV, then import the CSV here.")
            .arg(format);
    case Kind::unreadable:
        return translated("Couldn't read the file. Save it as UTF-8 CSV or TSV and try again.");
    case Kind::empty:
        return translated("The file looks empty: no rows or columns to import.");
    case Kind::tooLarge:
        return translated("That file is too large to import. Export fewer rows and try again.");
    }
    return {};
}

QString limitsMessage()
{
    return translated("The file is bigger than a Mirvo table holds, so the first %1 rows and %2 "
                      "columns were imported.")
        .arg(FloatingTable::maximumRows)
        .arg(FloatingTable::maximumColumns);
}

QStringList nameFilters()
{
    // The spreadsheet formats can be picked although they can't be read: loadTable answers them
    // with the steps for exporting to CSV.
    return {translated("Spreadsheet text (*.csv *.tsv *.txt *.xlsx *.xls *.numbers *.pages)"),
            translated("All files (*)")};
}

std::optional<QString> decodeText(const QByteArray &bytes)
{
    // UTF-8 goes first because its rules reject most text in other encodings, while code page 1252
    // would accept nearly any bytes and garble UTF-8. The lone byte E9 of a 1252 "é" fails here
    // and is decoded further down.
    if (auto text = decodeStrictly(QStringConverter::Utf8, bytes)) {
        if (text->startsWith(QChar(0xFEFF)))
            text->remove(0, 1);
        return text;
    }
    // FF and FE never occur in valid UTF-8, so text that starts with either mark always gets this
    // far. The decoder takes the byte order from the mark.
    if (bytes.size() >= 2 && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")))
        if (auto text = decodeStrictly(QStringConverter::Utf16, bytes))
            return text;
    if (auto text = decodeCodePage1252(bytes))
        return text;
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    return std::nullopt;
}

std::expected<LoadedTable, ImportError> loadTable(const QString &path)
{
    const QFileInfo info(path);
    const QString extension = pathExtension(info.fileName()).toLower();
    // Comes before the file is examined, so a known spreadsheet extension gets its own message
    // whatever the path leads to.
    if (const std::optional<QString> format = binaryFormatName(extension))
        return failure(ImportError::Kind::binaryFormat, *format);
    if (!info.isFile())
        return failure(ImportError::Kind::unreadable);
    if (info.size() > maximumFileSize)
        return failure(ImportError::Kind::tooLarge);

    // Declared outside the block so that the raw bytes are freed at its end, before parsing needs
    // memory of its own.
    std::optional<QString> text;
    {
        const std::optional<QByteArray> bytes = readLimited(path, info.size());
        if (!bytes)
            return failure(ImportError::Kind::unreadable);
        // Checked again on the bytes themselves, as the file may have grown since its size was
        // taken.
        if (bytes->size() > maximumFileSize)
            return failure(ImportError::Kind::tooLarge);
        text = decodeText(*bytes);
    }
    if (!text)
        return failure(ImportError::Kind::unreadable);

    // Has to be found before the text is moved into splitRows.
    const Delimiter delimiter = delimiterFor(extension, *text);
    // A header row and the rows under it are all a table can take.
    const ParsedRows parsed =
        splitRows(std::move(*text), delimiter, FloatingTable::maximumRows + 1);
    if (parsed.rowCount == 0 || parsed.widestRow == 0)
        return failure(ImportError::Kind::empty);

    const bool headerAllowed = delimiter.has_value();
    // Counts all rows, not just the kept ones. With a header, 201 rows are 200 of data and fit;
    // without one, the same 201 are one too many.
    const qsizetype dataRows = parsed.rowCount - (firstRowIsHeader(parsed, headerAllowed) ? 1 : 0);
    return LoadedTable{buildTable(parsed, parsed.widestRow, path, headerAllowed),
                       parsed.widestRow > FloatingTable::maximumColumns ||
                           dataRows > FloatingTable::maximumRows};
}

FloatingTable buildTable(const ParsedRows &parsed, qsizetype columnCount, const QString &path,
                         bool headerAllowed)
{
    const qsizetype width = std::min(columnCount, FloatingTable::maximumColumns);
    const bool hasHeader = firstRowIsHeader(parsed, headerAllowed);

    FloatingTable table;
    table.id = Identifier::make();
    for (qsizetype i = 0; i < width; ++i) {
        // value() gives an empty title where the header row is shorter than the widest row.
        const QString title =
            hasHeader ? parsed.rows.front().value(i) : translated("Column %1").arg(i + 1);
        table.columns.append(FloatingTable::newColumn(cutToLimit(title)));
    }
    const qsizetype first = hasHeader ? 1 : 0;
    // With a header the rows 1 to 200 are taken, without one 0 to 199.
    const qsizetype end = std::min(parsed.rows.size(), first + FloatingTable::maximumRows);
    for (qsizetype r = first; r < end; ++r) {
        TableRow row = FloatingTable::emptyRow(width);
        const QStringList &fields = parsed.rows.at(r);
        // A row shorter than the table keeps its remaining cells empty; fields past the column
        // limit are dropped.
        for (qsizetype c = 0; c < width && c < fields.size(); ++c)
            row.cells[c].rawValue = cutToLimit(fields.at(c));
        table.rows.append(std::move(row));
    }
    // A file with only a header still gives a table with a row to type in.
    if (table.rows.isEmpty())
        table.rows.append(FloatingTable::emptyRow(width));

    const QFileInfo info(path);
    const QString extension = pathExtension(info.fileName());
    // The 1 stands for the dot: "Budget.csv" loses 4 characters and leaves "Budget".
    table.title =
        extension.isEmpty() ? info.fileName() : info.fileName().chopped(extension.size() + 1);
    table.x = FloatingTable::defaultX;
    table.y = FloatingTable::defaultY;
    table.width = 320;
    table.createdAt = table.modifiedAt = Date::now();
    return table;
}

} // namespace FloatingTableImporter
