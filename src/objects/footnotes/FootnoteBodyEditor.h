#pragma once

#include <QtWidgets/QPlainTextEdit>

// The footnote's text in the balloon: plain text in the 16-point system font, at most
// `maxCharacters` user-perceived characters (longer input is cut back and the caret goes to the
// end), Tab and Shift+Tab moving the focus instead of typing. It keeps its own undo history; the
// note's history gets the balloon's commits.
class FootnotePlaceholderTextView final : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int maxCharacters = 1000;

    explicit FootnotePlaceholderTextView(QWidget *parent = nullptr);

    // Shown as it is, however long: only edits are cut back.
    void setInitialText(const QString &text);

Q_SIGNALS:
    // After every accepted edit, with the text as it now stands.
    void textEdited(const QString &text);
    void focusChanged(bool focused);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // How many more characters fit, the selection counted as gone.
    qsizetype room() const;
    void acceptEdit();

    bool m_loading = false;
};
