/*
 * Sends one request through Qt Network and turns the finished reply into plain values. A size cap
 * is enforced while data arrives, by marking the reply and aborting it. Every ending, aborts
 * included, comes through the finished signal, where the answer is built only if the owner still
 * lives.
 */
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
    // Checked first, because the abort leaves a cancelled error on the reply, which would be taken
    // for a timeout below.
    if (reply.property(tooLargeProperty).toBool()) {
        response.failure = HttpResponse::Failure::tooLarge;
        response.errorText = reply.errorString();
        return response;
    }
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.body = reply.readAll();
    bool isNumber = false;
    // The header's date form does not parse as a number and leaves the value empty.
    const double retryAfter = reply.rawHeader("Retry-After").trimmed().toDouble(&isNumber);
    if (isNumber)
        response.retryAfterSeconds = retryAfter;
    const QNetworkReply::NetworkError error = reply.error();
    // An HTTP error status is an answer, not a transport failure; a failure within a 2xx answer
    // (a body that would not decompress) is.
    const bool successStatus = response.status >= 200 && response.status < 300;
    // A 404 carries a Qt error but keeps its status and body; a 200 that breaks midway becomes a
    // failure with status 0 and no body.
    if (error != QNetworkReply::NoError && (response.status == 0 || successStatus)) {
        response.status = 0;
        response.body.clear();
        // Qt's transfer timeout ends a reply as a cancelled operation, hence both codes.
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
    // A capped answer comes uncompressed, so what arrives is what it holds: a small compressed
    // answer could unpack past the cap in one piece.
    if (request.maximumBodyBytes > 0)
        qrequest.setRawHeader("Accept-Encoding", "identity");
    // Setting a raw header replaces an earlier one of the same name, so the last value counts.
    for (const auto &[name, value] : request.headers)
        qrequest.setRawHeader(name, value);
    QNetworkReply *reply = network.sendCustomRequest(qrequest, request.method, request.body);
    if (const qint64 cap = request.maximumBodyBytes; cap > 0) {
        // Nothing is read before the end, so the bytes available are the whole body so far. With a
        // cap of 1000, a stated length of 5000 is cut off at the headers; without a stated length,
        // which reads as 0, the cut comes once more than 1000 bytes wait.
        auto cutOffPastCap = [reply, cap] {
            if (reply->bytesAvailable() <= cap && reply->header(QNetworkRequest::ContentLengthHeader)
                                                          .toLongLong() <= cap)
                return;
            // Set before the abort, which can emit finished at once and so run the handler that
            // reads this mark.
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        };
        QObject::connect(reply, &QNetworkReply::readyRead, reply, cutOffPastCap);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, cutOffPastCap);
    }
    // A QPointer is already null when its object emits destroyed, so the abort that follows from
    // it does not reach `done`.
    const QPointer<QObject> guard(owner);
    QObject::connect(owner, &QObject::destroyed, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, guard, done = std::move(done)] {
                         reply->deleteLater();
                         if (guard)
                             done(responseOf(*reply));
                     });
}
