#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QNetworkAccessManager;

// The one network access manager that fetchers of web content share, so they share its disk
// cache. It and its cache are made with the first fetch, which loads the network module: the
// launch only names the cache's folder. Main thread only; it lives as long as the application
// object.
namespace SharedNetworkAccess {

inline constexpr qint64 diskCacheBytes = 16 * 1024 * 1024;

// Null without the network module.
QNetworkAccessManager *manager();
// The manager's cache is one of `diskCacheBytes` in the folder, private to the user: from now
// on if the manager is made, else from when it is.
void setCacheFolder(const QString &folder);
// Every cached response goes; none is cached without an installed cache.
void clearCache();

} // namespace SharedNetworkAccess
