/*
 * Pairs a list in order of use with a hash from key to list position, so lookup, reordering and
 * removal need no search through the list. Both change together, and `erase` keeps the total cost
 * in step.
 */
#include "library/fullpicture/thumbnails/ThumbnailLru.h"

ThumbnailLru::ThumbnailLru(qsizetype countLimit, qint64 costLimit)
    : m_countLimit(countLimit), m_costLimit(costLimit)
{}

std::optional<QImage> ThumbnailLru::find(const QString &key)
{
    const auto position = m_positions.constFind(key);
    if (position == m_positions.cend())
        return std::nullopt;
    // Moves the node without invalidating iterators, so the stored position stays right.
    m_entries.splice(m_entries.begin(), m_entries, *position);
    return m_entries.front().image;
}

void ThumbnailLru::insert(const QString &key, QImage image, qint64 cost)
{
    // The old entry goes first, or its cost would be counted twice.
    if (const auto old = m_positions.constFind(key); old != m_positions.cend())
        erase(*old);
    m_entries.push_front({key, std::move(image), cost});
    m_positions.insert(key, m_entries.begin());
    m_totalCost += cost;
    while (m_entries.size() > 1 &&
           (qsizetype(m_entries.size()) > m_countLimit || m_totalCost > m_costLimit))
        erase(std::prev(m_entries.end()));
}

void ThumbnailLru::retainOnly(const QSet<QString> &keeping)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        // Taken before `erase` invalidates `entry`.
        const auto next = std::next(entry);
        if (!keeping.contains(entry->key))
            erase(entry);
        entry = next;
    }
}

void ThumbnailLru::clear()
{
    m_entries.clear();
    m_positions.clear();
    m_totalCost = 0;
}

void ThumbnailLru::erase(Entries::iterator entry)
{
    // The cost and key are read before the node holding them is freed.
    m_totalCost -= entry->cost;
    m_positions.remove(entry->key);
    m_entries.erase(entry);
}
