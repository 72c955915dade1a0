/*
 * Checks a cache of previews keyed by id, where each entry also carries the date of the version it
 * was made for. It holds at most 1200 entries; a hit counts as use, and a new entry pushes out the
 * one unused for longest.
 */
#include "model/previews/NotePreviewCache.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NotePreviewCache, TheLeastRecentlyUsedEntryGoesFirst)
{
    NotePreviewCache cache;
    QList<QUuid> ids;
    for (int i = 0; i < 1200; ++i) {
        ids.append(QUuid::createUuid());
        cache.insert(ids.last(), Date(i), {QString::number(i), std::nullopt});
    }
    // A hit on the first entry makes the second the least recently used.
    ASSERT_TRUE(cache.lookup(ids[0], Date(0)));
    cache.insert(QUuid::createUuid(), Date(0), {});
    EXPECT_EQ(cache.size(), 1200);
    EXPECT_TRUE(cache.contains(ids[0]));
    EXPECT_FALSE(cache.contains(ids[1]));
    EXPECT_TRUE(cache.contains(ids[2]));
}

TEST(NotePreviewCache, AnEntryServesOnlyTheVersionItWasMadeFor)
{
    NotePreviewCache cache;
    const QUuid id = QUuid::createUuid();
    cache.insert(id, Date(10), {u"old"_s, std::nullopt});
    // A miss on the date doesn't remove the entry, as the last lookup shows.
    EXPECT_FALSE(cache.lookup(id, Date(11)));
    EXPECT_FALSE(cache.holds(id, Date(11)));
    EXPECT_EQ(cache.lookup(id, Date(10))->body, u"old"_s);
}
