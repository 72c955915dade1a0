/*
 * Looks icons up by their bytes, decodes on a miss and gives a null image for data too large or
 * unreadable.
 */
#include "library/minis/links/LinkIconCache.h"

#include "platform/network/LinkPreviewIcon.h"

LinkIconCache::LinkIconCache() : LinkIconCache(&LinkPreviewIcon::image) {}

LinkIconCache::LinkIconCache(Decoder decode) : m_decode(std::move(decode)) {}

LinkIconCache &LinkIconCache::shared()
{
    static LinkIconCache cache;
    return cache;
}

QImage LinkIconCache::image(const QByteArray &bytes)
{
    if (bytes.size() > LinkPreviewIcon::largestDrawnBytes)
        return {};
    if (const QImage *kept = m_icons.object(bytes))
        return *kept;
    QImage decoded = m_decode(bytes);
    // The cache owns this copy and deletes it once newer icons push it out.
    if (!decoded.isNull())
        m_icons.insert(bytes, new QImage(decoded));
    return decoded;
}
