/*
 * Handles Backspace, Return, indenting, ticking and renumbering for list rows, which are ordinary
 * text lines whose tabs and marker are parsed again whenever they are needed. Key handlers take a
 * ListLineContext of the caret's line and pass it to the helper that edits. That context describes
 * the text before the edit, so the helpers work out later positions themselves. After an edit they
 * put back the caret, the typing format and the hanging indent, as these don't follow from the
 * text change alone. Edits that touch several lines go from the bottom up or read positions
 * afresh, so earlier changes don't spoil later ones.
 */
#include "editor/formatting/ListEditing.h"

#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/RememberedSelection.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/TextLines.h"
#include "model/values/text/TextCharacters.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QFontMetricsF>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <limits>

namespace {

using namespace NoteListPrefix;

constexpr qint64 checkedStrike = UnderlineStyleBits::Single | UnderlineStyleBits::Thick;

// A negative depth gives no tabs instead of an invalid length.
QString indentation(int depth)
{
    return QString(std::max(depth, 0), QLatin1Char('\t'));
}

// Stops at the largest number instead of overflowing; rows past it would repeat that number.
qint64 successor(qint64 number)
{
    return number < std::numeric_limits<qint64>::max() ? number + 1 : number;
}

} // namespace

ListEditing::ListEditing(MirvoTextView &view) : m_view(view) {}

ListEditing &ListEditing::of(const MirvoTextView &view)
{
    return view.listEditing();
}

// Style and colour go on and off together. The colour is the view's own text colour, or the
// palette's when none is set.
void ListEditing::setChecklistStrike(QTextCharFormat &format, bool checked) const
{
    if (checked) {
        TextFormats::set(format, TextAttribute::StrikethroughStyle, checkedStrike);
        const QColor colour = m_view.textColor().isValid() ? m_view.textColor()
                                                           : m_view.palette().color(QPalette::Text);
        TextFormats::set(format, TextAttribute::StrikethroughColor, Rgb::fromQColor(colour));
    } else {
        TextFormats::remove(format, TextAttribute::StrikethroughStyle);
        TextFormats::remove(format, TextAttribute::StrikethroughColor);
    }
}

// Gives none for an empty text, for a line without a marker and for a numbered heading. Callers
// take none as "not a list line" and leave the key or edit alone.
std::optional<ListEditing::ListLineContext> ListEditing::listLineContext(qsizetype index) const
{
    const QString text = m_view.string();
    if (text.isEmpty())
        return std::nullopt;
    const TextRange line = TextLines::lineRange(text, index);
    const auto row = parseRow(TextLines::lineText(text, line));
    if (!row)
        return std::nullopt;
    const qsizetype contentStart = line.location + row->prefixLength();
    // A numbered line set as a heading is a heading, not a list item.
    if (row->kind.type == RowKind::Type::Numbered && contentStart < text.size()) {
        const auto level = TextFormats::integer(
            TextFormats::formatAt(*m_view.document(), contentStart), TextAttribute::HeadingLevel);
        if (level && *level >= 1 && *level <= 3)
            return std::nullopt;
    }
    // The content is trimmed, so an item holding only spaces counts as empty for Return and
    // Backspace.
    return ListLineContext{
        line,           line.location,
        contentStart,   TextCharacters::trimmedWhitespaceAndNewlines(row->content),
        row->kind.type, row->depth};
}

std::optional<TextRange> ListEditing::previousLineRange(qsizetype lineStart) const
{
    if (lineStart <= 0)
        return std::nullopt;
    // The character before a line's start is the break that ends the line above, so its line range
    // is the previous line.
    const TextRange previous = TextLines::lineRange(m_view.string(), lineStart - 1);
    if (previous.location == lineStart)
        return std::nullopt;
    return previous;
}

