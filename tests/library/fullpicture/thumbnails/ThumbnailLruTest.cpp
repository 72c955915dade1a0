#include "library/fullpicture/thumbnails/FullPictureThumbnailCache.h"
#include "library/fullpicture/thumbnails/ThumbnailLru.h"

#include <gtest/gtest.h>

namespace {

// The cost of a picture 384 pixels square: 80 of them fill the cost limit exactly.
constexpr qint64 fullSquareCost = 384 * 384 * 4;

QString lruKey(int index)
{
    return QStringLiteral("key-%1").arg(index);
}

} // namespace

TEST(ThumbnailLruTest, TheEightyFirstPictureLetsTheLeastRecentlyUsedGo)
{
    ThumbnailLru lru(FullPictureThumbnailCache::countLimit, FullPictureThumbnailCache::costLimit);
    for (int index = 0; index < 80; ++index)
        lru.insert(lruKey(index), QImage(1, 1, QImage::Format_RGB32), fullSquareCost);
    EXPECT_EQ(lru.count(), 80);
    EXPECT_EQ(lru.totalCost(), FullPictureThumbnailCache::costLimit) << "at the limit, not over";

    // Looked up, the oldest is the newest again; the second oldest goes instead.
    ASSERT_TRUE(lru.find(lruKey(0)));
    lru.insert(lruKey(80), QImage(1, 1, QImage::Format_RGB32), 4);
    EXPECT_EQ(lru.count(), 80);
    EXPECT_TRUE(lru.contains(lruKey(0)));
    EXPECT_FALSE(lru.contains(lruKey(1)));
    EXPECT_FALSE(lru.find(lruKey(1)));
}

TEST(ThumbnailLruTest, CostOverTheLimitEvictsBelowTheCountLimitButKeepsTheNewcomer)
{
    ThumbnailLru lru(FullPictureThumbnailCache::countLimit, FullPictureThumbnailCache::costLimit);
    for (int index = 0; index < 79; ++index)
        lru.insert(lruKey(index), QImage(), fullSquareCost);
    lru.insert(lruKey(79), QImage(), fullSquareCost + 4);
    EXPECT_EQ(lru.count(), 79);
    EXPECT_FALSE(lru.contains(lruKey(0)));
    EXPECT_EQ(lru.totalCost(), 78 * fullSquareCost + fullSquareCost + 4);

    // A single picture costlier than the whole limit stays, alone.
    lru.insert(QStringLiteral("huge"), QImage(), FullPictureThumbnailCache::costLimit + 1);
    EXPECT_EQ(lru.count(), 1);
    EXPECT_TRUE(lru.contains(QStringLiteral("huge")));

    // Inserting a key again replaces its cost rather than adding to it.
    lru.insert(QStringLiteral("huge"), QImage(), 8);
    EXPECT_EQ(lru.totalCost(), 8);
}
