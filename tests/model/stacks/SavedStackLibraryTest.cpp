/*
 * Exercises the catalogue of saved stacks: merging live stacks into its entries, editing and
 * announcing them, cleaning lists of records, and choosing the name to show. The library tests
 * fill a fresh library through setEntries, call an operation and read entries() back, where the
 * order of the entries matters as much as their content. The two cleaners, sanitizeEntries and
 * repairBookmarks, are static: they take a list and the ids already taken and return a new list.
 * Signal spies are attached before the calls they count, since a spy records only what is emitted
 * after its creation.
 */
#include "StackEntryTestSupport.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "model/stacks/saved/SavedStackLibrary.h"

#include <QtCore/QSet>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Entry = StackPersistenceFile::Entry;
using EditSize = Entry::MemberEditSize;

const QUuid stackS = testID(100), stackT = testID(101), stackU = testID(102);
// The two dates differ so that a date the merge keeps can be told from one it stamps.
const QDateTime writeTime = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
const QDateTime earlier = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);

// Leaves lastUsedAt unset, which lets the merge test see it filled with the write time.
Entry closedStack(const QList<QUuid> &members, const QList<QUuid> &closed)
{
    Entry entry = stackEntry(stackS, members);
    entry.closedMemberIDs = closed;
    entry.createdAt = earlier;
    return entry;
}

} // namespace

// The catalogue holds A, C, B with C closed. A live stack of A and B gets C back at index 1; one
// that shows C clears its closed mark. With only B live, A goes, because it was not marked closed,
// while C stays.
TEST(SavedStackLibraryTest, MergeKeepsClosedMembersTheLiveStackDoesNotShowAtTheirPlaces)
{
    struct Case
    {
        QList<QUuid> live;
        QList<QUuid> expectedMembers;
        QList<QUuid> expectedClosed;
    };
    const Case cases[] = {
        {{A, B}, {A, C, B}, {C}},
        {{A, B, C}, {A, B, C}, {}},
        {{B}, {B, C}, {C}}, // C's old place 1 is past the end of [B] until it is inserted
    };
    for (const Case &c : cases) {
        SavedStackLibrary library;
        library.setEntries({closedStack({A, C, B}, {C})});
        library.mergeLiveEntries({stackEntry(stackS, c.live)}, writeTime);
        // An assertion that ends the test, because first() must not be called on an empty list.
        ASSERT_EQ(library.entries().size(), 1);
        const Entry &merged = library.entries().first();
        EXPECT_EQ(merged.orderedNoteIDs, c.expectedMembers);
        EXPECT_EQ(merged.closedMemberIDs, c.expectedClosed);
        EXPECT_EQ(merged.createdAt, earlier);    // the catalogue's date stays
        EXPECT_EQ(merged.lastUsedAt, writeTime); // an absent one is the write time
    }
}

// A note belongs to one entry after a merge, and the live stack wins. Stack T loses A together
// with A's size, stack U held only B and disappears, and the new stack S goes to the end, giving
// T, S.
TEST(SavedStackLibraryTest, MergeTakesLiveMembersOutOfOtherEntriesAndAppendsNewStacks)
{
    SavedStackLibrary library;
    Entry other = stackEntry(stackT, {A, D});
    other.memberEditSizes = QList<EditSize>{{A, 300, 200}, {D, 310, 210}};
    Entry onlyB = stackEntry(stackU, {B});
    library.setEntries({other, onlyB});

    Entry live = stackEntry(stackS, {A, B});
    live.createdAt = earlier; // whatever the live stack carries, a new entry gets the write time
    library.mergeLiveEntries({live}, writeTime);

    ASSERT_EQ(library.entries().size(), 2);
    EXPECT_EQ(library.entries()[0].id, stackT);
    EXPECT_EQ(library.entries()[0].orderedNoteIDs, QList<QUuid>{D});
    EXPECT_EQ(library.entries()[0].memberEditSizes, (QList<EditSize>{{D, 310, 210}}));
    EXPECT_EQ(library.entries()[1].id, stackS);
    EXPECT_EQ(library.entries()[1].createdAt, writeTime);
    EXPECT_EQ(library.entries()[1].lastUsedAt, writeTime);
}

// Live sizes win and old ones fill in only for members kept as closed. A takes 9 by 9 over 1 by 1,
// and C keeps 2 by 2. B is live again, so it leaves the closed list, and its old 3 by 3 is not
// carried over.
TEST(SavedStackLibraryTest, MergeCarriesTheSizesOfKeptClosedMembers)
{
    SavedStackLibrary library;
    Entry old = closedStack({A, C, B}, {C, B});
    old.memberEditSizes = QList<EditSize>{{A, 1, 1}, {C, 2, 2}, {B, 3, 3}};
    library.setEntries({old});
    Entry live = stackEntry(stackS, {A, B});
    live.memberEditSizes = QList<EditSize>{{A, 9, 9}};
    library.mergeLiveEntries({live}, writeTime);
    EXPECT_EQ(library.entries().first().memberEditSizes, (QList<EditSize>{{A, 9, 9}, {C, 2, 2}}));
    EXPECT_EQ(library.entries().first().closedMemberIDs, QList<QUuid>{C});
}

