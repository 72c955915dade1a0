#pragma once

#include "model/richtext/TextHyperlink.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct FloatingTable;
struct TableCell;
enum class ColumnAlignment;

// Cells, titles and their texts found by the ids the views name them with. A row id of none
// names the header row. The first row or column with an id is the one meant.
namespace TableCellLookup {

// -1 when no row or column has the id.
qsizetype rowIndex(const FloatingTable &table, const QUuid &rowID);
qsizetype columnIndex(const FloatingTable &table, const QUuid &columnID);

// The stored body cell; none for the header, a missing row or column, or a row short of it.
const TableCell *storedCell(const FloatingTable &table, const std::optional<QUuid> &rowID,
                            const QUuid &columnID);
// The column's alignment; leading when it is gone.
ColumnAlignment columnAlignment(const FloatingTable &table, const QUuid &columnID);
// What an editor opens with: the column's title for the header, else the cell's raw text;
// empty for anything missing.
QString editableText(const FloatingTable &table, const std::optional<QUuid> &rowID,
                     const QUuid &columnID);
// What copying one cell puts on the clipboard as text: the column's title for the header, the
// display text (a formula's result, a formatted number) for a body cell; none when missing.
std::optional<QString> copiedText(const FloatingTable &table, const std::optional<QUuid> &rowID,
                                  const QUuid &columnID);

// Whether an open editor holds what the table does not store yet, asked before undo.
// The caption editor's text counts trimmed; no caption is an empty one.
bool captionEditIsPending(const QString &editorText, const std::optional<QString> &caption);
// A header editor whose column is gone holds a pending edit too.
bool headerEditIsPending(const FloatingTable &table, const QUuid &columnID,
                         const QString &editorText);
// A cell editor's text, and the links collected from it (cleaned against the text here),
// against the stored cell; a cell that is gone holds nothing pending.
bool cellEditIsPending(const FloatingTable &table, const QUuid &rowID, const QUuid &columnID,
                       const QString &editorText,
                       const std::optional<QList<TextHyperlink>> &editorLinks);

} // namespace TableCellLookup
