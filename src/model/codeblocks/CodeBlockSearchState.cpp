/*
 * Hands query and block changes to the index, then publishes the new matches and repairs the
 * selection, which is held as an id so that it can outlive a match list.
 */
#include "model/codeblocks/CodeBlockSearchState.h"

#include "model/values/AssignIfChanged.h"

#include <algorithm>

void CodeBlockSearchState::setQuery(const QString &query)
{
    if (!assignIfChanged(m_query, query))
        return;
    Q_EMIT queryChanged();
    refreshMatches();
}

void CodeBlockSearchState::setSnippets(const QList<CodeSnippet> &snippets)
{
    m_index.setSnippets(snippets);
    refreshMatches();
}

bool CodeBlockSearchState::isQueryBlank() const
{
    return m_query.trimmed().isEmpty();
}

void CodeBlockSearchState::refreshMatches()
{
    m_matches = m_index.matches(m_query);
    Q_EMIT matchesChanged();
    // An id that no match has any more counts as no selection, so the first match takes over, or
    // none when the list is empty.
    if (!selectedIndex())
        setSelectedID(m_matches.isEmpty() ? std::nullopt : std::optional(m_matches.id(0)));
}

std::optional<qsizetype> CodeBlockSearchState::selectedIndex() const
{
    if (!m_selectedID)
        return std::nullopt;
    return m_matches.indexOf(*m_selectedID);
}

void CodeBlockSearchState::setSelectedID(const std::optional<QString> &id)
{
    if (assignIfChanged(m_selectedID, id))
        Q_EMIT selectedIDChanged();
}

void CodeBlockSearchState::moveSelection(int step)
{
    if (m_matches.isEmpty()) {
        setSelectedID(std::nullopt);
        return;
    }
    // With none selected, -1 stands in: +1 gives 0, and -1 gives -2, held to 0. The clamp needs a
    // non-empty list, hence the early return.
    const qsizetype index =
        std::clamp<qsizetype>(selectedIndex().value_or(-1) + step, 0, m_matches.size() - 1);
    setSelectedID(m_matches.id(index));
}

void CodeBlockSearchState::openSelection()
{
    if (m_matches.isEmpty())
        return;
    Q_EMIT pickRequested(m_matches.at(selectedIndex().value_or(0)));
}
