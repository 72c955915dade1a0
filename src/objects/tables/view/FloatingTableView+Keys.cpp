/*
 * Handles the keyboard while no cell editor is open: moving the focus, extending the selection,
 * opening a cell, the Ctrl commands, and moving or clearing. keyPressEvent() asks handleKey(),
 * where true means the key is taken, and gives the rest to the base class; text composed by an
 * input method comes in through inputMethodEvent() instead. Movements look up the stored ids as
 * row and column indices, calculate with those and go back through makeFocus(), with row -1 for
 * the header.
 */
#include "objects/tables/view/FloatingTableView.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/richtext/AttributedText.h"
#include "objects/hosting/host/FloatingLayoutReach.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "platform/input/ShortcutKeyCharacter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethod>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <algorithm>

namespace {

// The keypad modifier is left out, so it does not keep a key from counting as a command chord.
constexpr Qt::KeyboardModifiers chordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
constexpr double nudgeStep = 1;
constexpr double shiftedNudgeStep = 10;

// One step in cells, down and right being positive. Up is {-1, 0}; for a nudge, the same values
// are multiplied by the step length.
struct ArrowDelta
{
    int rows = 0;
    int columns = 0;
};

std::optional<ArrowDelta> arrowDelta(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return ArrowDelta{0, -1};
    case Qt::Key_Right:
        return ArrowDelta{0, 1};
    case Qt::Key_Down:
        return ArrowDelta{1, 0};
    case Qt::Key_Up:
        return ArrowDelta{-1, 0};
    default:
        return std::nullopt;
    }
}

bool isReturnOrEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isDeletionKey(int key)
{
    return key == Qt::Key_Backspace || key == Qt::Key_Delete;
}

bool isDeadKey(int key)
{
    // Relies on Qt numbering its dead keys in one run between these two.
    return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
}

// Keys Qt names by no character of their own: arrows, function and editing keys, media keys.
bool isSpecialKey(int key)
{
    // Qt numbers keys without a character from Key_Escape upwards, above the characters
    // themselves. Dead keys lie up there too and are taken out, since they do lead to text.
    return key >= Qt::Key_Escape && !isDeadKey(key);
}

// Letters, digits, punctuation and symbols start typing into a cell; spaces, other white space
// and control characters do not.
bool startsTyping(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Joins a surrogate pair into one code point, so a character stored as two QChars, such as an
    // emoji, is judged as a whole.
    const char32_t first = QStringView(text).toUcs4().value(0);
    return QChar::isLetterOrNumber(first) || QChar::isPunct(first) || QChar::isSymbol(first);
}

// The one control of the key's chord is Ctrl (the stored shortcuts' command).
bool isCommandChord(const QKeyEvent &event)
{
    // Any further modifier of the chord rules it out: Ctrl+C passes, Ctrl+Shift+C does not.
    return (event.modifiers() & chordModifiers) == Qt::ControlModifier;
}

bool isTableShortcutCharacter(QChar character)
{
    // Has to list the same characters as the cases in handleCommandCharacter().
    return QStringView(u"cxvadr").contains(character);
}

} // namespace

// Judges by the key alone and does not look at focus or selection. It can therefore claim a key
// that handleKey() then turns down, such as an arrow when nothing is focused or selected.
bool FloatingTableView::takesShortcut(const QKeyEvent &event) const
{
    if (m_activeEditor)
        return false;
    const int key = event.key();
    if (isCommandChord(event)) {
        const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(event);
        if (character && isTableShortcutCharacter(*character))
            return true;
    }
    return isDeletionKey(key) || isReturnOrEnter(key) || key == Qt::Key_F2 || arrowDelta(key);
}

void FloatingTableView::keyPressEvent(QKeyEvent *event)
{
    if (handleKey(*event))
        event->accept();
    else
        FloatingObjectView::keyPressEvent(event);
}

