#pragma once

#include "objects/text/ObjectHyperlinkTextView.h"

class FloatingTableCellEditor;

// The text of a table cell being edited: one line that scrolls sideways, no history of its own
// (the table records one step when the edit is stored). Its keys move editing between cells or
// end it, a paste of several cells goes to the table, and no input takes the text past the
// cell's 1,000 characters: typing, input methods, pastes, drops and Alt+Return alike.
class CellEditorTextView final : public ObjectHyperlinkTextView
{
    Q_OBJECT

public:
    explicit CellEditorTextView(FloatingTableCellEditor *editor);

    FloatingTableCellEditor *editor() const { return m_editor; }

    // Whether replacing the selection by the text keeps the cell within its limit; beeps when
    // it would not.
    bool admitsReplacement(const QString &replacement);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FloatingTableCellEditor *m_editor;
};
