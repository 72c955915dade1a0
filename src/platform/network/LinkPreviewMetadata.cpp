/*
 * Answers the source set last, or the network fetcher while none is set. The pointer is only
 * borrowed, and null restores the default.
 */
#include "platform/network/LinkPreviewMetadata.h"

#include "platform/network/NetworkLinkPreviewFetcher.h"

namespace {

LinkPreviewMetadataSource *chosenSource = nullptr;

} // namespace

LinkPreviewMetadataSource &LinkPreviewMetadataSource::shared()
{
    if (chosenSource)
        return *chosenSource;
    return NetworkLinkPreviewFetcher::standard();
}

void LinkPreviewMetadataSource::setShared(LinkPreviewMetadataSource *source)
{
    chosenSource = source;
}