TEST(SavedStackLibraryTest, SetEntriesAnnouncesOnlyChangesTheLibraryShows)
{
    SavedStackLibrary library;
    QSignalSpy changed(&library, &SavedStackLibrary::entriesChanged);
    const Entry entry = stackEntry(stackS, {A, B});
    library.setEntries({entry});
    EXPECT_EQ(changed.count(), 1);

    // Storing an equal list again must stay silent.
    library.setEntries({entry});
    EXPECT_EQ(changed.count(), 1);

    // Position, ordinal and member sizes are stored without a signal, so a listener to
    // entriesChanged does not hear of them.
    Entry moved = entry;
    moved.bubbleX = 420;
    moved.ordinal = 3;
    moved.memberEditSizes = QList<EditSize>{{A, 300, 200}};
    library.setEntries({moved});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(library.entries().first(), moved); // stored all the same

    Entry renamed = moved;
    renamed.name = QString(); // an empty name differs from none
    library.setEntries({renamed});
    EXPECT_EQ(changed.count(), 2);

    library.setEntries({renamed, stackEntry(stackT, {C})});
    EXPECT_EQ(changed.count(), 3);
}

// Stack S is the one to spare and keeps A and B. Stack T loses B from its members and its closed
// list alike, and stack U, which held only A, is dropped.
TEST(SavedStackLibraryTest, RemovingNotesDropsEntriesLeftEmptyAndSparesTheKeptOne)
{
    SavedStackLibrary library;
    Entry withClosed = stackEntry(stackT, {B, C});
    withClosed.closedMemberIDs = QList<QUuid>{B};
    library.setEntries({stackEntry(stackS, {A, B}), withClosed, stackEntry(stackU, {A})});
    library.removeNotesFromOtherEntries({A, B}, stackS);
    ASSERT_EQ(library.entries().size(), 2);
    EXPECT_EQ(library.entries()[0].orderedNoteIDs, (QList<QUuid>{A, B}));
    EXPECT_EQ(library.entries()[1].orderedNoteIDs, QList<QUuid>{C});
    EXPECT_EQ(library.entries()[1].closedMemberIDs, QList<QUuid>{});

    // A freshly made id matches no entry, so none is spared and the library empties.
    library.removeNotesFromOtherEntries({A, B, C}, QUuid::createUuid());
    EXPECT_TRUE(library.entries().isEmpty());
}

TEST(SavedStackLibraryTest, UpsertReplacesInPlaceAndMarkingClosedListsTheNoteOnce)
{
    SavedStackLibrary library;
    library.setEntries({stackEntry(stackS, {A, B}), stackEntry(stackT, {C})});
    // An id already present keeps its index, here 0; an unknown id is appended, here at index 2.
    library.upsert(stackEntry(stackS, {B, A}));
    library.upsert(stackEntry(stackU, {D}));
    ASSERT_EQ(library.entries().size(), 3);
    EXPECT_EQ(library.entries()[0].orderedNoteIDs, (QList<QUuid>{B, A}));
    EXPECT_EQ(library.entries()[2].id, stackU);

    library.markMemberClosed(A);
    library.markMemberClosed(A);
    library.markMemberClosed(testID(99)); // in no entry: nothing
    EXPECT_EQ(library.entryWithID(stackS)->closedMemberIDs, QList<QUuid>{A});
    EXPECT_EQ(library.entryContainingNote(C)->id, stackT);

    library.removeEntry(stackT);
    EXPECT_FALSE(library.entryWithID(stackT));
}

