#pragma once

#include "platform/network/LinkPreviewFetchPolicy.h"
#include "platform/network/LinkPreviewMetadata.h"

class QNetworkAccessManager;

// The link metadata fetcher on the network: the page (at most 250,000 bytes) for its title
// and icon links, then up to twelve icon candidates at once (at most 1,000,000 bytes each),
// measured and shrunk off the main thread; the largest icon wins. Every address passes the
// policy first, every redirect too. Main thread.
class NetworkLinkPreviewFetcher final : public LinkPreviewMetadataSource
{
public:
    static constexpr qint64 pageCap = 250'000;
    static constexpr qint64 iconCap = 1'000'000;

    NetworkLinkPreviewFetcher(QNetworkAccessManager &network, LinkPreviewFetchPolicy policy);

    std::unique_ptr<LinkPreviewFetch> fetchMetadata(const QUrl &url) override;

private:
    QNetworkAccessManager &m_network;
    LinkPreviewFetchPolicy m_policy;
};
