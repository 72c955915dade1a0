#pragma once

#include "model/tables/TableSelection.h"
#include "objects/tables/view/TableMoveDirection.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class Beeper;
class CellEditorTextView;
class FloatingTableView;
class QKeyEvent;

// The in-place editor of one table cell or header title, laid exactly over the cell by its
// table view. It ends once, by commit (the text, and a body cell's links, go to the table as
// one step) or by cancel (the text is dropped): Tab, Shift-Tab, Return and Shift-Return commit
// and move to the neighbouring cell, Escape cancels, and losing the keyboard commits on the
// next turn unless the keyboard comes back (the link prompt) first.
class FloatingTableCellEditor final : public QWidget
{
    Q_OBJECT

public:
    static constexpr qsizetype maximumCharacters = 1000;

    FloatingTableCellEditor(FloatingTableView *host, const TableFocus &focus, Beeper &beeper);
    ~FloatingTableCellEditor() override;

    const TableFocus &focus() const { return m_focus; }
    CellEditorTextView *textView() const { return m_textView; }
    FloatingTableView *host() const { return m_host; }
    Beeper &beeper() const { return m_beeper; }
    bool hasEnded() const { return m_hasCommitted; }

    void commit();
    void cancel();
    // Hands the text to the table as commit does, but goes on editing.
    void store();
    // Commits, then opens the neighbouring cell's editor; without a neighbour the cell stays
    // selected with no editor open.
    void move(TableMoveDirection direction);
    // The editing keys; true when the key was one of them.
    bool handleKey(const QKeyEvent &event);
    // Pasted text with a tab or a line break goes to the table as a block of cells (the
    // editor's own text is dropped); false for any other text, which is pasted as usual.
    bool pasteMultiCellText(const QString &text);
    // The keyboard left the text: commit on the next turn unless it came back meanwhile.
    void textDidEndEditing();

private:
    void end(bool storing);
    // The text, and a body cell's links, to the table.
    void handOver();

    QPointer<FloatingTableView> m_host;
    TableFocus m_focus;
    Beeper &m_beeper;
    CellEditorTextView *m_textView;
    bool m_hasCommitted = false;
};