// The order matters: commands first, then F2 and deletion, then arrows that move the whole table,
// and only then the keys that need a focused cell. Typing comes last, so it gets only what nothing
// else has taken.
bool FloatingTableView::handleKey(const QKeyEvent &event)
{
    if (m_activeEditor)
        return false;
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // A command that finds nothing to act on is not taken here and goes on through the tests
    // below.
    if (isCommandChord(event)) {
        if (const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(event);
            character && handleCommandCharacter(*character))
            return true;
    }
    const std::optional<TableFocus> active = focus();
    if (key == Qt::Key_F2 && active) {
        // The key is taken even when the cell has no rectangle and nothing opens.
        if (const std::optional<QRectF> rect = cellRect(*active))
            openCellEditor(*active, active->isHeader, nullptr, *rect);
        return true;
    }
    if (isSelected() && isDeletionKey(key)) {
        // Held with anything, the key does nothing; passed on, the note would delete the
        // selected table without a word.
        if (!(modifiers & (chordModifiers | Qt::KeypadModifier)) &&
            !KeyCodeMap::capsLockIsOn(event))
            clearSelectedCells();
        return true;
    }
    const std::optional<ArrowDelta> arrow = arrowDelta(key);
    // Without a focus, arrows move the selected table itself: Shift+Left gives (-10, 0), a plain
    // Down (0, 1).
    if (!active) {
        if (!isSelected() || !arrow)
            return false;
        const double step = modifiers.testFlag(Qt::ShiftModifier) ? shiftedNudgeStep : nudgeStep;
        nudgeFromKeyboard(arrow->columns * step, arrow->rows * step, event.isAutoRepeat());
        return true;
    }
    // A focused header cell skips these chords, so there an arrow with Ctrl or Shift moves one
    // cell, as a plain arrow does.
    if (arrow && !active->isHeader) {
        const bool command = modifiers.testFlag(Qt::ControlModifier);
        const bool shift = modifiers.testFlag(Qt::ShiftModifier);
        // Tested before the single modifiers, either of which would otherwise catch the pair.
        if (command && shift) {
            extendSelectionToEdge(arrow->rows, arrow->columns);
            return true;
        }
        if (command) {
            moveFocusToEdge(arrow->rows, arrow->columns);
            return true;
        }
        if (shift) {
            extendSelection(arrow->rows, arrow->columns);
            return true;
        }
    }
    if (isReturnOrEnter(key)) {
        if (const std::optional<QRectF> rect = cellRect(*active))
            openCellEditor(*active, active->isHeader, nullptr, *rect);
        return true;
    }
    if (arrow) {
        moveFocus(*active, arrow->rows, arrow->columns);
        return true;
    }
    // Keeps Ctrl and Meta chords from being typed into the cell. Alt is not refused, so a
    // character typed with it can still open the cell.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    // A dead key arrives without text where no input method composes it.
    if (isDeadKey(key) || (!isSpecialKey(key) && startsTyping(event.text()))) {
        // The event goes along so that the key which opened the cell is not lost; F2 and Return
        // pass null, as they carry nothing to type.
        if (const std::optional<QRectF> rect = cellRect(*active))
            openCellEditor(*active, active->isHeader, &event, *rect);
        return true;
    }
    return false;
}

// False leaves the key to the caller's other tests. Copy and cut need a selection and paste needs
// a target, while select all and the two fills are taken even if they change nothing.
bool FloatingTableView::handleCommandCharacter(QChar character)
{
    const bool selects = !m_selection.isNone();
    switch (character.unicode()) {
    case u'c':
        if (!selects)
            return false;
        copySelection();
        return true;
    case u'a':
        selectAllCells();
        return true;
    case u'v':
        if (const std::optional<TableFocus> target = pasteTarget()) {
            pasteAtFocus(*target);
            return true;
        }
        return false;
    case u'x':
        if (!selects)
            return false;
        // Copying has to come first; after the clearing there would be only empty cells to copy.
        copySelection();
        clearSelectedCells();
        return true;
    case u'd':
        fillDown();
        return true;
    case u'r':
        fillRight();
        return true;
    default:
        return false;
    }
}

// A range is cleared as a whole, and a single cell by the path for its kind. With neither, the
// table itself is what is selected, so the user is asked about deleting it.
void FloatingTableView::clearSelectedCells()
{
    if (const TableRange *range = m_selection.selectedRange()) {
        clearCells(*range);
    } else if (const TableFocus *cell = m_selection.focusedCell()) {
        if (cell->isHeader)
            commitHeaderEdit(cell->columnID, QString());
        else if (cell->rowID)
            clearCell(*cell->rowID, cell->columnID);
    } else {
        confirmDeleteTable();
    }
}

void FloatingTableView::inputMethodEvent(QInputMethodEvent *event)
{
    const std::optional<TableFocus> active = focus();
    // As with keys, composed white space passes on rather than opening the cell.
    if (m_activeEditor || !active || !startsTyping(event->commitString())) {
        FloatingObjectView::inputMethodEvent(event);
        return;
    }
    // The composed text is typed into the cell as a key would be: after what it holds.
    const std::optional<QRectF> rect = cellRect(*active);
    if (!rect)
        return;
    openCellEditor(*active, active->isHeader, nullptr, *rect);
    // Read again after the call above, which sets it; it can still be null if no editor opened.
    if (FloatingTableCellEditor *editor = m_activeEditor) {
        CellEditorTextView *text = editor->textView();
        // Puts the new text after the old: a cell holding "ab" that receives "c" ends up with
        // "abc".
        text->moveCursor(QTextCursor::End);
        // A fresh event carries the committed text alone, without any composition still under way.
        // sendEvent() delivers it before returning, so the local object lives long enough.
        QInputMethodEvent committed;
        committed.setCommitString(event->commitString());
        QCoreApplication::sendEvent(text, &committed);
    }
    event->accept();
}

