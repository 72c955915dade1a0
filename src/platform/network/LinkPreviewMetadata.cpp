#include "platform/network/LinkPreviewMetadata.h"

#include "platform/network/NetworkLinkPreviewFetcher.h"

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>

namespace {

LinkPreviewMetadataSource *chosenSource = nullptr;

} // namespace

LinkPreviewMetadataSource &LinkPreviewMetadataSource::shared()
{
    if (chosenSource)
        return *chosenSource;
    // Its own manager without a cache: previews leave nothing on disk.
    static auto *network = new QNetworkAccessManager(QCoreApplication::instance());
    static NetworkLinkPreviewFetcher fetcher(*network, LinkPreviewFetchPolicy::standard());
    return fetcher;
}

void LinkPreviewMetadataSource::setShared(LinkPreviewMetadataSource *source)
{
    chosenSource = source;
}
