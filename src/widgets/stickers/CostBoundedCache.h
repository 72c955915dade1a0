#pragma once

#include <QtCore/QHash>
#include <list>
#include <utility>

// A least-recently-used cache bounded by an entry count and a total cost: inserting past
// either limit evicts the entries used longest ago. Main thread only.
template<class Key, class Value> class CostBoundedCache
{
public:
    CostBoundedCache(qsizetype countLimit, qint64 costLimit)
        : m_countLimit(countLimit), m_costLimit(costLimit)
    {}

    // The value, marked as just used; none when absent.
    const Value *find(const Key &key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.cend())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, found.value());
        return &found.value()->value;
    }

    // An entry costlier than the whole limit is not kept.
    void insert(const Key &key, Value value, qint64 cost)
    {
        remove(key);
        if (cost > m_costLimit)
            return;
        m_entries.push_front({key, std::move(value), cost});
        m_index.insert(key, m_entries.begin());
        m_totalCost += cost;
        while (qsizetype(m_entries.size()) > m_countLimit || m_totalCost > m_costLimit)
            remove(m_entries.back().key);
    }

    void remove(const Key &key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return;
        m_totalCost -= found.value()->cost;
        m_entries.erase(found.value());
        m_index.erase(found);
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
        m_totalCost = 0;
    }

    qsizetype count() const { return qsizetype(m_entries.size()); }
    qint64 totalCost() const { return m_totalCost; }

private:
    struct Entry
    {
        Key key;
        Value value;
        qint64 cost = 0;
    };

    qsizetype m_countLimit;
    qint64 m_costLimit;
    qint64 m_totalCost = 0;
    std::list<Entry> m_entries;
    QHash<Key, typename std::list<Entry>::iterator> m_index;
};
