#pragma once

#include "platform/network/HttpExchange.h"
#include "platform/network/LinkPreviewFetchPolicy.h"
#include "platform/network/LinkPreviewMetadata.h"
#include "platform/network/LocalSocketExchange.h"

#include <QtCore/QString>
#include <functional>

class QByteArrayView;
class QNetworkAccessManager;
class QObject;
class QUrl;

// What the network module (libmirvo_network, over Qt Network) hands the program, as plain
// functions: the program starts without Qt Network and loads it with the first fetch or the
// first local connection.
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

    // Serves the listening local socket, which it takes over and closes with the server (a
    // child of `parent`); null, the descriptor left to the caller, when Qt cannot serve it.
    QObject *(*serveLocalSocket)(qintptr listening, LocalServerHooks hooks, QObject *parent);
    // Sends `reply` on a connection of that server, then closes it once written.
    void (*answerLocalConnection)(QObject *connection, QByteArrayView reply);
    // Closes a connection of that server at once.
    void (*dropLocalConnection)(QObject *connection);

    // Sends the request and calls `done` once on the main thread, unless `owner` is deleted
    // first: that aborts it. Redirects are not followed.
    void (*sendHttp)(QNetworkAccessManager &network, const HttpRequest &request, QObject *owner,
                     std::function<void(const HttpResponse &)> done);
};

namespace NetworkModule {

// Loaded on the first call, from any thread; null without the module, which is logged. What it
// makes lives on the main thread, but the blocking local exchange.
const NetworkFunctions *functions();

} // namespace NetworkModule
