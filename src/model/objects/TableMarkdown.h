#pragma once

#include <QtCore/QString>

struct FloatingTable;

// A table as the text of a Markdown table: "| a | b |" lines, the column titles first (whether
// or not the note shows them), then the alignment markers and one line per row. Empty cells
// are one space, "|" is escaped and line breaks become "<br>"; nothing else is escaped, for
// plain-text copies. Cells go out as typed until formulas are evaluated.
namespace TableMarkdown {

QString text(const FloatingTable &table);

} // namespace TableMarkdown
