#pragma once

#include "platform/network/LinkPreviewFetchPolicy.h"
#include "platform/network/LinkPreviewMetadata.h"

#include <QtCore/QString>
#include <functional>

class QNetworkAccessManager;
class QObject;
class QUrl;

// What the network module (libmirvo_network, over Qt Network) hands the program, as plain
// functions: the program starts without Qt Network and loads it with the first fetch.
struct NetworkFunctions
{
    QNetworkAccessManager *(*newManager)(QObject *parent);
    // A disk cache in the folder, private to the user, replaces the manager's cache.
    void (*installCache)(QNetworkAccessManager &network, const QString &folder);
    void (*clearCache)(QNetworkAccessManager &network);
    // The host guard's policy with the system resolver; no scheduler set.
    LinkPreviewFetchPolicy (*standardPolicy)();
    // Fetches the link's page and icons under the policy, which must outlive the fetch, and
    // calls `done` once on the main thread, unless `owner` is deleted first: that cancels it.
    void (*fetchLinkMetadata)(QNetworkAccessManager &network, const LinkPreviewFetchPolicy &policy,
                              const QUrl &url, QObject *owner,
                              std::function<void(const LinkPreviewMetadataResult &)> done);
};

namespace NetworkModule {

// Loaded on the first call; null without the module, which is logged. Main thread.
const NetworkFunctions *functions();

} // namespace NetworkModule
