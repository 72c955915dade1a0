/*
 * Gathers one link's title and best icon through a set of LinkPreviewDownload children. The page
 * comes first; pageArrived() reads it and starts the icon downloads together, each image is
 * measured on a worker thread, and iconSettled() counts the results back on this object's thread
 * until finish() reports. m_result is filled along the way, so a failed page or icon leaves its
 * fields unset instead of failing the whole fetch.
 */
#include "platform/network/qtnetwork/NetworkLinkPreviewFetch.h"

#include "platform/network/LinkPreviewIcon.h"
#include "platform/network/qtnetwork/LinkPreviewDownload.h"
#include "platform/network/qtnetwork/LinkPreviewPage.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtCore/QTimer>

NetworkLinkPreviewFetch::NetworkLinkPreviewFetch(QNetworkAccessManager &network,
                                                 const LinkPreviewFetchPolicy &policy,
                                                 const QUrl &url, Done done, QObject *parent)
    : QObject(parent), m_network(network), m_policy(policy), m_done(std::move(done))
{
    m_result.answeredURL = url;
    if (m_policy.isBlockedHost(url.host())) {
        // Refused without a request; reported on the next turn like any other result.
        QTimer::singleShot(0, this, [this] { finish(); });
        return;
    }
    auto *page = new LinkPreviewDownload(m_network, m_policy, pageCap, this);
    page->start(url, [this, page, url](std::optional<LinkPreviewDownload::Resource> resource) {
        page->deleteLater();
        // A failed page still goes on, with the asked address as base, so the conventional icon
        // paths are tried. The data pointer is valid for this call alone.
        pageArrived(resource ? &resource->data : nullptr, resource ? resource->finalURL : url);
    });
}

// Runs on a worker thread: it is static and works on its argument alone, and must stay clear of
// the object's members.
std::optional<NetworkLinkPreviewFetch::IconCandidate>
NetworkLinkPreviewFetch::measuredIcon(const QByteArray &bytes)
{
    const std::optional<int> dimension = LinkPreviewIcon::pixelDimension(bytes);
    if (!dimension || *dimension > LinkPreviewIcon::largestSide)
        return std::nullopt;
    const std::optional<QByteArray> png = LinkPreviewIcon::pngThumbnail(bytes);
    if (!png)
        return std::nullopt;
    // The dimension is that of the image as fetched, not of the thumbnail, so icons compete by
    // their original size.
    return IconCandidate{*png, *dimension};
}

void NetworkLinkPreviewFetch::pageArrived(const QByteArray *page, const QUrl &base)
{
    QList<QUrl> candidates;
    if (page) {
        const QString text = LinkPreviewPage::decodedText(*page);
        m_result.title = LinkPreviewPage::extractTitle(text);
        candidates = LinkPreviewPage::extractIconURLs(text, base);
        m_result.answeredURL = base;
    }
    candidates.append(LinkPreviewPage::fallbackIconURLs(base));
    candidates = LinkPreviewPage::uniqueIconCandidates(candidates);
    // Set in full before the first fetch; each fetchIcon() leads to one iconSettled(), which
    // counts it off.
    m_pendingIcons = int(candidates.size());
    if (m_pendingIcons == 0)
        return finish();
    for (const QUrl &candidate : candidates)
        fetchIcon(candidate);
}

void NetworkLinkPreviewFetch::fetchIcon(const QUrl &url)
{
    auto *icon = new LinkPreviewDownload(m_network, m_policy, iconCap, this);
    icon->start(url, [this, icon](std::optional<LinkPreviewDownload::Resource> resource) {
        icon->deleteLater();
        if (!resource)
            return iconSettled(std::nullopt);
        auto *watcher = new QFutureWatcher<std::optional<IconCandidate>>(this);
        // Connected before setFuture(), so a quick result is not missed. The watcher is a child of
        // this object, so deleting the fetch drops the result.
        connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
            watcher->deleteLater();
            iconSettled(watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(measuredIcon, std::move(resource->data)));
    });
}

// Results count in the order they finish; an equal size keeps the earlier one.
void NetworkLinkPreviewFetch::iconSettled(const std::optional<IconCandidate> &icon)
{
    if (icon && icon->dimension > m_bestDimension) {
        m_bestDimension = icon->dimension;
        m_result.iconData = icon->png;
    }
    // Failures count as well: of three candidates with two failing, the third to settle still
    // brings this to 0 and reports.
    if (--m_pendingIcons == 0)
        finish();
}

void NetworkLinkPreviewFetch::finish()
{
    // The result is passed by reference to a member, so a callback that needs it after the fetch
    // is gone must copy it.
    if (Done done = std::exchange(m_done, nullptr))
        done(m_result);
}
