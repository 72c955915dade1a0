#pragma once

#include "model/codeblocks/CodeTextSearch.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTextEdit;

// The find bar of a block editor: a field that searches the block's text, a counter ("2/5")
// and previous and next buttons. The current match is shown by selecting it in the editor;
// typing only counts, the first step after typing selects the current match without skipping
// it, and stepping wraps at both ends. Escape in the field empties it and gives the keyboard
// back to the text; Escape in the text is the editor's cancel request.
class CodeBlockFindBar final : public QWidget
{
    Q_OBJECT

public:
    CodeBlockFindBar(QTextEdit &editor, bool textBlock, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QString counterText() const;
    const QList<TextRange> &matches() const { return m_matches; }
    qsizetype currentMatchIndex() const { return m_current; }

    void stepMatch(bool forward);
    // Ctrl+E: a selection within one line becomes the query.
    void useSelectionForFind();
    // An opener's request: the query, and the range of the hit to make current and select.
    void applySearchRequest(const QString &query, std::optional<TextRange> near);

Q_SIGNALS:
    void cancelRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void searchTextDidChange();
    void draftDidChange();
    void refreshMatches(qsizetype preferredIndex, std::optional<TextRange> near, bool select);
    QList<TextRange> findMatches();
    void selectCurrent();
    void showCounter();
    // Works while the keyboard is in the field or in the text.
    void addShortcut(const QKeySequence &keys, const std::function<void()> &action);

    QPointer<QTextEdit> m_editor;
    QLineEdit *m_field;
    QLabel *m_counter;
    QAbstractButton *m_previous;
    QAbstractButton *m_next;
    CodeTextSearch m_search;
    QList<TextRange> m_matches;
    qsizetype m_current = -1;
};

// The hit of the query in the editor's text that the range names, else the first at or after
// it, else the last, selected and scrolled into view; false when the text holds none.
bool selectSearchHit(QTextEdit &editor, const QString &query, std::optional<TextRange> near);
