/*
 * Replaces text in the code editor by whole lines or as a whole, then puts the selection back
 * where the user expects it. The line commands share one path: selectedLines widens the selection
 * to full lines, a function of CodeEditorTextTransform computes the new block, and replaceRange
 * writes it as one undo step. Since replaceRange works with its own cursor, the selection is set
 * explicitly afterwards, with positions counted in the new text.
 */
#include "objects/code/CodeTextBridgeCoordinator.h"

#include "model/codeblocks/CodeEditorTextTransform.h"
#include "model/codeblocks/CodeTextLineMetrics.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

namespace T = CodeEditorTextTransform;

namespace {

qsizetype leadingWhitespace(QStringView line)
{
    qsizetype n = 0;
    while (n < line.size() && (line[n] == u' ' || line[n] == u'\t'))
        ++n;
    return n;
}

// Where the text after a comment marker starts on a line, or none when it has no marker.
std::optional<qsizetype> commentColumn(QStringView line, QStringView marker)
{
    const qsizetype lead = leadingWhitespace(line);
    if (!line.sliced(lead).startsWith(marker))
        return std::nullopt;
    const qsizetype after = lead + marker.size();
    // One space after the marker belongs to it: in "  // x" the marker ends at 4 and the text
    // starts at 5, while "//x" gives 2.
    return after < line.size() && line[after] == u' ' ? after + 1 : after;
}

// The result is a view into the block passed in, so that text has to outlive it.
QStringView firstLine(QStringView block)
{
    const auto line = CodeTextLineMetrics::logicalLines(block).front();
    return block.sliced(line.contentRange.location, line.contentRange.length);
}

// The edit block makes the deletion and the insertion a single undo step.
void replaceRange(QTextEdit *view, qsizetype start, qsizetype length, const QString &text)
{
    QTextCursor cursor(view->document());
    cursor.beginEditBlock();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
}

void select(QTextEdit *view, qsizetype start, qsizetype length)
{
    QTextCursor cursor = view->textCursor();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
}

// The whole lines a command works on: those the selection touches.
struct LineBlock
{
    QString text;
    TextRange selection;
    TextRange block;

    QStringView blockText() const { return QStringView(text).sliced(block.location, block.length); }
};

LineBlock selectedLines(const QTextEdit *view)
{
    LineBlock lines{view->document()->toRawText(), {}, {}};
    const QTextCursor cursor = view->textCursor();
    // Stored as start and length, both in document positions; the block below uses the same
    // coordinates.
    lines.selection = {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    lines.block = CodeTextLineMetrics::lineRange(lines.text, lines.selection);
    return lines;
}

// A non-empty selection covers the changed block without its final line break.
void selectBlock(QTextEdit *view, qsizetype start, const QString &newBlock)
{
    select(view, start,
           std::max<qsizetype>(0, newBlock.size() - CodeTextLineMetrics::trailingTerminatorLength(newBlock)));
}

} // namespace

void CodeTextBridgeCoordinator::replaceAllText(const QString &text, qsizetype selectionStart,
                                               qsizetype selectionLength)
{
    if (!textView || textView->isReadOnly())
        return;
    const QString old = textView->document()->toRawText();
    // Paragraph separators are the document's line feeds.
    auto asLineFeeds = [](QString s) { return s.replace(QChar(0x2029), u'\n'); };
    // Equal text returns before the selection or the undo history is touched.
    if (asLineFeeds(text) == asLineFeeds(old))
        return;
    replaceRange(textView, 0, old.size(), text);
    // The requested selection may not fit the new text, so it is cut to it: with 10 characters, a
    // start of 8 and a length of 5 become 8 and 2.
    const qsizetype length = textView->document()->characterCount() - 1;
    const qsizetype location = std::clamp<qsizetype>(selectionStart, 0, length);
    select(textView, location, std::clamp<qsizetype>(selectionLength, 0, length - location));
}

// False means the command does not apply, because there is no view or the language has no line
// comment marker. Once it applies the result is true, even if the text stays as it was.
bool CodeTextBridgeCoordinator::toggleLineComment()
{
    if (!textView)
        return false;
    const auto marker = T::lineCommentPrefix(codeLanguage);
    if (!marker)
        return false;
    const LineBlock lines = selectedLines(textView);
    const TextRange &selection = lines.selection;
    const TextRange &block = lines.block;
    const QStringView oldBlock = lines.blockText();
    const QString newBlock = T::toggleLineComments(oldBlock, *marker);
    if (newBlock == oldBlock || textView->isReadOnly())
        return true;

    // These views point into lines.text and newBlock, not into the document, so they stay valid
    // after the replacement.
    const QStringView oldFirst = firstLine(oldBlock);
    const QStringView newFirst = firstLine(newBlock);
    replaceRange(textView, block.location, block.length, newBlock);
    if (selection.length > 0) {
        selectBlock(textView, block.location, newBlock);
        return true;
    }
    // Keeps the caret beside the same character. If "  foo" becomes "  // foo", a caret after the
    // "f" at offset 3 moves by 5 - 2 to 6. A caret within the leading whitespace keeps its offset.
    qsizetype offset = selection.location - block.location;
    if (offset > leadingWhitespace(oldFirst)) {
        offset += commentColumn(newFirst, *marker).value_or(leadingWhitespace(newFirst))
                - commentColumn(oldFirst, *marker).value_or(leadingWhitespace(oldFirst));
    }
    // Removing a marker can push the offset below zero: at 1 in "// foo", which becomes "foo", it
    // would be 1 + 0 - 3 = -2, and is held at 0.
    select(textView, block.location + std::clamp<qsizetype>(offset, 0, newBlock.size()), 0);
    return true;
}

bool CodeTextBridgeCoordinator::shiftIndentation(bool increase)
{
    if (!textView)
        return false;
    const LineBlock lines = selectedLines(textView);
    const TextRange &selection = lines.selection;
    const TextRange &block = lines.block;
    const QStringView oldBlock = lines.blockText();
    // shiftLines gets the selection relative to the block and returns it the same way, so
    // block.location is taken off here and added again below.
    const T::Edit edit = T::shiftLines(oldBlock, codeTabSize,
                                       increase ? T::Shift::Indent : T::Shift::Outdent,
                                       {std::max<qsizetype>(0, selection.location - block.location),
                                        selection.length});
    if (edit.text == oldBlock || textView->isReadOnly())
        return true;
    replaceRange(textView, block.location, block.length, edit.text);
    // A bare caret takes the position computed by shiftLines; a selection grows to the shifted
    // lines, which lets the command be repeated on them.
    if (selection.length > 0)
        selectBlock(textView, block.location, edit.text);
    else
        select(textView, block.location + edit.selection.location, 0);
    return true;
}
