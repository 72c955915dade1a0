/*
 * Keeps the list of callbacks that empty caches. relieve() signals first, so what listeners add or
 * destroy is taken into account, then drops entries whose owner has gone and runs the rest.
 */
#include "platform/process/MemoryRelief.h"

#include "model/values/Logging.h"

MemoryRelief &MemoryRelief::shared()
{
    static MemoryRelief relief;
    return relief;
}

void MemoryRelief::addCache(const QString &name, std::function<void()> empty, QObject *owner)
{
    // The last field tells a cache added without an owner from one whose owner has gone, as the
    // QPointer is null in both cases.
    m_caches.append({name, std::move(empty), owner, owner != nullptr});
}

QStringList MemoryRelief::cacheNames() const
{
    QStringList names;
    for (const Cache &cache : m_caches)
        if (!cache.owned || cache.owner)
            names << cache.name;
    return names;
}

void MemoryRelief::relieve()
{
    qCInfo(lcLifecycle) << pressureNotification;
    Q_EMIT memoryPressure();
    m_caches.removeIf([](const Cache &cache) { return cache.owned && !cache.owner; });
    // A cache emptied may add or drop others: run over a copy.
    const QList<Cache> caches = m_caches;
    // The owner is tested again because a callback run earlier in this loop may have destroyed it.
    for (const Cache &cache : caches)
        if (!cache.owned || cache.owner)
            cache.empty();
}
