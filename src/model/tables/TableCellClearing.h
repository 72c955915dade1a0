#pragma once

#include <QtCore/QUuid>
#include <optional>

struct FloatingTable;
struct TableCell;
struct TableCellBounds;
struct TableEdit;

// The "Clear" commands of table cells: the text and format of one cell or of a range taken
// out, each as a TableEdit ready for the view's commit.
namespace TableCellClearing {

// No text and no format (the column's presentation returns); links go with the text, so a
// cell that was empty already keeps whatever links it had.
void clear(TableCell &cell);

// Every cell of the range cleared: "Clear Table Cells", also when they were empty. Cells a
// short row lacks stay missing.
TableEdit cells(const FloatingTable &table, const TableCellBounds &range);
// One cell cleared: "Clear Table Cell". None when it is missing or holds neither text nor a
// format.
std::optional<TableEdit> cell(const FloatingTable &table, const QUuid &rowID,
                              const QUuid &columnID);

} // namespace TableCellClearing
