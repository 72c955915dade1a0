/*
 * Checks a cache of redaction scan results that is keyed by a note and a revision. An entry
 * answers only while revision, modification date and rich text size stay the same, and trimming
 * drops entries of notes that are gone once enough have piled up.
 */
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/sidecars/RedactionScanCache.h"

#include <gtest/gtest.h>

namespace {

NoteRecord note()
{
    NoteRecord record;
    record.id = Identifier::make();
    record.modifiedAt = Date(100);
    record.richTextDataV2 = QByteArray("rtfd-1234");
    return record;
}

TEST(RedactionScanCache, AnswersWhileRevisionDateAndSizesStay)
{
    RedactionScanCache cache;
    NoteRecord record = note();
    EXPECT_EQ(cache.lookup(record, 3), std::nullopt);

    cache.store(record, 3, QString(" hidden"));
    // Two layers: the outer optional says whether there is an entry, the inner one whether that
    // entry holds an override.
    EXPECT_EQ(cache.lookup(record, 3), std::optional<std::optional<QString>>(QString(" hidden")));
    NoteRecord moved = record;
    moved.frame = Rect(1, 2, 3, 4);
    moved.isOpen = false;
    EXPECT_TRUE(cache.lookup(moved, 3)) << "placement changes are served from the cache";

    NoteRecord redated = record;
    redated.modifiedAt = Date(101);
    NoteRecord resized = record;
    // One byte longer with the date unchanged, so only the size can give the change away.
    resized.richTextDataV2 = QByteArray("rtfd-12345");
    NoteRecord released = record;
    released.richTextDataV2.reset();
    for (const NoteRecord &changed : {redated, resized, released})
        EXPECT_EQ(cache.lookup(changed, 3), std::nullopt);
    EXPECT_EQ(cache.lookup(record, 4), std::nullopt) << "a new revision";

    cache.store(record, 4, std::nullopt);
    EXPECT_EQ(cache.lookup(record, 4), std::make_optional(std::optional<QString>()))
        << "no override is cached too";
}

TEST(RedactionScanCache, ShrinksToTheLiveNotesOnceTheSlackIsUsed)
{
    RedactionScanCache cache;
    const NoteRecord live = note();
    cache.store(live, 0, std::nullopt);
    for (qsizetype i = 0; i < RedactionScanCache::slack; ++i)
        cache.store(note(), 0, std::nullopt);
    // slack + 1 entries are still tolerated, though just one note is live. The next one makes
    // slack + 2, and trimming then leaves only the live note.
    cache.trim({live});
    EXPECT_EQ(cache.size(), RedactionScanCache::slack + 1);

    cache.store(note(), 0, std::nullopt);
    cache.trim({live});
    EXPECT_EQ(cache.size(), 1);
    EXPECT_TRUE(cache.lookup(live, 0));
}

} // namespace
