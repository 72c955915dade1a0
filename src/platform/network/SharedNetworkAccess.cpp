#include "platform/network/SharedNetworkAccess.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkDiskCache>

QNetworkAccessManager &SharedNetworkAccess::manager()
{
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return *shared;
}

void SharedNetworkAccess::installCache(const QString &folder)
{
    // Fetched pages say where the user has been: the cache is for the user's eyes only.
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto *cache = new QNetworkDiskCache;
    cache->setCacheDirectory(folder);
    cache->setMaximumCacheSize(diskCacheBytes);
    manager().setCache(cache); // takes it, and drops the cache before
}

void SharedNetworkAccess::clearCache()
{
    if (QAbstractNetworkCache *cache = manager().cache())
        cache->clear();
}
