/*
 * Keeps previews by note id and drops the least recently used ones, judged by a counter that rises
 * with every hit and insert.
 */
#include "model/previews/NotePreviewCache.h"

#include <algorithm>

std::optional<NotePreviewPair> NotePreviewCache::lookup(const QUuid &id, const Date &stamp)
{
    const auto found = m_entries.find(id);
    if (found == m_entries.end() || !(found->stamp == stamp))
        return std::nullopt;
    found->used = ++m_tick;
    return found->preview;
}

bool NotePreviewCache::holds(const QUuid &id, const Date &stamp) const
{
    const auto found = m_entries.constFind(id);
    return found != m_entries.cend() && found->stamp == stamp;
}

void NotePreviewCache::insert(const QUuid &id, const Date &stamp, NotePreviewPair preview)
{
    // Replaces the note's entry for another version, so an id never holds two.
    m_entries.insert(id, Entry{stamp, std::move(preview), ++m_tick});
    trim(capacity);
}

void NotePreviewCache::trim(qsizetype limit)
{
    if (m_entries.size() <= limit)
        return;
    QList<std::pair<qint64, QUuid>> byUse;
    byUse.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        byUse.append({it->used, it.key()});
    // Only the entries to drop need finding: the least used ones.
    const qsizetype drop = byUse.size() - std::max<qsizetype>(limit, 0);
    // A partial sort is enough: the smallest use numbers move to the front. With 1201 entries and
    // a limit of 1200, one is dropped.
    std::nth_element(byUse.begin(), byUse.begin() + drop, byUse.end());
    for (qsizetype i = 0; i < drop; ++i)
        m_entries.remove(byUse.at(i).second);
}
