#include "platform/network/NetworkLinkPreviewFetcher.h"

#include "platform/network/LinkPreviewDownload.h"
#include "platform/network/LinkPreviewIcon.h"
#include "platform/network/LinkPreviewPage.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QTimer>

namespace {

struct LinkIconCandidate
{
    QByteArray png;
    int dimension = 0;
};

std::optional<LinkIconCandidate> measuredLinkIcon(const QByteArray &bytes)
{
    const std::optional<int> dimension = LinkPreviewIcon::pixelDimension(bytes);
    if (!dimension || *dimension > LinkPreviewIcon::largestSide)
        return std::nullopt;
    const std::optional<QByteArray> png = LinkPreviewIcon::pngThumbnail(bytes);
    if (!png)
        return std::nullopt;
    return LinkIconCandidate{*png, *dimension};
}

// One page and its icons. The page's steps and the choice of the icon run on the main thread;
// only the measuring and shrinking of each icon leaves it.
class NetworkLinkPreviewFetch final : public LinkPreviewFetch
{
public:
    NetworkLinkPreviewFetch(QNetworkAccessManager &network, const LinkPreviewFetchPolicy &policy,
                            const QUrl &url)
        : m_network(network), m_policy(policy), m_requested(url)
    {
        m_result.answeredURL = url;
        if (m_policy.isBlockedHost(url.host())) {
            // Refused without a request; reported on the next turn like any other result.
            QTimer::singleShot(0, this, [this] { Q_EMIT finished(m_result); });
            return;
        }
        auto *page =
            new LinkPreviewDownload(m_network, m_policy, NetworkLinkPreviewFetcher::pageCap, this);
        page->start(url, [this, page](std::optional<LinkPreviewDownload::Resource> resource) {
            page->deleteLater();
            pageArrived(std::move(resource));
        });
    }

private:
    void pageArrived(std::optional<LinkPreviewDownload::Resource> page)
    {
        const QUrl base = page ? page->finalURL : m_requested;
        QList<QUrl> candidates;
        if (page) {
            const QString text = LinkPreviewPage::decodedText(page->data);
            m_result.title = LinkPreviewPage::extractTitle(text);
            candidates = LinkPreviewPage::extractIconURLs(text, base);
            m_result.answeredURL = base;
        }
        candidates.append(LinkPreviewPage::fallbackIconURLs(base));
        candidates = LinkPreviewPage::uniqueIconCandidates(candidates);
        m_pendingIcons = int(candidates.size());
        if (m_pendingIcons == 0)
            return Q_EMIT finished(m_result);
        for (const QUrl &candidate : candidates)
            fetchIcon(candidate);
    }

    void fetchIcon(const QUrl &url)
    {
        auto *icon =
            new LinkPreviewDownload(m_network, m_policy, NetworkLinkPreviewFetcher::iconCap, this);
        icon->start(url, [this, icon](std::optional<LinkPreviewDownload::Resource> resource) {
            icon->deleteLater();
            if (!resource)
                return iconSettled(std::nullopt);
            auto *watcher = new QFutureWatcher<std::optional<LinkIconCandidate>>(this);
            connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
                watcher->deleteLater();
                iconSettled(watcher->result());
            });
            watcher->setFuture(QtConcurrent::run(measuredLinkIcon, std::move(resource->data)));
        });
    }

    // Results count in the order they finish; an equal size keeps the earlier one.
    void iconSettled(const std::optional<LinkIconCandidate> &icon)
    {
        if (icon && icon->dimension > m_bestDimension) {
            m_bestDimension = icon->dimension;
            m_result.iconData = icon->png;
        }
        if (--m_pendingIcons == 0)
            Q_EMIT finished(m_result);
    }

    QNetworkAccessManager &m_network;
    const LinkPreviewFetchPolicy &m_policy;
    QUrl m_requested;
    LinkPreviewMetadataResult m_result;
    int m_pendingIcons = 0;
    int m_bestDimension = 0;
};

} // namespace

NetworkLinkPreviewFetcher::NetworkLinkPreviewFetcher(QNetworkAccessManager &network,
                                                     LinkPreviewFetchPolicy policy)
    : m_network(network), m_policy(std::move(policy))
{}

std::unique_ptr<LinkPreviewFetch> NetworkLinkPreviewFetcher::fetchMetadata(const QUrl &url)
{
    return std::make_unique<NetworkLinkPreviewFetch>(m_network, m_policy, url);
}
