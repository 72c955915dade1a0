/*
 * Turns lines of a QTextEdit into bullet or numbered items by writing the marker as ordinary
 * characters and giving the block a hanging indent as wide as that marker. List state is therefore
 * read back from the text each time. The toggle, the Return key and the pass over loaded text
 * share one indent helper, so a marker gets the same indent by each route. Text and block format
 * change inside one edit block, so a single undo takes back both.
 */
#include "objects/code/CodeTextBridgeCoordinator.h"

#include "model/codeblocks/CodeTextLineMetrics.h"
#include "model/richtext/NoteListPrefix.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>
#include <cmath>

namespace {

// Two characters long; the no-break space keeps line wrapping from parting the bullet and the
// first word.
const QString bulletMarker = QString(QChar(NoteListPrefix::bullet)) + QChar(NoteListPrefix::noBreakSpace);

// The existing marker of either kind at the start of a line's content.
qsizetype markerLength(QStringView content)
{
    if (NoteListPrefix::isBulletLine(content))
        return NoteListPrefix::bulletMarkerLength(content);
    if (const auto number = NoteListPrefix::parseNumberMarker(content))
        return number->marker.size();
    return 0;
}

// A marker never shows underline, strikethrough, highlight or a link.
QTextCharFormat strippedMarkerFormat(QTextCharFormat format)
{
    format.clearBackground();
    format.clearProperty(QTextFormat::TextUnderlineColor);
    format.clearProperty(QTextFormat::AnchorHref);
    format.setAnchor(false);
    format.setFontUnderline(false);
    format.setFontStrikeOut(false);
    return format;
}

// A hanging indent as wide as the marker, or no indent at all without one.
QTextBlockFormat listBlockFormat(QTextBlockFormat base, const QString &marker,
                                 const QTextCharFormat &format, const QFont &font)
{
    const QFont markerFont = format.font().resolve(font);
    // Margin and text indent cancel out on the first line, so the marker sits at the edge and
    // wrapped lines start after it. An advance of 13.2 gives 14 and -14; an empty marker gives 0
    // for both, which clears an earlier indent.
    const double indent = marker.isEmpty() ? 0 : std::ceil(QFontMetricsF(markerFont).horizontalAdvance(marker));
    base.setLeftMargin(indent);
    base.setTextIndent(-indent);
    return base;
}

// QTextCursor::charFormat() describes the character before the cursor, so the cursor goes one past
// `position` to read the character at it. There must be a character at `position`.
QTextCharFormat formatAt(QTextDocument *document, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

// Plans one edit per touched line against a snapshot of the text, then applies them. If the lines
// with content all carry the wanted marker, the markers come off; otherwise each such line gets
// one in place of any old marker.
void CodeTextBridgeCoordinator::toggleList(bool numbered)
{
    if (!textView)
        return;
    QTextDocument *document = textView->document();
    // The raw text keeps the bullet's no-break space, which toPlainText() would turn into a plain
    // space, and its indexes match cursor positions.
    const QString text = document->toRawText();
    QTextCursor cursor = textView->textCursor();
    const TextRange selection{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    const TextRange block = CodeTextLineMetrics::lineRange(text, selection);
    const QStringView blockText = QStringView(text).sliced(block.location, block.length);
    auto lines = CodeTextLineMetrics::logicalLines(blockText);
    for (auto &line : lines) {
        line.contentRange.location += block.location;
        line.terminatorRange.location += block.location;
    }
    auto contentOf = [&](const CodeTextLineMetrics::LogicalLine &line) {
        return QStringView(text).sliced(line.contentRange.location, line.contentRange.length);
    };
    const bool anyContent = std::any_of(lines.begin(), lines.end(),
                                        [](const auto &line) { return line.contentRange.length > 0; });
    if (textView->isReadOnly()) {
        refreshActiveFormatting();
        return;
    }
    const QFont font = textView->font();
    // Empty lines have no text to take a format from, so the marker uses the typing format. That
    // format is set again afterwards, or typing would go on in the marker's stripped one.
    if (!anyContent) {
        const QString marker = numbered ? u"1. "_qs : bulletMarker;
        const QTextCharFormat typing = textView->currentCharFormat();
        const QTextBlockFormat style = listBlockFormat(cursor.blockFormat(), marker, typing, font);
        cursor.beginEditBlock();
        cursor.insertText(marker, strippedMarkerFormat(typing));
        cursor.setBlockFormat(style);
        cursor.endEditBlock();
        textView->setTextCursor(cursor);
        textView->setCurrentCharFormat(typing);
        refreshActiveFormatting();
        return;
    }
    // Empty lines don't count against the list: for bullet, empty line, bullet, toggling bullets
    // removes both markers.
    const bool alreadyList = std::all_of(lines.begin(), lines.end(), [&](const auto &line) {
        const QStringView content = contentOf(line);
        return content.isEmpty()
            || (numbered ? NoteListPrefix::parseNumberMarker(content).has_value()
                         : NoteListPrefix::isBulletLine(content));
    });

    struct LineEdit
    {
        qsizetype start;
        qsizetype oldLength;
        QString marker;
        QTextCharFormat format;
    };
    QList<LineEdit> edits;
    int counter = 1;
    for (const auto &line : lines) {
        const QStringView content = contentOf(line);
        QString marker;
        // Numbers start at 1 and pass over empty lines: "a", "", "b" become "1. a", "", "2. b".
        if (!alreadyList && !content.isEmpty())
            marker = numbered ? QString::number(counter++) + u". " : bulletMarker;
        const qsizetype old = markerLength(content);
        const qsizetype restStart = line.contentRange.location + old;
        // The marker takes the look of the first character after the old marker. A line that is
        // only a marker offers that marker's format, and an empty line falls back on the typing
        // format.
        const QTextCharFormat format = restStart < line.contentRange.end()
                                           ? formatAt(document, int(restStart))
                                       : content.isEmpty() ? textView->currentCharFormat()
                                                           : formatAt(document, int(line.contentRange.location));
        edits.append({line.contentRange.location, old, marker, format});
    }
    const bool unchanged = std::all_of(edits.begin(), edits.end(), [&](const LineEdit &e) {
        return QStringView(text).sliced(e.start, e.oldLength) == e.marker;
    });
    if (unchanged) {
        refreshActiveFormatting();
        return;
    }
    const qsizetype caretShift = edits.front().marker.size() - edits.front().oldLength;
    QTextCursor edit(document);
    edit.beginEditBlock();
    // Going backwards keeps the stored positions valid. With "a" at 0 and "b" at 2, a
    // two-character bullet put before "a" first would move "b" to 4 while its edit still said 2.
    for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
        edit.setPosition(int(e->start));
        edit.setPosition(int(e->start + e->oldLength), QTextCursor::KeepAnchor);
        edit.insertText(e->marker, strippedMarkerFormat(e->format));
        // A block's length includes its separator, so 1 means empty; such a block without a marker
        // keeps its block format.
        if (document->findBlock(int(e->start)).length() > 1 || !e->marker.isEmpty())
            edit.setBlockFormat(listBlockFormat(edit.blockFormat(), e->marker, e->format, font));
    }
    edit.endEditBlock();

    qsizetype newLength = block.length;
    for (const LineEdit &e : edits)
        newLength += e.marker.size() - e.oldLength;
    // A selection grows to the whole edited lines, without the last terminator.
    if (selection.length > 0) {
        const QString newBlock = document->toRawText().sliced(block.location, newLength);
        cursor.setPosition(int(block.location));
        cursor.setPosition(int(block.location + std::max<qsizetype>(0, newLength - CodeTextLineMetrics::trailingTerminatorLength(newBlock))),
                           QTextCursor::KeepAnchor);
    } else {
        // The caret moves with its text. If it stood 1 into a two-character marker now removed,
        // the shift of -2 would land before the line, so the clamp holds it at the line start.
        cursor.setPosition(int(std::clamp(selection.location + caretShift, block.location, block.location + newLength)));
    }
    textView->setTextCursor(cursor);
    refreshActiveFormatting();
}

void CodeTextBridgeCoordinator::applyListIndents(QTextDocument *document, const QFont &font,
                                                 const QTextBlockFormat &defaultStyle)
{
    QTextCursor edit(document);
    bool editing = false;
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const QString content = block.text();
        const qsizetype marker = markerLength(content);
        if (marker == 0)
            continue;
        const QTextBlockFormat own = block.blockFormat();
        // A block with no properties of its own starts from the default style; others keep theirs
        // and only have the indent replaced.
        const QTextBlockFormat style =
            listBlockFormat(own.properties().isEmpty() ? defaultStyle : own, content.first(marker),
                            formatAt(document, block.position()), font);
        if (style == own)
            continue;
        if (!editing) {
            edit.beginEditBlock();
            editing = true;
        }
        edit.setPosition(block.position());
        edit.setBlockFormat(style);
    }
    if (editing)
        edit.endEditBlock();
}

// False means nothing was done here and Return is still to be handled. In a read-only view, true
// means the key is used up without an edit.
bool CodeTextBridgeCoordinator::continueListOnReturn()
{
    if (!textView)
        return false;
    QTextCursor cursor = textView->textCursor();
    if (cursor.hasSelection())
        return false;
    const QString text = textView->document()->toRawText();
    const qsizetype caret = std::min<qsizetype>(cursor.position(), text.size());
    const auto line = CodeTextLineMetrics::lineAt(text, caret);
    const QStringView content = QStringView(text).sliced(line.contentRange.location, line.contentRange.length);

    QString next;
    qsizetype existing = 0;
    if (NoteListPrefix::isBulletLine(content)) {
        next = bulletMarker;
        existing = NoteListPrefix::bulletMarkerLength(content);
    } else if (const auto number = NoteListPrefix::parseNumberMarker(content)) {
        // The largest number has no successor; adding 1 would overflow.
        if (number->number == std::numeric_limits<qint64>::max())
            return false;
        next = NoteListPrefix::numberText(number->number + 1, number->digitZeroScalarValue) + u". ";
        existing = number->marker.size();
    } else {
        return false;
    }
    const QTextCharFormat typing = textView->currentCharFormat();
    // Return on an item with no text ends the list: marker and indent go, and no new line is
    // added.
    if (content.size() == existing) {
        if (textView->isReadOnly())
            return true;
        cursor.beginEditBlock();
        cursor.setPosition(int(line.contentRange.location));
        cursor.setPosition(int(line.contentRange.location + existing), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(listBlockFormat(cursor.blockFormat(), {}, typing, textView->font()));
        cursor.endEditBlock();
        textView->setTextCursor(cursor);
        return true;
    }
    // A new item here would split the marker: in "12. abc" it is 4 long, so Return at 2 is not
    // handled.
    if (caret < line.contentRange.location + existing)
        return false;
    if (textView->isReadOnly())
        return true;
    const QTextBlockFormat style = listBlockFormat(cursor.blockFormat(), next, typing, textView->font());
    const QTextCharFormat markerFormat = strippedMarkerFormat(typing);
    cursor.beginEditBlock();
    cursor.insertBlock(style, markerFormat);
    cursor.insertText(next, markerFormat);
    cursor.endEditBlock();
    textView->setTextCursor(cursor);
    // Typing goes on in the format from before Return, minus strikethrough, so the item after a
    // struck-out one starts unstruck.
    QTextCharFormat after = typing;
    after.setFontStrikeOut(false);
    textView->setCurrentCharFormat(after);
    return true;
}
