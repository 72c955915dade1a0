#pragma once

#include <QtCore/QUuid>
#include <optional>

struct FloatingTable;
struct TableEdit;
enum class ColumnAlignment;

// Commands on a table's columns and style. Adding, duplicating and deleting columns are the
// record's own edits, followed by TableColumnWidths::rebalance.
namespace TableColumnCommands {

// The column's wrapping flipped, named after the new state: "Wrap Text in Column" or "Disable
// Text Wrap". None when the column is gone.
std::optional<TableEdit> toggleWrap(const FloatingTable &table, const QUuid &columnID);
// "Align Table Column"; none when the column is gone or already so aligned.
std::optional<TableEdit> align(const FloatingTable &table, const QUuid &columnID,
                               ColumnAlignment alignment);
// "Align Table Columns"; none when every column is already so aligned.
std::optional<TableEdit> alignAll(const FloatingTable &table, ColumnAlignment alignment);
// "Change Table Spacing".
TableEdit toggleCompactSpacing(const FloatingTable &table);

} // namespace TableColumnCommands
