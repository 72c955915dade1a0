/*
 * Tests which notes each library section lists, and in what order, from a source made of a note
 * list and a folder query. Ages are counted back from a fixed present, so the limits of the
 * recently edited section can be hit to the second. That section lists through a hold, which can
 * freeze its order while the library is active; asking for another section releases it. The
 * fixture starts with the library inactive, so a test has to switch it on to see a hold.
 */
#include "NoteRecordTestSupport.h"
#include "model/library/LibraryNotes.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySection.h"

using namespace NoteTesting;

namespace {

constexpr double libraryNotesNow = 800'000'000;

// A larger age means an older note; the default of 0 puts the edit at the fixed present.
NoteRecord sectionNote(int n, double editedSecondsAgo = 0)
{
    NoteRecord note;
    note.id = uuid(n);
    note.contentEditedAt = Date(libraryNotesNow - editedSecondsAgo);
    return note;
}

QList<QUuid> sectionIDs(const QList<NoteRecord> &notes)
{
    QList<QUuid> ids;
    for (const NoteRecord &note : notes)
        ids.append(note.id);
    return ids;
}

NoteReminder sectionReminder(bool enabled)
{
    NoteReminder reminder;
    reminder.isEnabled = enabled;
    return reminder;
}

class LibraryNotesTest : public ::testing::Test
{
protected:
    // Not a plain query: listing a section can start or release the hold, so the order of calls
    // within a test matters.
    QList<QUuid> idsIn(LibrarySection section)
    {
        return sectionIDs(libraryNotes(section, source, Date(libraryNotesNow), hold));
    }

    LibraryNoteSource source;
    bool libraryActive = false;
    // The callback reads `libraryActive` through `this` at each call, so a test can flip the flag
    // after the hold has been built.
    LibraryRecentsHold hold{[this] {
        return libraryActive;
    }};
};

TEST_F(LibraryNotesTest, CategoriesPickTheirNotesInStoreOrder)
{
    NoteRecord pinnedLocked = sectionNote(1);
    pinnedLocked.isPinned = true;
    pinnedLocked.isLocked = true;
    NoteRecord silenced = sectionNote(2);
    silenced.reminders = {sectionReminder(false)};
    NoteRecord reminded = sectionNote(3);
    // One enabled reminder is enough, even beside a disabled one.
    reminded.reminders = {sectionReminder(false), sectionReminder(true)};
    NoteRecord pinned = sectionNote(4);
    pinned.isPinned = true;
    source.notes = {pinnedLocked, silenced, reminded, pinned};

    using Kind = LibrarySection::Kind;
    EXPECT_EQ(idsIn(Kind::all), (QList<QUuid>{uuid(1), uuid(2), uuid(3), uuid(4)}));
    EXPECT_EQ(idsIn(Kind::favorites), (QList<QUuid>{uuid(1), uuid(4)}));
    EXPECT_EQ(idsIn(Kind::reminders), QList<QUuid>{uuid(3)}) << "disabled ones alone do not count";
    EXPECT_EQ(idsIn(Kind::locked), QList<QUuid>{uuid(1)});
    for (const Kind empty : {Kind::stacks, Kind::recentlyDeleted, Kind::archived})
        EXPECT_TRUE(idsIn(empty).isEmpty()) << int(empty);
}

TEST_F(LibraryNotesTest, FoldersAndUnfiledAskTheStoresFolderQuery)
{
    QList<std::optional<QUuid>> asked;
    // `source.notes` stays empty in this test, so the notes can come from this query alone. Note 7
    // shows that a folder was asked for and note 8 that none was, which is how the unfiled section
    // asks.
    source.notesInFolder = [&](const std::optional<QUuid> &folderID) {
        asked.append(folderID);
        return QList<NoteRecord>{sectionNote(folderID ? 7 : 8)};
    };
    EXPECT_EQ(idsIn(LibrarySection::folder(uuid(50))), QList<QUuid>{uuid(7)});
    EXPECT_EQ(idsIn(LibrarySection::Kind::unfiled), QList<QUuid>{uuid(8)});
    EXPECT_EQ(asked, (QList<std::optional<QUuid>>{uuid(50), std::nullopt}));
}

TEST_F(LibraryNotesTest, RecentlyEditedKeepsThirtyDaysInclusiveNewestFirst)
{
    const double window = LibraryNoteLimits::recentlyEditedWindowSeconds;
    // Note 1 is one second too old and drops out, while note 2 sits exactly on the limit and
    // stays. Notes 3 and 5 tie at 10 seconds behind note 4 at 5 seconds, giving 4, 3, 5, 2.
    source.notes = {sectionNote(1, window + 1), sectionNote(2, window), sectionNote(3, 10),
                    sectionNote(4, 5), sectionNote(5, 10)};
    EXPECT_EQ(idsIn(LibrarySection::Kind::recentlyEdited),
              (QList<QUuid>{uuid(4), uuid(3), uuid(5), uuid(2)}))
        << "equal times keep the store's order; exactly thirty days is still in";
}

TEST_F(LibraryNotesTest, RecentlyEditedShowsTheNewestThirtyWithoutAHold)
{
    for (int n = 1; n <= 40; ++n)
        source.notes.append(sectionNote(n, 40 - n)); // the last is the newest
    const QList<QUuid> listed = idsIn(LibrarySection::Kind::recentlyEdited);
    ASSERT_EQ(listed.size(), 30);
    EXPECT_EQ(listed.first(), uuid(40));
    EXPECT_EQ(listed.last(), uuid(11));
}

TEST_F(LibraryNotesTest, RecentlyEditedListsThroughTheHoldAndOtherSectionsReleaseIt)
{
    libraryActive = true;
    // Note n is n seconds old, so notes 1 to 30 fill the list and are frozen, with note 31 just
    // outside.
    for (int n = 1; n <= 31; ++n)
        source.notes.append(sectionNote(n, n)); // the first is the newest
    EXPECT_EQ(idsIn(LibrarySection::Kind::recentlyEdited).size(), 30);
    ASSERT_TRUE(hold.frozenIDs());

    source.notes[30].contentEditedAt = Date(libraryNotesNow); // note 31 edited now
    const QList<QUuid> held = idsIn(LibrarySection::Kind::recentlyEdited);
    ASSERT_EQ(held.size(), 31) << "the newcomer goes in front of all thirty held notes";
    EXPECT_EQ(held.first(), uuid(31));
    EXPECT_EQ(held.last(), uuid(30));

    // Called for its effect on the hold; the returned list is not needed.
    idsIn(LibrarySection::Kind::all);
    EXPECT_FALSE(hold.frozenIDs());
    EXPECT_EQ(idsIn(LibrarySection::Kind::recentlyEdited).size(), 30) << "a fresh hold";
    idsIn(LibrarySection::Kind::archived);
    EXPECT_FALSE(hold.frozenIDs());
}

} // namespace
