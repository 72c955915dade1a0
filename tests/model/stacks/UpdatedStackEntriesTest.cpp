/*
 * Checks how notes are moved into one saved stack entry and how the errors read.
 * updatedStackEntries takes the note ids, the target's id and the whole list of entries, and
 * returns either the new list or a SavedStackError. The tests build small lists with stackEntry
 * and compare ids, edit sizes and closed marks on both the losing and the gaining side. The last
 * test fixes the wording of the four errors.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/saved/UpdatedStackEntries.h"

#include <gtest/gtest.h>

namespace {

using Entry = StackPersistenceFile::Entry;
using EditSize = Entry::MemberEditSize;

const QUuid target = testID(100), source = testID(101);

// Ids numbered upward from first. The ranges used together must not overlap (1000 to 1027 and 2000
// to 2002), because a note the target already holds adds nothing to its size.
QList<QUuid> notes(int first, int count)
{
    QList<QUuid> ids;
    for (int i = 0; i < count; ++i)
        ids.append(testID(first + i));
    return ids;
}

} // namespace

TEST(UpdatedStackEntriesTest, TheTargetMayReachThirtyButNotPassIt)
{
    // 28 notes leave room for two: 28 + 3 = 31 is refused as a whole, while 28 + 2 = 30 is
    // accepted.
    const QList<Entry> entries{stackEntry(target, notes(1000, 28))};
    const auto tooMany = updatedStackEntries(notes(2000, 3), target, entries);
    ASSERT_FALSE(tooMany);
    EXPECT_EQ(tooMany.error(), SavedStackError::capacity());

    const auto full = updatedStackEntries(notes(2000, 2), target, entries);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->first().orderedNoteIDs.size(), 30);
}

TEST(UpdatedStackEntriesTest, RepeatedAndPresentNotesCountOnce)
{
    const QList<Entry> entries{stackEntry(target, {B, C})};
    const auto result = updatedStackEntries({A, A, B}, target, entries);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->first().orderedNoteIDs, (QList<QUuid>{B, C, A}));

    // Nothing new for the target: the list comes back as it was, the other entry's B too.
    const QList<Entry> shared{stackEntry(target, {B, C}), stackEntry(source, {B})};
    EXPECT_EQ(updatedStackEntries({B, C}, target, shared), shared);
}

TEST(UpdatedStackEntriesTest, AnUnknownTargetHasChangedEvenWithNoNotes)
{
    // An empty list of notes also means nothing new, which for a known target returns the list
    // unchanged; the missing target has to win over that.
    const auto result = updatedStackEntries({}, target, {stackEntry(source, {A})});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), SavedStackError::changed());
}

TEST(UpdatedStackEntriesTest, NotesMoveWithTheirSizesAndEmptiedSourcesGo)
{
    Entry targetEntry = stackEntry(target, {C});
    // The target carries a size and a closed mark for A although A is not yet among its notes, so
    // the move meets leftovers on arrival.
    targetEntry.memberEditSizes = QList<EditSize>{{C, 10, 10}, {A, 11, 11}};
    targetEntry.closedMemberIDs = QList<QUuid>{A};
    Entry keeping = stackEntry(source, {A, D});
    keeping.memberEditSizes = QList<EditSize>{{A, 20, 20}, {D, 21, 21}};
    keeping.closedMemberIDs = QList<QUuid>{A};
    const QUuid emptied = testID(102);

    // The target stands last on purpose: the entry emptied of B drops out from between the two
    // others, which keep their order at indexes 0 and 1.
    const auto result =
        updatedStackEntries({A, B}, target, {keeping, stackEntry(emptied, {B}), targetEntry});
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 2);
    const Entry &left = (*result)[0];
    EXPECT_EQ(left.orderedNoteIDs, QList<QUuid>{D});
    EXPECT_EQ(left.memberEditSizes, (QList<EditSize>{{D, 21, 21}}));
    EXPECT_EQ(left.closedMemberIDs, QList<QUuid>{});
    const Entry &moved = (*result)[1];
    EXPECT_EQ(moved.orderedNoteIDs, (QList<QUuid>{C, A, B}));
    // A's size from its source, 20, goes in ahead of the 11 the target already had, which is kept.
    EXPECT_EQ(moved.memberEditSizes, (QList<EditSize>{{C, 10, 10}, {A, 20, 20}, {A, 11, 11}}));
    // A was marked closed in both entries; after the move neither list names it.
    EXPECT_EQ(moved.closedMemberIDs, QList<QUuid>{});
}

TEST(SavedStackErrorTest, EachCaseHasItsSentenceAndSaveKeepsItsDetailLine)
{
    // An empty detail still leaves the line break after the sentence.
    EXPECT_EQ(SavedStackError::save({}).errorDescription(),
              QStringLiteral("Your stack changes could not be saved.\n"));
    EXPECT_EQ(SavedStackError::save(QStringLiteral("Disk full")).errorDescription(),
              QStringLiteral("Your stack changes could not be saved.\nDisk full"));
    EXPECT_EQ(SavedStackError::capacity().errorDescription(),
              QStringLiteral("A stack can contain up to 30 notes."));
    EXPECT_EQ(SavedStackError::name().errorDescription(),
              QStringLiteral("Enter a stack name with 1–60 characters."));
    EXPECT_EQ(SavedStackError::changed().errorDescription(),
              QStringLiteral("These stacks have changed. Try the action again."));
}
