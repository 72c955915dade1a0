#pragma once

#include "platform/network/LinkPreviewFetchPolicy.h"
#include "platform/network/LinkPreviewMetadata.h"

class QNetworkAccessManager;

// The link metadata fetcher on the network, run by the network module, which the first fetch
// loads (the fetch itself: NetworkLinkPreviewFetch). Without the module, or without a
// manager, every fetch is a result without title and icon. Main thread.
class NetworkLinkPreviewFetcher final : public LinkPreviewMetadataSource
{
public:
    // The policy's scheduler is Scheduler::main() when it names none.
    NetworkLinkPreviewFetcher(QNetworkAccessManager *network, LinkPreviewFetchPolicy policy);

    // The program's: the standard policy, over a manager of its own without a cache, so
    // previews leave nothing on disk. Loads the module.
    static NetworkLinkPreviewFetcher &standard();

    std::unique_ptr<LinkPreviewFetch> fetchMetadata(const QUrl &url) override;

private:
    QNetworkAccessManager *m_network;
    LinkPreviewFetchPolicy m_policy;
};
