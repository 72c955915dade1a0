#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <functional>

// The one list of caches that can be emptied when memory runs short, each added by the
// subsystem that owns it. A relief first tells everyone listening ("mirvoMemoryPressure"),
// then empties the caches in the order they were added. Main thread only.
class MemoryRelief final : public QObject
{
    Q_OBJECT

public:
    static constexpr auto pressureNotification = "mirvoMemoryPressure";

    static MemoryRelief &shared();

    // The cache is emptied by `empty` until `owner` goes; without an owner it stays listed.
    void addCache(const QString &name, std::function<void()> empty, QObject *owner = nullptr);
    QStringList cacheNames() const;
    // Announces the pressure, then empties every cache.
    void relieve();

Q_SIGNALS:
    void memoryPressure();

private:
    struct Cache
    {
        QString name;
        std::function<void()> empty;
        QPointer<QObject> owner;
        bool owned = false;
    };
    QList<Cache> m_caches;
};