QVariant FloatingTableView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Composing starts a cell's typing, so only a focused cell takes it.
    if (query == Qt::ImEnabled)
        return !m_activeEditor && focus().has_value();
    // The input method's window and the keyboard's context menu go to the focused cell.
    if (query == Qt::ImCursorRectangle) {
        // Without a focused cell, or without a rectangle for it, the query goes on to the base
        // class. The rectangle is given in widget coordinates, as Qt expects.
        const std::optional<TableFocus> active = focus();
        if (const std::optional<QRectF> rect = active ? cellRect(*active) : std::nullopt)
            return toWidget(*rect).toAlignedRect();
    }
    return FloatingObjectView::inputMethodQuery(query);
}

// Moves the focus by index and wraps at the ends of a row. With 3 columns, Right from column 2 of
// row 0 gives column 3, which becomes column 0 of row 1. Rows stop at the ends instead: Right from
// the table's last cell leads to the first cell of the same row.
void FloatingTableView::moveFocus(const TableFocus &from, int rowDelta, int columnDelta)
{
    const qsizetype columns = m_record.columns.size();
    const std::optional<qsizetype> found = m_record.indexOfColumn(from.columnID);
    if (columns == 0 || !found)
        return;
    // The header counts as row -1, just above body row 0, so one sum serves both: Down from the
    // header gives row 0.
    qsizetype row = -1;
    if (!from.isHeader) {
        const std::optional<qsizetype> index =
            from.rowID ? m_record.indexOfRow(*from.rowID) : std::nullopt;
        if (!index)
            return;
        row = *index;
    }
    row += rowDelta;
    qsizetype column = *found + columnDelta;
    // Across a row's end the walk goes on in the row before or after.
    if (column < 0) {
        column = columns - 1;
        --row;
    } else if (column >= columns) {
        column = 0;
        ++row;
    }
    const qsizetype lowest = m_record.style.showsHeader ? -1 : 0;
    // The lower bound is applied last on purpose. With no rows the upper bound is -1; a hidden
    // header then raises it to 0, which the next test refuses, while a shown header keeps -1 as a
    // valid place.
    row = std::max(std::min(row, m_record.rows.size() - 1), lowest);
    // A stored table without rows and without its header leaves nowhere to go.
    if (row >= m_record.rows.size())
        return;
    setSelectedFocus(makeFocus(row, column));
}

// Looks the ids up in the present record, so a focus whose row or column has since gone gives
// nothing instead of an outdated index. A header focus gives nothing either.
std::optional<TableCellIndex> FloatingTableView::bodyCellIndex(const TableFocus &focus) const
{
    if (focus.isHeader || !focus.rowID)
        return std::nullopt;
    const std::optional<qsizetype> row = m_record.indexOfRow(*focus.rowID);
    const std::optional<qsizetype> column = m_record.indexOfColumn(focus.columnID);
    if (!row || !column)
        return std::nullopt;
    return TableCellIndex{*row, *column};
}

// Goes to the first or last index in the given direction and keeps the other: in 5 rows, Down from
// row 1 gives row 4 in the same column. A row step takes precedence, though arrowDelta() never
// gives both.
std::optional<TableCellIndex> FloatingTableView::edgeIndex(TableCellIndex from, int rowDelta,
                                                           int columnDelta) const
{
    if (rowDelta != 0)
        return TableCellIndex{rowDelta < 0 ? 0 : m_record.rows.size() - 1, from.column};
    if (columnDelta != 0)
        return TableCellIndex{from.row, columnDelta < 0 ? 0 : m_record.columns.size() - 1};
    return std::nullopt;
}

void FloatingTableView::moveFocusToEdge(int rowDelta, int columnDelta)
{
    const std::optional<TableFocus> active = focus();
    const std::optional<TableCellIndex> from = active ? bodyCellIndex(*active) : std::nullopt;
    if (!from)
        return;
    if (const std::optional<TableCellIndex> edge = edgeIndex(*from, rowDelta, columnDelta))
        setSelectedFocus(makeFocus(edge->row, edge->column));
}

// Only the extent moves; the anchor stays, so a selection can shrink again as well as grow. With
// the anchor in row 2 and the extent in row 4, Up leaves rows 2 to 3 selected.
void FloatingTableView::extendRange(
    const std::function<TableCellIndex(TableCellIndex extent)> &moved)
{
    const std::optional<TableRange> range = formatTargetRange();
    const std::optional<TableCellIndex> extent =
        range ? bodyCellIndex(range->extent) : std::nullopt;
    if (!extent)
        return;
    const TableCellIndex target = moved(*extent);
    setSelection(TableSelection::range({range->anchor, makeFocus(target.row, target.column)}));
}

