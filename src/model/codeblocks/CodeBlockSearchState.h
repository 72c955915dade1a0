#pragma once

#include "model/codeblocks/CodeBlockSearch.h"

#include <QtCore/QObject>

// What the "Find in Code" panel shows: the query, the blocks, the matches and the selected
// one. The matches are worked out once for each change of the query or the blocks, and the
// selection follows every such change: it stays on a match still found, else goes to the first.
// The selection is found by its id's block and line, never by a walk through the matches.
class CodeBlockSearchState final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const QString &query() const { return m_query; }
    void setQuery(const QString &query);
    const QList<CodeSnippet> &snippets() const { return m_index.snippets(); }
    void setSnippets(const QList<CodeSnippet> &snippets);
    const CodeBlockSearchMatches &matches() const { return m_matches; }
    // The query trimmed of white space is empty.
    bool isQueryBlank() const;

    const std::optional<QString> &selectedID() const { return m_selectedID; }
    // The index of the selected match; none without one.
    std::optional<qsizetype> selectedIndex() const;
    void setSelectedID(const std::optional<QString> &id);
    // One row down (+1) or up (-1), held to the first and last; with none selected, either
    // step selects the first.
    void moveSelection(int step);
    // Asks to open the selected match, else the first; nothing without matches.
    void openSelection();

Q_SIGNALS:
    void queryChanged();
    void matchesChanged();
    void selectedIDChanged();
    void pickRequested(const CodeBlockSearchMatch &match);

private:
    void refreshMatches();

    QString m_query;
    CodeBlockSearchIndex m_index;
    CodeBlockSearchMatches m_matches;
    std::optional<QString> m_selectedID;
};
