#pragma once

#include <QtWidgets/QPlainTextEdit>

// The jot bar's text field: plain text that wraps and grows to three lines, Tab moving the
// focus instead of typing a tab, and a press in its empty top or bottom margin moving the
// panel. It reports every edit and its laid-out line count.
class JotBarInput final : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr double verticalInset = 20.5275;

    explicit JotBarInput(QWidget *parent = nullptr);

    // 1 to 3; a draft ending in a line break counts its empty last line.
    int visualLineCount() const;
    bool isCaretOnLastLine() const;
    bool isCaretAtEnd() const;
    // An input method is composing text in it.
    bool isComposing() const { return m_composing; }

Q_SIGNALS:
    void edited();
    void linesChanged(int lines);
    // The keyboard came to the field.
    void focusEntered();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    bool m_composing = false;
};