void FloatingTableView::extendSelection(int rowDelta, int columnDelta)
{
    extendRange([&](TableCellIndex extent) {
        // Stops at the edge where moveFocus() would wrap. std::clamp needs a lower bound no higher
        // than the upper one; that holds because the extent was just found in the record, so there
        // is at least one row and one column.
        return TableCellIndex{
            std::clamp(extent.row + rowDelta, qsizetype(0), m_record.rows.size() - 1),
            std::clamp(extent.column + columnDelta, qsizetype(0), m_record.columns.size() - 1)};
    });
}

void FloatingTableView::extendSelectionToEdge(int rowDelta, int columnDelta)
{
    extendRange([&](TableCellIndex extent) {
        return edgeIndex(extent, rowDelta, columnDelta).value_or(extent);
    });
}

void FloatingTableView::selectAllCells()
{
    // Without rows the last index would be -1, which stands for the header and not for a body
    // cell.
    if (m_record.rows.isEmpty() || m_record.columns.isEmpty())
        return;
    setSelection(TableSelection::range(
        {makeFocus(0, 0), makeFocus(m_record.rows.size() - 1, m_record.columns.size() - 1)}));
}

// Gives the body cell where pasting starts, and nothing for a header cell. A range starts at its
// first row and column, whichever way it was dragged: from (3, 2) to (1, 0) the target is (1, 0).
std::optional<TableFocus> FloatingTableView::pasteTarget() const
{
    if (const TableFocus *cell = m_selection.focusedCell())
        return cell->isHeader ? std::nullopt : std::optional(*cell);
    const TableRange *range = m_selection.selectedRange();
    const std::optional<TableRange::Bounds> bounds =
        range ? range->cellBounds(m_record) : std::nullopt;
    if (!bounds)
        return std::nullopt;
    return makeFocus(bounds->firstRow, bounds->firstColumn);
}

// Goes from the richest form to the plainest: copied table cells, then text with tabs or line ends
// that is spread over cells, then a single value. The first form that fits ends the paste.
void FloatingTableView::pasteAtFocus(const TableFocus &focus)
{
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard || pasteTableCells(*clipboard, focus))
        return;
    const QString text = clipboard->text();
    if (text.isEmpty())
        return;
    if (text.contains(u'\t') || text.contains(u'\n') || text.contains(u'\r')) {
        pasteText(text, focus);
        return;
    }
    if (focus.isHeader) {
        commitHeaderEdit(focus.columnID, text);
        return;
    }
    if (!focus.rowID)
        return;
    // The links come along only when the rich form is exactly the pasted text.
    const std::optional<AttributedText> rich =
        TextHyperlink::pasteboardAttributedString(*clipboard);
    // Link positions count characters of the rich text. Were the plain text different, they would
    // land on the wrong characters, so the links are dropped and the text is pasted alone.
    const std::optional<QList<TextHyperlink>> links =
        rich && rich->text() == text ? TextHyperlink::collected(*rich) : std::nullopt;
    commitCellEdit(*focus.rowID, focus.columnID, text, links);
}

void FloatingTableView::nudgeFromKeyboard(double dx, double dy, bool isRepeat)
{
    MirvoTextView *owner = ownerTextView();
    NoteUndo *history = owner ? noteUndo(*owner) : nullptr;
    // A held key moves the table on every repeat, but only its first press is a step: one
    // Undo puts the table back where it stood before the key went down.
    if (isRepeat && history)
        NoteUndoRegistration::disableRegistration(*history);
    nudgeTable(dx, dy);
    // Uses the same condition as above, so that each disabling is followed by one enabling;
    // otherwise later edits would stay out of the history.
    if (isRepeat && history)
        NoteUndoRegistration::enableRegistration(*history);
}

void FloatingTableView::nudgeTable(double dx, double dy)
{
    FloatingObjectHost *host = objectHost();
    if (!host)
        return;
    const Rect current = frame();
    const Point moved = clampedOrigin({current.minX() + dx, current.minY() + dy}, current.size);
    // A table already held at its limit does not move, so the key adds no change to the record or
    // the history.
    if (moved.x == m_record.x && moved.y == m_record.y)
        return;
    FloatingTable edited = m_record;
    edited.x = moved.x;
    edited.y = moved.y;
    // The record is committed first, then the view takes the new frame, and the toolbar and the
    // text wrap follow from there.
    commitRecord(edited, QStringLiteral("Move Table"));
    setFrame({moved, frame().size});
    positionToolbar();
    updateFloatingWrap(*host);
}
