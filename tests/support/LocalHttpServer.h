/*
 * Listens on a free loopback port and answers by request path, so client code can be run against
 * known replies. Each connection gathers its bytes in `serve` until the headers are complete, then
 * the request is recorded and its response goes to `respond`, which sends it whole, chunked or
 * through `trickle` and then closes. Signals and timers drive all of this, so the server's thread
 * has to run an event loop while a client waits.
 */
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <optional>

// A small HTTP/1.1 server on 127.0.0.1 for tests and benchmarks: each path answers with a
// fixed response; every request that reaches it is recorded. One request per connection. Given
// a TLS configuration (a certificate and its key) it speaks HTTPS.
class LocalHttpServer final : public QObject
{
public:
    struct Response
    {
        int status = 200;
        QByteArray body;
        // A list, so the headers go out in this order and a name may appear more than once.
        QList<std::pair<QByteArray, QByteArray>> headers;
        // Without it the body is sent chunked, its length unstated.
        bool statesLength = true;
        // When above 0 the stated body goes out one byte per interval, never closing early.
        int trickleMs = 0;
    };
    struct Request
    {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit LocalHttpServer(std::optional<QSslConfiguration> tls = std::nullopt)
        : m_tls(tls.has_value())
    {
        if (tls) {
            auto *server = new QSslServer(this);
            server->setSslConfiguration(*tls);
            m_server = server;
        } else {
            m_server = new QTcpServer(this);
        }
        // No port is named, so the system picks a free one; `port()` and `url()` depend on this
        // call having been made.
        m_server->listen(QHostAddress::LocalHost);
        // A TLS connection is pending only once its handshake is over.
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server->nextPendingConnection())
                serve(socket);
        });
    }

    quint16 port() const { return m_server->serverPort(); }
    QByteArray url(const QByteArray &path) const
    {
        return (m_tls ? "https" : "http") + QByteArray("://127.0.0.1:") +
               QByteArray::number(port()) + path;
    }
    void route(const QByteArray &path, Response response) { m_routes.insert(path, response); }
    void redirect(const QByteArray &path, const QByteArray &location)
    {
        // The empty body goes out with a stated length of 0, so the client need not wait for
        // content.
        route(path, {302, {}, {{"Location", location}}});
    }
    const QList<Request> &requests() const { return m_requests; }
    bool received(const QByteArray &path) const
    {
        for (const Request &request : m_requests)
            if (request.path == path)
                return true;
        return false;
    }

private:
    void serve(QTcpSocket *socket)
    {
        // A request can arrive in several reads, so its bytes gather here until the blank line
        // that ends the headers. The buffer lives as long as the connection: the disconnect
        // handler frees it.
        auto *pending = new QByteArray;
        connect(socket, &QTcpSocket::disconnected, socket, [socket, pending] {
            delete pending;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
            pending->append(socket->readAll());
            const qsizetype end = pending->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = pending->left(end).split('\n');
            pending->clear();
            Request request;
            // "GET /a HTTP/1.1" splits into three parts, and part 1 is "/a". `value()` gives an
            // empty path when the line has no second part.
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
            }
            m_requests.append(request);
            // The path must match a route exactly, query string included. A path without a route
            // gets the 404, and is already recorded by then.
            respond(socket, m_routes.value(request.path, Response{404, "missing", {}}));
        });
    }

    static void respond(QTcpSocket *socket, const Response &response)
    {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
        for (const auto &[name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n";
        // Trickling is decided first, so `statesLength` has no effect on such a response.
        if (response.trickleMs > 0) {
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
            socket->write(head);
            trickle(socket, response.body, response.trickleMs);
            return;
        }
        if (response.statesLength) {
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n\r\n";
            socket->write(head + response.body);
        } else {
            head += "Transfer-Encoding: chunked\r\n\r\n";
            QByteArray body;
            // Each chunk is its size in hexadecimal, then its bytes: a body of 40,000 bytes goes
            // out as 4000, 4000 and 1c40. The zero-sized chunk written after the loop ends the
            // body, and is the only one for an empty body.
            for (qsizetype at = 0; at < response.body.size(); at += 16'384) {
                const QByteArray chunk = response.body.mid(at, 16'384);
                body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
            }
            socket->write(head + body + "0\r\n\r\n");
        }
        // Closes only once the bytes written above have been sent, so the body is not cut short.
        socket->disconnectFromHost();
    }

    // Sends one byte and schedules itself with the rest. "abc" at 10 ms sends at about 0, 10 and
    // 20 ms, and closes at about 30. The socket is the timer's context, so a client that hangs up
    // ends the chain.
    static void trickle(QTcpSocket *socket, QByteArray rest, int intervalMs)
    {
        if (rest.isEmpty()) {
            socket->disconnectFromHost();
            return;
        }
        socket->write(rest.left(1));
        QTimer::singleShot(intervalMs, socket,
                           [socket, rest = rest.mid(1), intervalMs] { trickle(socket, rest, intervalMs); });
    }

    bool m_tls = false;
    QTcpServer *m_server = nullptr;
    QHash<QByteArray, Response> m_routes;
    QList<Request> m_requests;
};