// An empty text makes this a plain removal. It opens no edit block, so a caller with several
// replacements has to group them itself.
void ListEditing::replaceText(const TextRange &range, const QString &text,
                              const QTextCharFormat &format)
{
    QTextCursor cursor(m_view.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.insertText(text, format);
}

// True means the key has been dealt with, even if only by a beep; false leaves it to ordinary
// deletion. What happens depends on where the caret stands in the row.
bool ListEditing::handleListBackspace()
{
    const TextRange selection = m_view.selectedRange();
    // Text still being composed by an input method belongs to that method, so Backspace is left to
    // it.
    if (selection.length != 0 || !m_view.textCursor().block().layout()->preeditAreaText().isEmpty())
        return false;
    const auto context = listLineContext(selection.location);
    if (!context)
        return false;
    const qsizetype caret = selection.location;
    // In front of the tabs or marker, the whole row joins the line above. The first line has none
    // above it, so the key is used up with a beep.
    if (caret == context->lineStart) {
        const auto previous = previousLineRange(context->lineStart);
        if (!previous) {
            QApplication::beep();
            return true;
        }
        joinListLineWithPrevious(*context, *previous);
        return true;
    }
    // Anywhere from behind the first tab to the start of the content, an indented row moves out
    // one level. In "\t• x" the content starts at 3, so the carets 1, 2 and 3 do this.
    if (caret <= context->contentStart && context->depth > 0) {
        shiftListDepth(-1);
        return true;
    }
    // At depth 0 only the caret right before the content counts: an empty item goes as a line, a
    // filled one loses just its marker. Inside the marker the method returns false.
    if (caret == context->contentStart && context->depth == 0) {
        if (context->content.isEmpty())
            removeListLine(*context);
        else
            removeListPrefix(*context);
        return true;
    }
    return false;
}

// With a selection, or a caret in front of the content, Return is left to ordinary typing.
// Otherwise the row either continues on a new line or, when empty, steps out.
bool ListEditing::handleListReturn()
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length != 0)
        return false;
    const auto context = listLineContext(selection.location);
    if (!context || selection.location < context->contentStart)
        return false;
    if (context->content.isEmpty()) {
        // Return on an empty item steps out: one level, or out of the list.
        if (context->depth > 0)
            shiftListDepth(-1);
        else
            removeListPrefix(*context);
        return true;
    }
    const QString text = m_view.string();
    // The context exists, so the line has a marker and the row can be used without a check. The
    // context doesn't carry the number and its digits, which is why the line is parsed again.
    const auto row = parseRow(TextLines::lineText(text, context->lineRange));
    QString marker;
    switch (row->kind.type) {
    case RowKind::Type::Checklist:
        // The next item starts unticked, even after a ticked one.
        marker = QString(QChar(uncheckedCircle)) + QChar(noBreakSpace);
        break;
    case RowKind::Type::Bullet:
        marker = QString(QChar(bullet)) + QChar(noBreakSpace);
        break;
    case RowKind::Type::Numbered:
        // Counts on in the digits the row already uses, so "3. " is followed by "4. " in the same
        // script. A row without a readable number counts as 0 and is followed by 1.
        marker = numberText(successor(row->number.value_or(0)),
                            row->digitZeroScalarValue.value_or(U'0')) +
                 QStringLiteral(". ");
        break;
    }
    const QString continuation = QLatin1Char('\n') + indentation(context->depth) + marker;
    // The check covers the line break, tabs and marker together; a refusal beeps and still uses up
    // the key, so no bare line break gets in.
    if (!m_view.shouldChangeText(selection, continuation.size())) {
        QApplication::beep();
        return true;
    }
    QTextCharFormat format = m_view.typingAttributes().format();
    // The typing format at the end of a ticked item is struck, and the new marker and text must
    // not be.
    if (row->kind.isChecklist())
        setChecklistStrike(format, false);
    QTextCursor cursor = m_view.textCursor();
    cursor.beginEditBlock();
    cursor.insertText(continuation, format);
    cursor.endEditBlock();
    // The insertion was made on a copy of the view's cursor, so the moved copy has to be handed
    // back to put the caret behind the new marker.
    m_view.setTextCursor(cursor);
    applyListParagraphStyle(cursor.position());
    m_view.typingAttributes().setSanitized(format);
    m_view.scrollGuard().scrollRangeToVisible(m_view.selectedRange());
    return true;
}

