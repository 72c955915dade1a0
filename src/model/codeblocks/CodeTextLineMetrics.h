#pragma once

#include "model/values/text/TextRange.h"

#include <QtCore/QList>
#include <QtCore/QStringView>

// Logical lines of code text: LF, CR, CR LF, U+0085, U+2028 and U+2029 each end a line, and a
// final terminator starts no extra line. QTextDocument keeps U+2028 inside a block, so
// everything that numbers or edits code lines goes through here instead.
namespace CodeTextLineMetrics {

struct LogicalLine
{
    TextRange contentRange;
    TextRange terminatorRange; // empty, one unit, or two for CR LF

    qsizetype end() const { return terminatorRange.end(); }
    bool operator==(const LogicalLine &) const = default;
};

bool isLineTerminator(QChar c);
// The terminator length at `position`: 2 for CR LF, 1 for another terminator, else 0.
qsizetype terminatorLengthAt(QStringView text, qsizetype position);
// An empty text is one line whose two ranges are empty at 0.
QList<LogicalLine> logicalLines(QStringView text);
// The line that holds `position` (a position at the very end belongs to the last line).
LogicalLine lineAt(QStringView text, qsizetype position);
// The whole lines, terminators included, that a range touches.
TextRange lineRange(QStringView text, TextRange range);
qsizetype trailingTerminatorLength(QStringView text);
// Number of logical lines, counting the empty line after a final terminator; 1 when empty.
qsizetype lineCount(QStringView text);
// Lines that end before `position`.
qsizetype linesBefore(QStringView text, qsizetype position);

} // namespace CodeTextLineMetrics
