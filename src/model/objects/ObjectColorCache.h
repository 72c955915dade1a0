#pragma once

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QString>
#include <optional>

// The one lock of the program's colour caches. It is held only around a look-up or an
// insertion, never while a colour is computed: two callers that miss the same key both
// compute it, and the later insertion wins with an equal value.
QMutex &objectColorCacheLock();

// A colour cache keyed by colorCacheKey text. A key fully determines its value, so entries
// are never updated; a cache that reaches its capacity is emptied before the next insertion.
template<class Value> class ObjectColorCache
{
public:
    static constexpr qsizetype capacity = 512;

    template<class Compute> Value lookup(const QString &key, Compute &&compute)
    {
        if (std::optional<Value> hit = find(key))
            return *std::move(hit);
        Value value = compute();
        insert(key, value);
        return value;
    }

    qsizetype size() const
    {
        const QMutexLocker locker(&objectColorCacheLock());
        return m_entries.size();
    }

    void clear()
    {
        const QMutexLocker locker(&objectColorCacheLock());
        m_entries.clear();
    }

private:
    std::optional<Value> find(const QString &key) const
    {
        const QMutexLocker locker(&objectColorCacheLock());
        const auto found = m_entries.constFind(key);
        return found == m_entries.cend() ? std::nullopt : std::optional<Value>(*found);
    }

    void insert(const QString &key, const Value &value)
    {
        const QMutexLocker locker(&objectColorCacheLock());
        if (m_entries.size() >= capacity)
            m_entries.clear();
        m_entries.insert(key, value);
    }

    QHash<QString, Value> m_entries;
};
