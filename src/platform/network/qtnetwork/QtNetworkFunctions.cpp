/*
 * Offers the Qt Network implementation of the module as one table of function pointers. The small
 * functions here create the access manager, manage its disk cache and start link preview fetches;
 * the remaining entries point straight at the policy, local socket and HTTP code. Callers get the
 * table from the exported function and reach the rest through it.
 */
#include "platform/network/NetworkFunctions.h"
#include "platform/network/SharedNetworkAccess.h"
#include "platform/network/qtnetwork/HttpExchanges.h"
#include "platform/network/qtnetwork/LocalSockets.h"
#include "platform/network/qtnetwork/NetworkLinkPreviewFetch.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkDiskCache>

namespace {

QNetworkAccessManager *newManager(QObject *parent)
{
    return new QNetworkAccessManager(parent);
}

void installCache(QNetworkAccessManager &network, const QString &folder)
{
    // Fetched pages say where the user has been: the cache is for the user's eyes only.
    QDir().mkpath(folder);
    // The folder must exist by now, and it is closed to others before the cache is pointed at it.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    auto *cache = new QNetworkDiskCache;
    cache->setCacheDirectory(folder);
    cache->setMaximumCacheSize(SharedNetworkAccess::diskCacheBytes);
    network.setCache(cache); // takes it, and drops the cache before
}

void clearCache(QNetworkAccessManager &network)
{
    // A manager may have no cache installed, and then there is nothing to do. Clearing drops the
    // entries but leaves the cache in place.
    if (QAbstractNetworkCache *cache = network.cache())
        cache->clear();
}

void fetchLinkMetadata(QNetworkAccessManager &network, const LinkPreviewFetchPolicy &policy,
                       const QUrl &url, QObject *owner,
                       std::function<void(const LinkPreviewMetadataResult &)> done)
{
    // Owned by `owner`, whose deletion cancels the fetch. The manager and the policy are held by
    // reference and must outlive it.
    new NetworkLinkPreviewFetch(network, policy, url, std::move(done), owner);
}

} // namespace

// The module's entry point (NetworkModule).
extern "C" const NetworkFunctions *mirvoNetworkFunctions()
{
    // Filled by position, so the order must follow the fields of NetworkFunctions. Being static,
    // the table is built once and the returned pointer stays valid after the call.
    static const NetworkFunctions functions{newManager,
                                            installCache,
                                            clearCache,
                                            &LinkPreviewFetchPolicy::standard,
                                            fetchLinkMetadata,
                                            LocalSockets::serve,
                                            LocalSockets::answer,
                                            LocalSockets::drop,
                                            HttpExchanges::send};
    return &functions;
}
