/*
 * Serves a local socket that is already listening and hands each connection to the owner's hooks.
 * `connected` decides whether a connection stays; `received` then gets the whole message so far
 * each time bytes arrive, so "ab" followed by "cd" is reported as "ab" and then "abcd". The owner
 * ends the exchange with answer() or drop(), passing back the socket it was given as a plain
 * QObject.
 */
#include "platform/network/qtnetwork/LocalSockets.h"

#include <QtNetwork/QLocalServer>
#include <QtNetwork/QLocalSocket>

namespace {

// A connection answered or dropped is no longer the owner's to hear.
bool isOpen(const QLocalSocket &socket)
{
    return socket.state() == QLocalSocket::ConnectedState;
}

} // namespace

QObject *LocalSockets::serve(qintptr listening, LocalServerHooks hooks, QObject *parent)
{
    auto *server = new QLocalServer(parent);
    if (!server->listen(listening)) {
        delete server;
        return nullptr;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, hooks] {
        while (QLocalSocket *socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!hooks.connected(socket, socket->socketDescriptor())) {
                drop(socket);
                continue;
            }
            // Nothing is read off the socket: what it holds is the whole message so far.
            const auto readFrom = [socket, received = hooks.received] {
                if (isOpen(*socket))
                    received(socket, socket->peek(socket->bytesAvailable()));
            };
            QObject::connect(socket, &QLocalSocket::readyRead, socket, readFrom);
            // Bytes that came before readyRead was connected may raise no further signal, so they
            // are reported here.
            if (socket->bytesAvailable() > 0)
                readFrom();
        }
    });
    return server;
}

void LocalSockets::answer(QObject *connection, QByteArrayView reply)
{
    auto *socket = qobject_cast<QLocalSocket *>(connection);
    socket->write(reply.data(), reply.size());
    // Closes once the reply is written out, whereas abort() in drop() discards what is pending.
    socket->disconnectFromServer();
}

void LocalSockets::drop(QObject *connection)
{
    auto *socket = qobject_cast<QLocalSocket *>(connection);
    socket->abort();
    socket->deleteLater();
}
