#pragma once

#include <QtGui/QColor>
#include <QtGui/QTextCharFormat>
#include <functional>
#include <optional>

class QTextDocument;

// Walks the character-format runs of a document range, for the block editor's commands.
namespace CodeTextRuns {

// Calls `visit` for each run (cut to the range) until it returns false.
void forEachRun(QTextDocument *document, int start, int end,
                const std::function<bool(const QTextCharFormat &, int runStart, int runEnd)> &visit);

struct HighlightState
{
    bool present = false;
    QColor color; // the one highlight of the whole range, else invalid
};
// Colours that match the same preset count as one highlight.
HighlightState highlightOver(QTextDocument *document, int start, int end);
HighlightState highlightOf(const QTextCharFormat &format);
// A background brush that is a colour.
std::optional<QColor> backgroundColor(const QTextCharFormat &format);

} // namespace CodeTextRuns
