/*
 * Fetches one web resource into memory as a chain of asynchronous steps. start() arms the deadline
 * and queues request(), which checks the address and resolves its host; send() then issues the
 * GET, received() gathers the body, and ended() either goes back to request() with a redirect
 * target or reports. Success, refusal and the deadline all leave through finish(). m_reply is set
 * just while a transfer is current, and the handlers test it to notice that finish() has already
 * run.
 */
#include "platform/network/qtnetwork/LinkPreviewDownload.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <algorithm>

namespace {

constexpr qint64 unstatedLinkLengthReserve = 32'768;

bool isLinkPreviewWebScheme(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https");
}

} // namespace

// Both references are kept, so the network manager and the policy must outlive the download.
LinkPreviewDownload::LinkPreviewDownload(QNetworkAccessManager &network,
                                         const LinkPreviewFetchPolicy &policy, qint64 cap,
                                         QObject *parent)
    : QObject(parent), m_network(network), m_policy(policy), m_cap(cap)
{}

LinkPreviewDownload::~LinkPreviewDownload()
{
    if (m_reply) {
        // abort() emits finished(), which would run ended() on an object being destroyed. The
        // callback is not called from here.
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void LinkPreviewDownload::start(const QUrl &url, Done done)
{
    m_done = std::move(done);
    m_deadline = new QObject(this);
    // Armed once, so a single deadline covers the name lookups and all redirects together.
    m_policy.scheduler->schedule(m_policy.totalDeadline, m_deadline,
                                 [this] { finish(std::nullopt); });
    // Never answer inside start: the caller is still setting up.
    QTimer::singleShot(0, this, [this, url] { request(url); });
}

void LinkPreviewDownload::request(const QUrl &url)
{
    if (!isLinkPreviewWebScheme(url) || m_policy.isBlockedHost(url.host()))
        return finish(std::nullopt);
    // A harmless name may resolve to a private address: every address must pass too.
    m_policy.resolve(
        url.host(), this, [this, url](const LinkPreviewFetchPolicy::Addresses &addresses) {
            // An empty list, as from a failed lookup, is refused, and one blocked address among
            // several is enough to refuse the host.
            const bool refused =
                addresses.isEmpty() || std::ranges::any_of(addresses, m_policy.isBlockedAddress);
            if (refused)
                return finish(std::nullopt);
            send(url);
        });
}

void LinkPreviewDownload::send(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("User-Agent", "Mozilla/5.0");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // Nothing of a preview is kept: no cache, no cookies, no credentials.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    request.setTransferTimeout(m_policy.transferTimeoutMs);
    // After a redirect the buffer may still hold the body of the hop before.
    m_buffer.clear();
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant stated = m_reply->header(QNetworkRequest::ContentLengthHeader);
        const qint64 length = stated.isValid() ? stated.toLongLong() : 0;
        if (length > m_cap)
            return finish(std::nullopt);
        // With no stated length and a cap of 250,000 this reserves 32,768 bytes; a smaller cap
        // would be reserved whole.
        m_buffer.reserve(length > 0 ? length : std::min(m_cap, unstatedLinkLengthReserve));
    });
    connect(m_reply, &QNetworkReply::readyRead, this, &LinkPreviewDownload::received);
    connect(m_reply, &QNetworkReply::finished, this, &LinkPreviewDownload::ended);
}

void LinkPreviewDownload::received()
{
    if (!m_reply)
        return;
    const QByteArray chunk = m_reply->readAll();
    // Tested before appending: at a cap of 250,000 with 249,000 bytes held, 1,000 more are kept
    // and 1,001 more refuse the download.
    if (m_buffer.size() + chunk.size() > m_cap)
        return finish(std::nullopt);
    m_buffer.append(chunk);
}

void LinkPreviewDownload::ended()
{
    if (!m_reply)
        return;
    // Takes what arrived since the last readyRead. This may pass the cap and call finish(), which
    // clears m_reply, hence the second test.
    received();
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const QUrl answered = m_reply->url();
    const bool failed = m_reply->error() != QNetworkReply::NoError;
    m_reply->deleteLater();
    m_reply = nullptr;
    if (status >= 300 && status < 400 && target.isValid()) {
        // With a maximum of 3, the fourth redirect ends the download.
        if (++m_redirects > m_policy.maximumRedirects)
            return finish(std::nullopt);
        // A relative target is resolved against the address that answered.
        return request(answered.resolved(target.toUrl()));
    }
    if (failed || status < 200 || status > 299)
        return finish(std::nullopt);
    finish(Resource{std::exchange(m_buffer, {}), answered});
}

void LinkPreviewDownload::finish(std::optional<Resource> resource)
{
    delete m_deadline;
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }
    // The callback is moved out before it runs, so a second finish() finds none and reports
    // nothing.
    if (Done done = std::exchange(m_done, nullptr))
        done(std::move(resource));
}
