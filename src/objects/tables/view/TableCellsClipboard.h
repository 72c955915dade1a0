#pragma once

#include "model/tables/FloatingTable.h"

#include <QtCore/QByteArray>
#include <QtCore/QLatin1StringView>
#include <optional>

// A table's own copied cells on the clipboard: a JSON list of rows, each a list of cells in the
// table record's cell form (raw text, and format and links when present). Formulas travel as
// formulas; the plain text beside it carries what the cells show.
namespace TableCellsClipboard {

// The exact format name other copies of the program and older copies on the clipboard use.
inline constexpr QLatin1StringView format{"zbr.mirvo.table-cells"};

QByteArray encode(const QList<QList<TableCell>> &rows);
// The rows, when the data is at most 10,000,000 bytes and holds 1 to 200 rows of 1 to 12 cells
// whose texts have at most 1,000 characters; none otherwise.
std::optional<QList<QList<TableCell>>> decode(const QByteArray &data);

} // namespace TableCellsClipboard
