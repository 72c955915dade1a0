/*
 * Turns selected lines into list rows or back into plain lines, and inserts a new row at a given
 * place. Both commands work out their edits from one copy of the text, check that the change is
 * allowed, and then write it in a single edit block inside a CommandChange scope. The undo name,
 * the change notice, the selection and the paragraph indents come after that block, because the
 * indents are measured from the new text.
 */
#include "editor/formatting/ListEditing.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/textview/ListPrefixType.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/MirvoTextViewScopes.h"
#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/layout/TextLines.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QApplication>

namespace {

using namespace NoteListPrefix;

// One line's marker change: the marker after the line's tabs is replaced.
struct ListMarkerEdit
{
    qsizetype location = 0; // after the tabs
    qsizetype oldLength = 0;
    QString marker;
};

// A row's marker counts as content here, so a row with an empty body is not a blank line.
bool listLineHoldsContent(QStringView line)
{
    return std::any_of(line.cbegin(), line.cend(),
                       [](QChar c) { return !TextCharacters::isWhitespaceOrNewline(c.unicode()); });
}

// Gives whole lines from the one at the range's start. A range that ends just behind a line break
// leaves the next line out: in "a\nb", the range 0 to 2 touches only the first line.
QList<TextRange> listLinesTouching(const QString &text, const TextRange &range)
{
    QList<TextRange> lines;
    for (qsizetype position = range.location;;) {
        const TextRange line = TextLines::lineRange(text, position);
        lines.append(line);
        // The test for length 0 ends the walk on an empty last line, where the position could not
        // move on.
        if (line.end() >= range.end() || line.end() >= text.size() || line.length == 0)
            break;
        position = line.end();
    }
    return lines;
}

} // namespace

// The number matters for numbered rows only; the other types ignore it.
QString ListEditing::listMarker(ListPrefixType type, qint64 number)
{
    switch (type) {
    case ListPrefixType::Checklist:
        return QString(QChar(uncheckedCircle)) + QChar(noBreakSpace);
    case ListPrefixType::Bullet:
        return QString(QChar(bullet)) + QChar(noBreakSpace);
    case ListPrefixType::Numbered:
        return numberText(number) + QStringLiteral(". ");
    }
    return {};
}

