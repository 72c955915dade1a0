#pragma once

#include <QtWidgets/QWidget>

class CodeBlockSearchField;
class CodeBlockSearchResultsList;
class CodeBlockSearchState;
class QAbstractButton;
class QLabel;
class QStackedWidget;

// The "Find in Code" window: a search field over the list of matching lines, or a short
// message while nothing is typed or found. A tool window with the window manager's frame.
// Return, Enter, Escape and the arrows are caught ahead of the field, so they act on the list
// while the field keeps the keyboard. Everything shown follows the state.
class CodeBlockSearchPanel final : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize defaultSize{360, 320};
    static constexpr QSize minimumSize{320, 240};

    explicit CodeBlockSearchPanel(CodeBlockSearchState &state, QWidget *parent = nullptr);

    CodeBlockSearchField *field() const { return m_field; }
    CodeBlockSearchResultsList *list() const { return m_list; }
    // The text shown instead of the list; empty while the list shows.
    QString message() const;
    QAbstractButton *clearButton() const { return m_clear; }

Q_SIGNALS:
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showState();
    void showSelection();

    CodeBlockSearchState &m_state;
    CodeBlockSearchField *m_field;
    QAbstractButton *m_clear;
    QStackedWidget *m_results;
    QLabel *m_message;
    CodeBlockSearchResultsList *m_list;
};
