/*
 * Turns rows of table cells into compact JSON bytes and back. Both directions use the JSON form of
 * a single cell, but only decoding checks what it handles. It tests byte size, then JSON syntax,
 * then cell form, then table limits, and a failure at any stage gives no rows at all rather than a
 * part of them.
 */
#include "objects/tables/view/TableCellsClipboard.h"

#include "model/values/text/TextCharacters.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace {

constexpr qsizetype largestCellData = 10'000'000;

// Each row is checked by itself, so rows of different lengths pass. Text length counts graphemes,
// so an emoji of several UTF-16 units counts as one.
bool withinLimits(const QList<QList<TableCell>> &rows)
{
    if (rows.isEmpty() || rows.size() > FloatingTable::maximumRows)
        return false;
    return std::all_of(rows.cbegin(), rows.cend(), [](const QList<TableCell> &row) {
        return !row.isEmpty() && row.size() <= FloatingTable::maximumColumns &&
               std::all_of(row.cbegin(), row.cend(), [](const TableCell &cell) {
                   return TextCharacters::graphemeCount(cell.rawValue) <=
                          TableCell::maximumTextLength;
               });
    });
}

} // namespace

namespace TableCellsClipboard {

QByteArray encode(const QList<QList<TableCell>> &rows)
{
    QJsonArray array;
    for (const QList<TableCell> &row : rows) {
        QJsonArray cells;
        for (const TableCell &cell : row)
            cells.append(Json<TableCell>::write(cell));
        array.append(cells);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<QList<QList<TableCell>>> decode(const QByteArray &data)
{
    // Tested before parsing, so oversized data never costs a parse.
    if (data.size() > largestCellData)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const auto rows = Json<QList<QList<TableCell>>>::read(document.array());
    if (!rows || !withinLimits(*rows))
        return std::nullopt;
    return *rows;
}

} // namespace TableCellsClipboard