// No type means the markers are removed. The caret alone is not enough: without a selection
// nothing happens.
void ListEditing::convertSelectedLinesToList(std::optional<ListPrefixType> type)
{
    const TextRange selection = m_view.selectedRange();
    if (selection.length == 0)
        return;
    const QString text = m_view.string();
    const QList<TextRange> lines = listLinesTouching(text, selection);
    QList<ListMarkerEdit> edits;
    qsizetype growth = 0;
    qint64 number = 1;
    for (const TextRange &line : lines) {
        const QStringView lineText = TextLines::lineText(text, line);
        // Blank lines between rows stay blank, unless the line is all there is.
        if (lines.size() > 1 && !listLineHoldsContent(lineText))
            continue;
        const auto row = parseRow(lineText);
        // The tabs before the marker are left alone, so a row keeps its depth when its type
        // changes.
        const qsizetype depth = leadingIndent(lineText).size();
        // The number moves on only for lines that get this far. With "a", a blank line and "b",
        // the rows become 1 and 2.
        ListMarkerEdit edit{line.location + depth, row ? row->marker.size() : 0,
                            type ? listMarker(*type, number++) : QString()};
        // A plain line that is to lose its marker has nothing to change.
        if (edit.oldLength == 0 && edit.marker.isEmpty())
            continue;
        // The total of all length changes, negative when markers shrink. Two plain lines made into
        // bullets give 2 + 2 = 4.
        growth += edit.marker.size() - edit.oldLength;
        edits.append(edit);
    }
    if (edits.isEmpty())
        return;
    // Only growth is held to the limit, so markers can still be removed from a text that is
    // already full. The check comes before the first edit, so a refusal leaves the text whole.
    if (growth > 0 && m_view.textLength() + growth > m_view.characterLimit) {
        QApplication::beep();
        return;
    }
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        // From the last line up, so earlier locations stay where they are.
        for (auto edit = edits.crbegin(); edit != edits.crend(); ++edit) {
            // An empty last line has no character to copy a format from, so the typing format
            // stands in.
            QTextCharFormat format = edit->location < text.size()
                                         ? TextFormats::formatAt(*m_view.document(), edit->location)
                                         : m_view.typingAttributes().format();
            // A marker that replaces a struck one must not inherit the strike.
            TextFormats::remove(format, TextAttribute::StrikethroughStyle);
            TextFormats::remove(format, TextAttribute::StrikethroughColor);
            cursor.setPosition(int(edit->location));
            cursor.setPosition(int(edit->location + edit->oldLength), QTextCursor::KeepAnchor);
            cursor.insertText(edit->marker, format);
        }
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        type ? MirvoTextView::tr("Make List")
                                             : MirvoTextView::tr("Remove List"));
    m_view.didChangeText();
    const qsizetype first = lines.first().location;
    const qsizetype last =
        TextLines::lineRange(m_view.string(), lines.last().location + growth).end();
    for (const TextRange &line : listLinesTouching(m_view.string(), TextRange{first, last - first}))
        applyListParagraphStyle(line.location);
    // The selection now starts at the first line's start, and its end moves with the growth.
    // "a\nb" fully selected and made into bullets goes from length 3 to 3 + 4 = 7. The floor of 0
    // guards against a negative length.
    m_view.setSelectedRangeQuietly(
        TextRange{first, std::max<qsizetype>(0, selection.end() + growth - first)});
    m_view.notifyMutationObserver();
}

void ListEditing::insertListLine(const QString &marker, const TextRange &range)
{
    const QString text = m_view.string();
    if (range.location < 0 || range.location > text.size())
        return;
    const TextRange line = TextLines::lineRange(text, range.location);
    const QStringView lineText = TextLines::lineText(text, line);
    // An empty line takes the marker itself; any other line, even one of spaces, keeps its text
    // and gets the row below it. For "Milk" at 0 the insertion is at 4 and begins with a line
    // break.
    const bool ownLine = !lineText.isEmpty();
    const qsizetype at = ownLine ? line.location + lineText.size() : line.location;
    const QString inserted = ownLine ? QLatin1Char('\n') + marker : marker;
    // Asked with the full length, line break included, before anything is touched; a refusal only
    // beeps.
    if (!m_view.shouldChangeText(TextRange{at, 0}, inserted.size())) {
        QApplication::beep();
        return;
    }
    // The marker and the text typed after it share this format, so an underline or strike from the
    // line above doesn't run on into the new row.
    QTextCharFormat format = m_view.typingAttributes().format();
    TextFormats::remove(format, TextAttribute::UnderlineStyle);
    TextFormats::remove(format, TextAttribute::UnderlineColor);
    TextFormats::remove(format, TextAttribute::StrikethroughStyle);
    TextFormats::remove(format, TextAttribute::StrikethroughColor);
    {
        const MirvoTextView::CommandChange change(m_view);
        QTextCursor cursor(m_view.document());
        cursor.beginEditBlock();
        cursor.setPosition(int(at));
        cursor.insertText(inserted, format);
        cursor.endEditBlock();
    }
    NoteUndoRegistration::setActionName(*m_view.mirvoUndoManager(),
                                        MirvoTextView::tr("Insert List"));
    m_view.didChangeText();
    // Just behind the marker, which is where the row's text begins.
    const qsizetype caret = at + inserted.size();
    m_view.setSelectedRangeQuietly(TextRange{caret, 0});
    applyListParagraphStyle(caret);
    m_view.typingAttributes().setSanitized(format);
    m_view.notifyMutationObserver();
    m_view.scrollGuard().scrollRangeToVisible(m_view.selectedRange());
}
