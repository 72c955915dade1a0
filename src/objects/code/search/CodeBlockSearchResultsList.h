#pragma once

#include <QtCore/QHash>
#include <QtGui/QAccessible>
#include <QtWidgets/QListView>

class CodeBlockSearchState;

// The "Find in Code" panel's list of hits, a row per matching line read from the state. A
// double click opens a row's match; assistive technology finds every row as an item named by
// its caption and line, with the action "Open Code Block" that does the same.
class CodeBlockSearchResultsList final : public QListView
{
    Q_OBJECT

public:
    explicit CodeBlockSearchResultsList(CodeBlockSearchState &state, QWidget *parent = nullptr);
    ~CodeBlockSearchResultsList() override;

    static QString openActionName();
    // Selects the row's match and asks to open it; nothing for a row that is gone.
    void openRow(int row);

    // The rows' elements, made when first asked for and kept while their match is found.
    QAccessibleInterface *rowElement(int row) const;
    int rowOfElement(const QAccessibleInterface *element) const;

private:
    // After the matches changed: the elements of matches no longer found go.
    void dropGoneElements();

    CodeBlockSearchState &m_state;
    // By match id, so an element names the same hit across new matches.
    mutable QHash<QString, QAccessible::Id> m_elements;
};
