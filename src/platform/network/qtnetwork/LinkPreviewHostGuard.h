#pragma once

#include <QtCore/QString>

class QHostAddress;

// Which hosts a link preview may send a request to: never the machine itself, the local
// network, link-local or unique-local ranges, multicast, or a cloud's instance-metadata
// service. Pure; any thread.
namespace LinkPreviewHostGuard {

// The name test on a URL's host as QUrl reports it (an IPv6 literal without its brackets):
// local names, numeric forms of blocked IPv4 addresses and the known IPv6 prefixes.
bool isBlockedHost(QStringView host);

// The test on an address a host name resolved to, by our own table of ranges (Qt's
// isGlobal() calls 10/8, 192.168/16 and fc00::/7 global).
bool isBlockedAddress(const QHostAddress &address);

} // namespace LinkPreviewHostGuard