// The second argument holds ids already taken, so the entry for S is dropped, as is the second
// entry for T. The first one with an id wins. A repeated member keeps its first place: A, B, A
// becomes A, B.
TEST(SavedStackLibraryTest, SanitizingKeepsOnlyNewIdsUniqueMembersAndUsableSizes)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    Entry bookmark = stackEntry(stackT, {A, B, A});
    // B's zero, huge and infinite sizes are refused one by one, so its last row, 999'999 by 240,
    // is the one kept. C's size goes because C is no member.
    bookmark.memberEditSizes = QList<EditSize>{{A, 300, 200}, {B, 0, 200},   {B, 1e300, 200},
                                               {B, 320, inf}, {C, 300, 200}, {B, 999'999, 240}};
    Entry noSizes = stackEntry(stackU, {C});
    const QList<Entry> sanitized = SavedStackLibrary::sanitizeEntries(
        {stackEntry(stackS, {D}), bookmark, stackEntry(stackT, {D}), noSizes}, {stackS});

    ASSERT_EQ(sanitized.size(), 2);
    EXPECT_EQ(sanitized[0].orderedNoteIDs, (QList<QUuid>{A, B}));
    EXPECT_EQ(sanitized[0].memberEditSizes, (QList<EditSize>{{A, 300, 200}, {B, 999'999, 240}}));
    // Sizes that were absent stay absent and do not turn into an empty list.
    EXPECT_EQ(sanitized[1].memberEditSizes, std::nullopt);
}

// Saved stacks come back whole and each under an id of its own: a record written twice goes, a
// different one that shares an id (with an earlier saved stack, a stack record or nothing at
// all) is kept under a fresh id, and members are cleaned as the catalogue's are.
TEST(SavedStackLibraryTest, RepairedBookmarksKeepEverySavedStackUnderAnIdOfItsOwn)
{
    Entry first = stackEntry(stackT, {A, B, A});
    first.name = QStringLiteral("First");
    // Only A's size can survive: C is not a member and B's width is zero.
    first.memberEditSizes = QList<EditSize>{{A, 300, 200}, {C, 300, 200}, {B, 0, 200}};
    Entry sameID = stackEntry(stackT, {C});
    Entry stackRecordID = stackEntry(stackS, {D});
    stackRecordID.bookmarkSourceID = stackS;
    Entry nullID = stackEntry(QUuid(), {B});
    const Entry other = stackEntry(stackU, {C, D});

    // Seven records give five: the second copy of first and the second nullID go. The latter
    // counts as a repeat although the earlier one is kept under a new id, so replacing an id must
    // not hide a later copy.
    const QList<Entry> repaired = SavedStackLibrary::repairBookmarks(
        {first, first, sameID, stackRecordID, nullID, other, nullID}, {stackS});

    ASSERT_EQ(repaired.size(), 5);
    EXPECT_EQ(repaired[0].id, stackT);
    EXPECT_EQ(repaired[0].name, QStringLiteral("First"));
    EXPECT_EQ(repaired[0].orderedNoteIDs, (QList<QUuid>{A, B}));
    EXPECT_EQ(repaired[0].memberEditSizes, (QList<EditSize>{{A, 300, 200}}));
    EXPECT_EQ(repaired[1].orderedNoteIDs, QList<QUuid>{C});
    EXPECT_EQ(repaired[2].orderedNoteIDs, QList<QUuid>{D});
    EXPECT_EQ(repaired[2].bookmarkSourceID, stackS) << "the link to its stack stays";
    EXPECT_EQ(repaired[3].orderedNoteIDs, QList<QUuid>{B});
    EXPECT_EQ(repaired[4], other);
    // Fresh ids cannot be predicted, so they are checked for being non-null and distinct. Starting
    // the set with stackS also catches a clash with the taken id.
    QSet<QUuid> ids{stackS};
    for (const Entry &bookmark : repaired) {
        EXPECT_FALSE(bookmark.id.isNull());
        EXPECT_FALSE(ids.contains(bookmark.id)) << "an id means one saved stack";
        ids.insert(bookmark.id);
    }
    EXPECT_TRUE(SavedStackLibrary::repairBookmarks({}, {stackS}).isEmpty());
}

// An unknown id must leave the focus request unset as well as send no signal; a known one does
// both.
TEST(SavedStackLibraryTest, RevealingAsksForTheLibraryOnlyForAKnownEntry)
{
    SavedStackLibrary library;
    library.setEntries({stackEntry(stackS, {A})});
    QSignalSpy opened(&library, &SavedStackLibrary::libraryOpenRequested);
    library.revealInLibrary(stackT);
    EXPECT_EQ(library.focusRequest(), std::nullopt);
    EXPECT_EQ(opened.count(), 0);
    library.revealInLibrary(stackS);
    EXPECT_EQ(library.focusRequest(), stackS);
    EXPECT_EQ(opened.count(), 1);
}

// Each step removes the source that won before it. The name is shown with its spaces untouched,
// and an empty name falls through to the folder. A folder id the lookup does not know falls
// through to the ordinal, and without an ordinal the number is 1.
TEST(SavedStackDisplayNameTest, NameThenFolderThenNumberedTitle)
{
    const QUuid folder = testID(500);
    const StackFolderNameLookup folders = [&](const QUuid &id) -> std::optional<QString> {
        return id == folder ? std::optional(QStringLiteral("Work")) : std::nullopt;
    };
    Entry entry = stackEntry(stackS, {A});
    entry.name = QStringLiteral(" Ideas ");
    entry.folderID = folder;
    EXPECT_EQ(savedStackDisplayName(entry, folders), QStringLiteral(" Ideas "));
    entry.name = QString();
    EXPECT_EQ(savedStackDisplayName(entry, folders), QStringLiteral("Work"));
    entry.folderID = testID(501);
    entry.ordinal = 4;
    EXPECT_EQ(savedStackDisplayName(entry, folders), QStringLiteral("Stack 4"));
    entry.folderID.reset();
    entry.ordinal.reset();
    EXPECT_EQ(savedStackDisplayName(entry, folders), QStringLiteral("Stack 1"));
}
