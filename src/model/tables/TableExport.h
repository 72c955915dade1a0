#pragma once

#include <QtCore/QString>

struct FloatingTable;
struct TableCellBounds;

// A table as text for other programs. Every form is built from what the table shows: the
// column titles (whether or not the note shows them), the display text of every body cell
// (formula results, number formats) and the total row when shown. Raw formulas, links,
// formats, the caption and the style stay behind.
namespace TableExport {

// Tab between cells, line feed between rows, none after the last; line breaks and tabs
// inside a cell become one space each (a CR LF pair one space).
QString tabSeparatedText(const FloatingTable &table);
// The same for the body cells of a range, without titles or totals.
QString tabSeparatedText(const FloatingTable &table, const TableCellBounds &range);

// Comma between cells, line feed between rows, none after the last, no byte-order mark. A
// cell holding a comma, a double quote or a line break is quoted with its quotes doubled;
// every other cell is written exactly as shown.
QString csvText(const FloatingTable &table);

enum class MarkdownEscaping {
    // Plain-text copies and archives, where the text is read by people.
    off,
    // Markdown that a reader renders: inline syntax in cells is escaped.
    on,
};
// "| a | b |" lines: titles, the alignment markers (":---", ":---:", "---:"), one line per
// row, then the totals. An empty cell is one space; "|" is escaped and line breaks are
// "<br>".
QString markdownText(const FloatingTable &table, MarkdownEscaping escaping);

} // namespace TableExport
