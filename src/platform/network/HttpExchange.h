#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

// One HTTP request and its answer in plain values, so code above the network module can talk
// HTTP without linking Qt Network (the module sends it, NetworkFunctions::sendHttp).
struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The request fails when no byte moves for this long.
    int transferTimeoutMs = 30000;
    // An answer whose body passes this many bytes is cut off as it arrives; 0 takes any size.
    qint64 maximumBodyBytes = 0;
};

struct HttpResponse
{
    enum class Failure { none, timedOut, network, tls, tooLarge };

    Failure failure = Failure::none;
    // The transport's own words when it failed; the status line's otherwise.
    QString errorText;
    int status = 0; // 0 when no answer came
    QByteArray body;
    // The server's "Retry-After" in seconds, when it sent a number.
    std::optional<double> retryAfterSeconds;

    bool answered() const { return failure == Failure::none && status > 0; }
};
