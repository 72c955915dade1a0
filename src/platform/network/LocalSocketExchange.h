#pragma once

#include <QtCore/QtGlobal>
#include <expected>
#include <functional>

class QByteArray;
class QObject;
class QString;

// Local (Unix stream) sockets in the program's terms, as the network module serves them over
// Qt Network and the program's own fallback talks over them.

enum class LocalExchangeError {
    NoListener, // nothing listens at the path
    Untrusted,  // the peer check refused the listener
    Broken,     // the connection broke or timed out before the answer
};

// Told a connected socket's descriptor, answers whether the other end may be talked to.
using LocalPeerCheck = std::function<bool(qintptr descriptor)>;

// Blocking: connects to the listener at `path`, sends `message` once `trusted` approves the peer,
// and answers the first byte the peer sends back before the deadline.
using LocalExchange = std::expected<char, LocalExchangeError> (*)(const QString &path,
                                                                  const QByteArray &message,
                                                                  int timeoutMs,
                                                                  const LocalPeerCheck &trusted);

// What a local server asks its owner about each connection. The connection is a QObject that
// goes when the connection ends, and with it whatever is tied to it (a timeout).
struct LocalServerHooks
{
    // A peer connected; false refuses it, and it is closed at once.
    std::function<bool(QObject *connection, qintptr descriptor)> connected;
    // All the peer has sent so far; called again as more comes, until the connection is
    // answered or dropped.
    std::function<void(QObject *connection, const QByteArray &received)> received;
};
