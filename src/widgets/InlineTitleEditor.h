#pragma once

#include <QtWidgets/QLineEdit>
#include <optional>

// The one-line editor that floating objects and file chips lay over their own title to rename
// it in place. The owner sets text, font, colours and limit, shows it, gives it the focus and
// waits for exactly one of `returned`, `focusLost` or `cancelled`; later keys and focus
// changes deliver nothing, and the owner removes the editor. Its typing keeps an undo history
// of its own, line breaks arrive as single spaces, and an optional limit counts user-perceived
// characters: a change beyond it beeps and is refused whole.
class InlineTitleEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit InlineTitleEditor(QWidget *parent = nullptr);

    std::optional<int> maximumCharacters() const { return m_maximumCharacters; }
    void setMaximumCharacters(std::optional<int> maximum) { m_maximumCharacters = maximum; }
    QColor placeholderColor() const;
    void setPlaceholderColor(const QColor &color);

    // The text trimmed of white space and line breaks: what an ending hands over.
    QString finalText() const;
    bool hasEnded() const { return m_hasEnded; }
    // Whether the ending `returned` came from Tab or Shift+Tab rather than Return: owners for
    // whom Tab is only a focus change treat it as one.
    bool endedWithTab() const { return m_endedWithTab; }

    // Ends with `focusLost`, as losing the focus does, without touching the focus.
    void endOnFocusLoss();
    // Hands the draft to `draftPersisted` while editing goes on; nothing once ended.
    void persistDraft();

    // Ends (or, when not ending, persists the draft of) every editor inside `root`, so that no
    // typed title is lost when the note's edits are flushed.
    static void finishAll(QWidget &root, bool ending);

    // Line breaks, runs of them as one, become single spaces.
    static QString withoutLineBreaks(const QString &text);

Q_SIGNALS:
    // Return, Tab or Shift+Tab.
    void returned(const QString &text);
    // The focus went elsewhere, or the owner ended the edit.
    void focusLost(const QString &text);
    // Escape: the owner keeps the old title.
    void cancelled();
    void draftPersisted(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    enum class End { returned, focusLost, cancelled };
    void finish(End outcome);
    void insertAsOneLine(const QString &text);

    std::optional<int> m_maximumCharacters;
    bool m_hasEnded = false;
    bool m_endedWithTab = false;
};
