#include "platform/network/qtnetwork/HttpExchanges.h"

#include <QtCore/QPointer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

constexpr char tooLargeProperty[] = "mirvoAnswerTooLarge";

HttpResponse responseOf(QNetworkReply &reply)
{
    HttpResponse response;
    if (reply.property(tooLargeProperty).toBool()) {
        response.failure = HttpResponse::Failure::tooLarge;
        response.errorText = reply.errorString();
        return response;
    }
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply.readAll();
    bool isNumber = false;
    const double retryAfter = reply.rawHeader("Retry-After").trimmed().toDouble(&isNumber);
    if (isNumber)
        response.retryAfterSeconds = retryAfter;
    const QNetworkReply::NetworkError error = reply.error();
    // An HTTP error status is an answer, not a transport failure.
    if (error != QNetworkReply::NoError && response.status == 0) {
        if (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            response.failure = HttpResponse::Failure::timedOut;
        else if (error == QNetworkReply::SslHandshakeFailedError)
            response.failure = HttpResponse::Failure::tls;
        else
            response.failure = HttpResponse::Failure::network;
        response.errorText = reply.errorString();
    } else {
        response.errorText =
            reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    }
    return response;
}

} // namespace

void HttpExchanges::send(QNetworkAccessManager &network, const HttpRequest &request,
                         QObject *owner, std::function<void(const HttpResponse &)> done)
{
    QNetworkRequest qrequest(request.url);
    qrequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::ManualRedirectPolicy);
    qrequest.setTransferTimeout(request.transferTimeoutMs);
    for (const auto &[name, value] : request.headers)
        qrequest.setRawHeader(name, value);
    QNetworkReply *reply = network.sendCustomRequest(qrequest, request.method, request.body);
    if (const qint64 cap = request.maximumBodyBytes; cap > 0)
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [reply, cap](qint64 received, qint64 total) {
                             if (received <= cap && total <= cap)
                                 return;
                             reply->setProperty(tooLargeProperty, true);
                             reply->abort();
                         });
    const QPointer<QObject> guard(owner);
    QObject::connect(owner, &QObject::destroyed, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, done = std::move(done)] {
                         reply->deleteLater();
                         if (guard)
                             done(responseOf(*reply));
                     });
}