void ListEditing::removeListPrefix(const ListLineContext &context)
{
    // Removes the tabs as well as the marker, so the line returns to the left edge with its
    // content kept.
    replaceText(TextRange{context.lineStart, context.contentStart - context.lineStart}, QString(),
                TextFormats::formatAt(*m_view.document(), context.lineStart));
    m_view.setSelectedRangeQuietly(TextRange{std::min(context.lineStart, m_view.textLength()), 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(m_view.selectedRange());
    // Parsed again without its marker, the line normally has no row left and its hanging indent
    // goes to 0.
    applyListParagraphStyle(context.lineStart);
    // The sync comes first and the strike is cleared after it; the other way round, the sync could
    // bring the strike back from the text.
    m_view.typingAttributes().syncAtCaret();
    clearChecklistStrikeTyping(context);
    m_view.notifyMutationObserver();
}

// Takes out the item and one line break, then closes the gap in the numbers below.
void ListEditing::removeListLine(const ListLineContext &context)
{
    // In "a\n• " the item starts at 2 and the text ends at 4. The range becomes 1 to 4, which
    // leaves "a" and no empty line behind it.
    TextRange range = context.lineRange;
    // The last line has no line break of its own: the one before it goes with it.
    if (context.lineStart != 0 && range.end() == m_view.textLength() &&
        !m_view.string().endsWith(u'\n')) {
        range.location -= 1;
        range.length += 1;
    }
    // Saved before the removal, while the typing format is still that of the removed item.
    m_view.typingAttributes().preEdit = m_view.typingAttributes().format();
    QTextCursor cursor(m_view.document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    // Before the caret is placed: the view's cursor would move with an insertion at it.
    renumberFollowingList(range.location, context.depth);
    m_view.setSelectedRangeQuietly(TextRange{std::min(range.location, m_view.textLength()), 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(m_view.selectedRange());
    m_view.typingAttributes().syncAtCaret();
    clearChecklistStrikeTyping(context);
    // A document keeps one paragraph even when its text is gone; without this it would keep the
    // removed item's indent.
    if (m_view.textLength() == 0)
        applyListParagraphStyle(0);
    m_view.notifyMutationObserver();
}

// Puts the row's content behind the previous line's content and lets the previous line decide the
// look. A bullet or checklist row stays an item; a plain or numbered line takes the content in as
// body text.
void ListEditing::joinListLineWithPrevious(const ListLineContext &context,
                                           const TextRange &previous)
{
    const QString text = m_view.string();
    const auto previousRow = parseRow(TextLines::lineText(text, previous));
    const qsizetype previousBreak = previous.end() - 1; // its "\n"
    const qsizetype previousContentStart =
        previous.location + (previousRow ? previousRow->prefixLength() : 0);
    const qsizetype previousContentLength =
        std::max<qsizetype>(previousBreak - previousContentStart, 0);
    // A numbered previous line is not treated as an item: its marker is left as written, and only
    // the strike of ticked content is undone.
    const bool intoItem = previousRow && previousRow->kind.type != RowKind::Type::Numbered;
    const auto currentRow = parseRow(TextLines::lineText(text, context.lineRange));
    const bool currentChecked =
        currentRow && currentRow->kind.isChecklist() && currentRow->kind.checked;
    // The last line has no break to leave out. A context exists only for a line with a marker, so
    // there is at least one character to look at.
    const qsizetype lineEnd =
        context.lineRange.end() - (text.at(context.lineRange.end() - 1) == u'\n' ? 1 : 0);
    const qsizetype currentContentLength = std::max<qsizetype>(lineEnd - context.contentStart, 0);

    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    // The current content moves up behind the previous line's content.
    cursor.setPosition(int(previousBreak));
    // Takes the break, tabs and marker in one go. In "• a\n• b" that is 3 to 6, which leaves "•
    // ab" with the join at 3.
    cursor.setPosition(int(context.contentStart), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    qsizetype joinPoint = previousBreak;
    if (intoItem) {
        // One item: the previous item's marker, written the editor's way.
        QString prefix = indentation(previousRow->depth);
        if (previousRow->kind.isChecklist())
            prefix += QChar(previousRow->kind.checked ? checkedCircle : uncheckedCircle);
        else
            prefix += QChar(bullet);
        prefix += QChar(noBreakSpace);
        // Read before the old prefix is replaced, so that the new marker looks like the old one.
        const QTextCharFormat markerFormat =
            TextFormats::formatAt(*m_view.document(), previous.location);
        cursor.setPosition(int(previous.location));
        cursor.setPosition(int(previous.location + previousRow->prefixLength()),
                           QTextCursor::KeepAnchor);
        cursor.insertText(prefix, markerFormat);
        const qsizetype contentStart = previous.location + prefix.size();
        // The rewritten prefix can differ in length from the old one, so the join is worked out
        // again from the new content start.
        joinPoint = contentStart + previousContentLength;
        const bool checked = previousRow->kind.isChecklist() && previousRow->kind.checked;
        // Both parts take the previous item's state: ticked content joined to an open item loses
        // its strike, and open content joined to a ticked item gains it.
        m_view.restyleRuns(
            cursor, TextRange{contentStart, previousContentLength + currentContentLength},
            [this, checked](QTextCharFormat &format) { setChecklistStrike(format, checked); });
    } else if (currentChecked && currentContentLength > 0) {
        m_view.restyleRuns(cursor, TextRange{joinPoint, currentContentLength},
                           [this](QTextCharFormat &format) { setChecklistStrike(format, false); });
    }
    cursor.endEditBlock();
    // Joined into a plain or numbered line, the line is body text: no hanging indent.
    if (intoItem)
        applyListParagraphStyle(previous.location);
    else
        setLineHangingIndent(previous.location, 0);
    // Starts at the joined line so that the rows after it close up: with 1, 2 and 3, joining the
    // second to the first turns 3 into 2.
    renumberFollowingList(previous.location, context.depth);
    m_view.setSelectedRangeQuietly(TextRange{std::min(joinPoint, m_view.textLength()), 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(m_view.selectedRange());
    m_view.typingAttributes().syncAtCaret();
    clearChecklistStrikeTyping(context);
    m_view.notifyMutationObserver();
}

// Goes by the type recorded before the edit, because the line may have lost its marker by now. The
// format saved before the edit is cleaned as well, so the strike doesn't live on there.
void ListEditing::clearChecklistStrikeTyping(const ListLineContext &context)
{
    if (context.prefixType != RowKind::Type::Checklist)
        return;
    QTextCharFormat typing = m_view.typingAttributes().format();
    setChecklistStrike(typing, false);
    m_view.typingAttributes().setSanitized(typing);
    if (m_view.typingAttributes().preEdit)
        setChecklistStrike(*m_view.typingAttributes().preEdit, false);
}

// Gives the start of the line whose circle is at the point, in the form toggleChecklistLine takes,
// or none for a point elsewhere.
std::optional<qsizetype> ListEditing::checklistMarkerHit(const QPointF &point) const
{
    // The pointer asks on every move: the test reads one paragraph, never the whole text.
    const qsizetype length = m_view.textLength();
    if (length == 0)
        return std::nullopt;
    // The character nearest the point.
    const QPointF documentPoint =
        point + QPointF(m_view.horizontalScrollBar()->value(), m_view.verticalScrollBar()->value());
    const int position = m_view.document()->documentLayout()->hitTest(documentPoint, Qt::FuzzyHit);
    if (position < 0)
        return std::nullopt;
    // The cast is needed because a cursor can't be made from a const document; this one is only
    // moved and measured, and edits nothing.
    QTextCursor cursor(const_cast<QTextDocument *>(m_view.document()));
    cursor.setPosition(position);
    const QRect caret = m_view.cursorRect(cursor);
    // The hit is a place between two characters. A point left of that place is over the character
    // before it, so the index steps back by one, but not out of the paragraph.
    qsizetype index = position;
    if (point.x() < caret.x() && index > 0 && !cursor.atBlockStart())
        index -= 1;
    // A hit at the very end of the text lies behind the last character and is moved onto it.
    index = std::min(index, length - 1);
    // A paragraph is one line of the text.
    const QTextBlock line = m_view.document()->findBlock(int(index));
    const QString lineText = line.text();
    const auto row = parseRow(lineText);
    if (lineText.size() < 2 || !row || !row->kind.isChecklist())
        return std::nullopt;
    const qsizetype marker = line.position() + row->depth;
    // The circle and the space behind it both count, which gives a wider target. In a row with one
    // tab these are the characters 1 and 2 of the line.
    if (index == marker || index == marker + 1)
        return line.position();
    return std::nullopt;
}

// Swaps the circle and sets or clears the strike of the content in one edit block, so one undo
// takes back both. A start outside the text or on another kind of line does nothing.
void ListEditing::toggleChecklistLine(qsizetype lineStart)
{
    const QString text = m_view.string();
    if (lineStart < 0 || lineStart >= text.size())
        return;
    const TextRange line = TextLines::lineRange(text, lineStart);
    const QStringView lineText = TextLines::lineText(text, line);
    const auto row = parseRow(lineText);
    if (lineText.size() < 2 || !row || !row->kind.isChecklist())
        return;
    const bool checking = !row->kind.checked;
    const qsizetype marker = line.location + row->depth;
    const qsizetype contentStart = line.location + row->prefixLength();
    const qsizetype contentEnd = line.location + lineText.size();
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    cursor.setPosition(int(marker));
    cursor.setPosition(int(marker + 1), QTextCursor::KeepAnchor);
    // One character replaces one, so the content positions worked out above still hold for the
    // restyling below.
    cursor.insertText(QString(QChar(checking ? checkedCircle : uncheckedCircle)),
                      TextFormats::formatAt(*m_view.document(), marker));
    if (contentEnd > contentStart) {
        m_view.restyleRuns(
            cursor, TextRange{contentStart, contentEnd - contentStart},
            [this, checking](QTextCharFormat &format) { setChecklistStrike(format, checking); });
    }
    cursor.endEditBlock();
    m_view.notifyMutationObserver();
    // The caret goes to the end of the ticked line, wherever the selection was before.
    m_view.setSelectedRangeQuietly(TextRange{contentEnd, 0});
    m_view.rememberedSelection().forget();
    m_view.typingAttributes().releaseKeywordException(m_view.selectedRange());
}

// Rewrites only the part of each line that changed, so the rest keeps its formats. Both texts need
// the same number of lines, because lines are paired by position; otherwise nothing happens.
void ListEditing::mergeLinesPreservingAttributes(const QString &newText)
{
    const QString current = m_view.string();
    if (newText == current)
        return;
    const QList<QStringView> oldLines = QStringView(current).split(QLatin1Char('\n'));
    const QList<QStringView> newLines = QStringView(newText).split(QLatin1Char('\n'));
    if (oldLines.size() != newLines.size())
        return;
    QList<qsizetype> starts;
    qsizetype start = 0;
    for (const QStringView line : oldLines) {
        starts.append(start);
        // The extra 1 is the line break, which the split has taken out. Lines of 3 and 5
        // characters start at 0 and 4.
        start += line.size() + 1;
    }
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    // From the last line up, so earlier starts stay where they are.
    for (qsizetype i = oldLines.size() - 1; i >= 0; --i) {
        const QStringView oldLine = oldLines.at(i);
        const QStringView newLine = newLines.at(i);
        // A line with an inline object is skipped even when it differs, since plain text can't
        // carry the object over.
        if (oldLine == newLine || oldLine.contains(QChar::ObjectReplacementCharacter))
            continue;
        qsizetype tail = 0;
        // Counts the equal characters at the end of both lines. From "1. milk" to "2. milk" that
        // is 6, so only the first character is replaced and "milk" keeps its formats.
        while (tail < oldLine.size() && tail < newLine.size() &&
               oldLine.at(oldLine.size() - 1 - tail) == newLine.at(newLine.size() - 1 - tail))
            ++tail;
        const qsizetype oldHead = oldLine.size() - tail;
        const qsizetype lineStart = starts.at(i);
        // New characters look like the old start of the line. An empty last line has no character
        // to copy from and uses the typing format.
        const QTextCharFormat format = lineStart < current.size()
                                           ? TextFormats::formatAt(*m_view.document(), lineStart)
                                           : m_view.typingAttributes().format();
        cursor.setPosition(int(lineStart));
        cursor.setPosition(int(lineStart + oldHead), QTextCursor::KeepAnchor);
        cursor.insertText(newLine.first(newLine.size() - tail).toString(), format);
    }
    cursor.endEditBlock();
}

// A positive step adds that many tabs to each row the selection touches, a negative one takes tabs
// away. A caret counts as a selection of its own line.
void ListEditing::shiftListDepth(int step)
{
    const QString text = m_view.string();
    const TextRange selection = m_view.selectedRange();
    QList<qsizetype> lineStarts;
    for (qsizetype position = selection.location;;) {
        const TextRange line = TextLines::lineRange(text, position);
        // Put in front, so the list runs from the bottom up and each edit leaves the starts still
        // to come where they are.
        lineStarts.prepend(line.location);
        if (line.end() >= selection.end() || line.length == 0)
            break;
        position = line.end();
    }
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (const qsizetype lineStart : lineStarts) {
        const TextRange line = TextLines::lineRange(text, lineStart);
        // Lines without a marker between the rows are not indented.
        if (!parseRow(TextLines::lineText(text, line)))
            continue;
        cursor.setPosition(int(lineStart));
        if (step > 0) {
            cursor.insertText(indentation(step),
                              TextFormats::formatAt(*m_view.document(), lineStart));
        } else {
            const qsizetype tabs = leadingIndent(TextLines::lineText(text, line)).size();
            // Takes no more tabs than there are: one tab with a step of -3 loses just that tab,
            // and a row at depth 0 stays as it is.
            cursor.setPosition(int(lineStart + std::min<qsizetype>(tabs, -step)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        }
    }
    cursor.endEditBlock();
    for (const qsizetype lineStart : lineStarts)
        applyListParagraphStyle(lineStart);
    m_view.notifyMutationObserver();
}

// Works out the indent from the line as it stands now, so it has to run after the text edit. A
// line that isn't a row gets 0, which also clears an indent left from an earlier marker.
void ListEditing::applyListParagraphStyle(qsizetype index)
{
    const QString text = m_view.string();
    const TextRange line = TextLines::lineRange(text, index);
    const auto row = parseRow(TextLines::lineText(text, line));
    double hanging = 0;
    if (row) {
        // List lines hang: wrapped lines start under the item's text.
        const QFont font = TextFormats::font(
            TextFormats::formatAt(*m_view.document(), std::min(line.location, text.size() - 1)),
            m_view.baseFont(), m_view.baseFontSize());
        const QFontMetricsF metrics(font, &PointPaintDevice::shared());
        // Bullet rows are measured with the standard marker whatever their own looks like; other
        // rows use their own, so "10. " hangs further than "9. ".
        const QString marker = row->kind.type == RowKind::Type::Bullet
                                   ? QString(QChar(bullet)) + QChar(noBreakSpace)
                                   : row->marker;
        // A row at depth 2 whose marker is 14 wide hangs by twice listTabWidth plus 14.
        hanging = row->depth * listTabWidth + metrics.horizontalAdvance(marker);
    }
    setLineHangingIndent(line.location, hanging);
}

// The margin moves the whole paragraph right and the negative indent pulls its first line back by
// the same amount. With 20, the first line starts at 0 and wrapped lines at 20.
void ListEditing::setLineHangingIndent(qsizetype index, double hanging)
{
    QTextBlock block = m_view.document()->findBlock(int(index));
    if (!block.isValid())
        return;
    QTextBlockFormat format = block.blockFormat();
    // An unchanged indent is not written again, so running this over a whole note changes only the
    // paragraphs that need it.
    if (format.leftMargin() == hanging && format.textIndent() == -hanging)
        return;
    format.setLeftMargin(hanging);
    format.setTextIndent(-hanging);
    QTextCursor cursor(block);
    const MirvoTextView::ProgrammaticChange change(m_view);
    cursor.setBlockFormat(format);
}

// Brings the looks of the whole text in line with its markers: first the indents, then the strike
// on the content of ticked rows. Strikes are only added here; open rows are left as they are.
void ListEditing::refreshListLineStyles()
{
    const QString text = m_view.string();
    QList<TextRange> checked;
    // The test allows a start equal to the size so that an empty text passes once and its
    // paragraph is reset.
    for (qsizetype start = 0; start <= text.size();) {
        const TextRange line = TextLines::lineRange(text, start);
        applyListParagraphStyle(line.location);
        const QStringView lineText = TextLines::lineText(text, line);
        const auto row = parseRow(lineText);
        // A ticked row without content has nothing to strike and is left out.
        if (row && row->kind.isChecklist() && row->kind.checked &&
            lineText.size() > row->prefixLength())
            checked.append(TextRange{line.location + row->prefixLength(),
                                     lineText.size() - row->prefixLength()});
        if (line.length == 0 || line.end() >= text.size())
            break;
        start = line.end();
    }
    if (checked.isEmpty())
        return;
    const MirvoTextView::ProgrammaticChange change(m_view);
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    // Restyling changes formats and no lengths, so the ranges gathered above stay right
    // throughout.
    for (const TextRange &content : checked)
        m_view.restyleRuns(cursor, content,
                           [this](QTextCharFormat &format) { setChecklistStrike(format, true); });
    cursor.endEditBlock();
}

// Measures the indents of list rows again and nothing else: lines without a marker and strikes are
// not touched.
void ListEditing::refreshListLineMetrics()
{
    for (QTextBlock block = m_view.document()->begin(); block.isValid(); block = block.next()) {
        if (parseRow(block.text()))
            applyListParagraphStyle(block.position());
    }
}

// Puts the numbers right from the given position on, within one run of rows at the same depth. The
// position may be the end of the text; outside the text nothing happens.
void ListEditing::renumberFollowingList(qsizetype index, int depth)
{
    if (index < 0 || index > m_view.textLength())
        return;
    const auto numberedRow = [this](const QTextBlock &block) -> std::optional<Row> {
        auto row = parseRow(block.text());
        if (!row || row->kind.type != RowKind::Type::Numbered || !listLineContext(block.position()))
            return std::nullopt; // a numbered line set as a heading is no list line
        return row;
    };
    // The first numbered line at the depth or shallower, past deeper list lines.
    QTextBlock first = m_view.document()->findBlock(int(index));
    for (bool starting = true; first.isValid(); first = first.next(), starting = false) {
        const auto row = parseRow(first.text());
        // Deeper rows belong to an item above them, so they don't end the search for the next
        // numbered one.
        if (row && row->depth > depth)
            continue;
        if (numberedRow(first))
            break;
        // The line at the index itself may be the one a join or removal left behind.
        if (!starting)
            return;
    }
    if (!first.isValid())
        return;
    const auto firstRow = numberedRow(first);
    // The row found may be shallower than the depth asked for, as when the removed item was the
    // last of a nested list; its own depth then counts.
    const int listDepth = firstRow->depth;
    // Its numbers follow the numbered sibling above it; a list of its own keeps its first number.
    qint64 next = firstRow->number.value_or(1);
    // Only the nearest line above that isn't deeper decides. If it is a numbered row of the same
    // depth with number 4, this run starts at 5; any other line leaves the first number as it is.
    for (QTextBlock above = first.previous(); above.isValid(); above = above.previous()) {
        const auto row = parseRow(above.text());
        if (row && row->depth > listDepth)
            continue;
        if (const auto sibling = numberedRow(above); sibling && sibling->depth == listDepth)
            next = successor(sibling->number.value_or(0));
        break;
    }
    QTextCursor cursor(m_view.document());
    cursor.beginEditBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        const auto row = parseRow(block.text());
        if (row && row->depth > listDepth)
            continue;
        const auto numbered = numberedRow(block);
        // A plain line, another kind of row or a shallower one ends the run, so a separate list
        // further down keeps its numbers.
        if (!numbered || numbered->depth != listDepth)
            break;
        // The number changes; the marker's own space stays.
        const QString marker = numberText(next, numbered->digitZeroScalarValue.value_or(U'0')) +
                               numbered->marker.last(2);
        // Rows that are already right are not rewritten, so they add nothing to the undo step.
        if (marker != numbered->marker) {
            // Read from the block each time, because a change such as "9. " to "10. " makes the
            // text longer and moves the rows below.
            const qsizetype markerStart = block.position() + numbered->depth;
            replaceText(TextRange{markerStart, numbered->marker.size()}, marker,
                        TextFormats::formatAt(*m_view.document(), markerStart));
        }
        next = successor(next);
    }
    cursor.endEditBlock();
}
