/*
 * Checks that a rescued draft becomes a fresh, unlocked note in no folder, with all its dates set
 * to the given moment, and that it survives being written to JSON and read back.
 */
#include "model/note/NoteCrypto.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/RescuedDraftNote.h"
#include "platform/security/InMemoryKeychain.h"

#include <gtest/gtest.h>

TEST(RescuedDraftNoteTest, TheDraftBecomesANewNoteOfItsOwnThatReadsBackAsWritten)
{
    const Date now(800000000.5);
    // The leading spaces and the trailing no-break space would vanish if the text were trimmed
    // anywhere on the way.
    const QString draft = QStringLiteral("  call the plumber\nbefore Friday \u00a0");
    // Two notes from the same draft and moment must still get different ids.
    const NoteRecord first = RescuedDraftNote::make(draft, now);
    const NoteRecord second = RescuedDraftNote::make(draft, now);

    EXPECT_EQ(first.text, draft) << "kept as typed";
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.modifiedAt, now);
    EXPECT_EQ(first.contentEditedAt, now);
    EXPECT_EQ(first.lastViewedAt, now);
    EXPECT_FALSE(first.isLocked);
    EXPECT_TRUE(first.folderIDs.isEmpty());

    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    const auto written = first.toJson(crypto);
    ASSERT_TRUE(written.has_value());
    const JsonResult<NoteRecord> read = NoteRecord::fromJson(*written);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->id, first.id);
    EXPECT_EQ(read->text, draft);
}
