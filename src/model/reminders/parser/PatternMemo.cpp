/*
 * Keeps built strings by key: value looks up under the lock, builds with it released and locks
 * again to store, since a nested call would deadlock on the non-recursive mutex. Entries are not
 * removed, so the keys should be a limited set.
 */
#include "model/reminders/parser/PatternMemo.h"

#include <QtCore/QMutexLocker>

QString PatternMemo::value(const QString &key, const std::function<QString()> &build)
{
    {
        const QMutexLocker locker(&m_lock);
        const auto found = m_values.constFind(key);
        if (found != m_values.constEnd())
            return *found;
    }
    const QString built = build();
    const QMutexLocker locker(&m_lock);
    m_values.insert(key, built);
    return built;
}

int PatternMemo::size() const
{
    const QMutexLocker locker(&m_lock);
    return int(m_values.size());
}
