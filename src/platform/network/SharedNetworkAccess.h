#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

class QNetworkAccessManager;

// The one network access manager that fetchers of web content share, so they share its disk
// cache. Main thread only; it lives as long as the application object.
namespace SharedNetworkAccess {

inline constexpr qint64 diskCacheBytes = 16 * 1024 * 1024;

QNetworkAccessManager &manager();
// Replaces the manager's cache with one of `diskCacheBytes` in the folder, private to the user.
void installCache(const QString &folder);
// Every cached response goes; none is cached without an installed cache.
void clearCache();

} // namespace SharedNetworkAccess
