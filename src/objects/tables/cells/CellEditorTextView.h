#pragma once

#include "objects/text/ObjectHyperlinkTextView.h"

class FloatingTableCellEditor;

// The text of a table cell being edited: one line that scrolls sideways, no history of its own
// (the table records one step when the edit is stored). Its keys move editing between cells or
// end it, a paste of several cells goes to the table, and no input takes the text past the
// cell's 1,000 characters: typing, input methods, pastes, drops and Alt+Return alike. Typed
// web addresses become links where the cell keeps links.
class CellEditorTextView final : public ObjectHyperlinkTextView
{
    Q_OBJECT

public:
    explicit CellEditorTextView(FloatingTableCellEditor *editor);

    FloatingTableCellEditor *editor() const { return m_editor; }

    // Whether replacing the selection by the text keeps the cell within its limit; beeps when
    // it would not.
    bool admitsReplacement(const QString &replacement);
    // Where links are allowed, the web address that ends at the position (typed just before a
    // space or a line break) becomes a link, unless part of it is linked already.
    void linkTypedWebAddress(qsizetype end);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    FloatingTableCellEditor *m_editor;
};
