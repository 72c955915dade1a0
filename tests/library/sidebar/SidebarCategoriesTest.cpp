/*
 * Checks the rules for the sidebar's category rows: their order, their counts and the notes
 * dropped on them. The order is kept as one comma-separated text, which is repaired into a full
 * list when read and written back whole after a move. Counts are taken from the store at a given
 * time and then looked up per row. Drops go through the host's recording services, so a test can
 * see both the answer and the calls that were made.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/SidebarCategories.h"
#include "model/library/LibraryDragPayload.h"

#include <gtest/gtest.h>

namespace {

// Empty pieces are kept by split, so a stray comma in an expected order would make the comparison
// fail.
QStringList idsOf(const char *joined)
{
    return QString::fromLatin1(joined).split(u',');
}

} // namespace

TEST(SidebarCategories, StoredOrderIsRepairedIntoACompleteOne)
{
    // Known categories keep their stored order, repeats, unknown and empty pieces drop out, and
    // missing ones follow in the default order. "deleted" goes last wherever it was stored:
    // "deleted,recent" gives recent, then the other five, then deleted.
    const struct
    {
        const char *stored;
        const char *order;
    } cases[] = {
        {"", "all,favorites,stacks,reminders,locked,recent,deleted"},
        {"deleted,recent", "recent,all,favorites,stacks,reminders,locked,deleted"},
        {"all,all,banana,,favorites", "all,favorites,stacks,reminders,locked,recent,deleted"},
        // Pieces are not trimmed: " all" is no category.
        {"locked, all", "locked,all,favorites,stacks,reminders,recent,deleted"},
        {"recent,locked,reminders,stacks,favorites,all",
         "recent,locked,reminders,stacks,favorites,all,deleted"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SidebarCategories::categoryOrder(QString::fromLatin1(c.stored)), idsOf(c.order))
            << c.stored;
}

TEST(SidebarCategories, ReorderingKeepsDeletedLastAndRefusesWhatCannotMove)
{
    // A null text holds no category, so this is the default order.
    const QStringList order = SidebarCategories::categoryOrder({});
    const struct
    {
        const char *id;
        // The category that the moved one is placed in front of. Before "deleted" is therefore the
        // last place a category can take. If either ID is unknown, both are the same, or "deleted"
        // is to move, the given order comes back unchanged.
        const char *target;
        const char *order;
    } cases[] = {
        {"stacks", "deleted", "all,favorites,reminders,locked,recent,stacks,deleted"},
        {"recent", "all", "recent,all,favorites,stacks,reminders,locked,deleted"},
        {"deleted", "all", "all,favorites,stacks,reminders,locked,recent,deleted"},
        {"all", "all", "all,favorites,stacks,reminders,locked,recent,deleted"},
        {"all", "banana", "all,favorites,stacks,reminders,locked,recent,deleted"},
        {"banana", "all", "all,favorites,stacks,reminders,locked,recent,deleted"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SidebarCategories::reorderedCategoryOrder(QString::fromLatin1(c.id),
                                                            QString::fromLatin1(c.target), order),
                  idsOf(c.order))
            << c.id << " before " << c.target;
}

TEST(SidebarCategories, MovingByOnePlaceWritesTheOrderAndScrollsToTheRow)
{
    SidebarTestHost host;
    SidebarCategories::moveCategory(host, QStringLiteral("all"), +1);
    // The text was empty before, but one move writes out the full order, not just the two rows
    // that changed places.
    EXPECT_EQ(host.categoryOrderText, u"favorites,all,stacks,reminders,locked,recent,deleted");
    EXPECT_EQ(host.sidebarState().categoryScrollTarget, QStringLiteral("all"));
    // This starts from the text just written, so "recent" passes "locked" while "favorites" stays
    // first.
    SidebarCategories::moveCategory(host, QStringLiteral("recent"), -1);
    EXPECT_EQ(host.categoryOrderText, u"favorites,all,stacks,reminders,recent,locked,deleted");

    // Moves that cannot be made write nothing.
    host.categoryOrderText = QStringLiteral("stored as is");
    // The moves above left a target here, which would hide whether a refused move sets one.
    host.sidebarState().categoryScrollTarget.reset();
    const struct
    {
        const char *id;
        int offset;
    } refused[] = {{"all", -1}, {"recent", +1}, {"deleted", -1}, {"deleted", +1}, {"banana", -1}};
    for (const auto &c : refused) {
        SidebarCategories::moveCategory(host, QString::fromLatin1(c.id), c.offset);
        EXPECT_EQ(host.categoryOrderText, u"stored as is") << c.id << c.offset;
        EXPECT_FALSE(host.sidebarState().categoryScrollTarget.has_value()) << c.id;
    }
}

TEST(SidebarCategories, CountsFollowTheNotesAndCapRecentlyEditedAtThirty)
{
    SidebarTestHost host;
    const Date now(SidebarTestHost::nowSeconds);
    for (int i = 0; i < 45; ++i)
        host.addNote(QStringLiteral("Note %1").arg(i), i < 3, i < 2);
    const QUuid old = host.addNote(QStringLiteral("Old"));
    host.store().updateNote(old, false, [&](NoteRecord &note) {
        // One second past the cutoff of 2592000 seconds before now.
        note.contentEditedAt = now.addingSeconds(-2592001);
        note.reminders = {NoteReminder{}, NoteReminder{}};
    });
    SidebarCounts counts = SidebarCategories::currentSidebarCounts(host.store(), now);
    EXPECT_EQ(counts.all, 46);
    EXPECT_EQ(counts.favorites, 3);
    EXPECT_EQ(counts.locked, 2);
    EXPECT_EQ(counts.reminders, 1); // once however many reminders
    // The 45 other notes exceed the cap by themselves, so this number cannot show that the old
    // note was left out; the smaller host below does.
    EXPECT_EQ(counts.recent, 30);
    EXPECT_EQ(counts.liveNoteIDs.size(), 46);
    // The empty key counts the notes without a folder, and no note here was given one.
    EXPECT_EQ(counts.folder.at(std::nullopt), 46);

    // Few enough notes to see the cutoff itself count.
    SidebarTestHost small;
    const QUuid edge = small.addNote(QStringLiteral("Edge"));
    const QUuid before = small.addNote(QStringLiteral("Before"));
    small.store().updateNote(edge, false, [&](NoteRecord &note) {
        // Exactly on the cutoff still counts as recent; half a second earlier, as for the other
        // note, does not.
        note.contentEditedAt = now.addingSeconds(-2592000);
    });
    small.store().updateNote(before, false, [&](NoteRecord &note) {
        note.contentEditedAt = now.addingSeconds(-2592000.5);
    });
    EXPECT_EQ(SidebarCategories::currentSidebarCounts(small.store(), now).recent, 1);
}

TEST(SidebarCategories, RowCountsTakeTheSnapshotExceptStacksAndRecentlyDeleted)
{
    SidebarCounts frozen;
    frozen.all = 5;
    frozen.favorites = 2;
    frozen.recent = 4;
    // The result of categoryById is dereferenced unchecked, so pass known category IDs here. The 7
    // and 9 are the stack and deleted counts, handed in beside the snapshot.
    const auto count = [&](const char *id) {
        return SidebarCategories::categoryCount(*SidebarCategories::categoryById(
                                                    QString::fromLatin1(id)),
                                                frozen, 7, 9);
    };
    EXPECT_EQ(count("all"), 5);
    EXPECT_EQ(count("favorites"), 2);
    EXPECT_EQ(count("recent"), 4);
    // The snapshot's locked count was never set and starts at zero.
    EXPECT_EQ(count("locked"), 0);
    EXPECT_EQ(count("stacks"), 7);
    EXPECT_EQ(count("deleted"), 9);
}

TEST(SidebarCategories, OnlyStacksTakesDroppedNotesAndOnlyTwoOrMoreLiveOnes)
{
    SidebarTestHost host;
    const QUuid a = host.addNote(QStringLiteral("A"));
    const QUuid b = host.addNote(QStringLiteral("B"));
    // This ID was never added to the store, which makes it a note that is no longer live.
    const QUuid gone = QUuid::createUuid();
    const LibrarySection stacks(LibrarySection::Kind::stacks);
    const auto drop = [&](const QStringList &items, const LibrarySection &section) {
        // Clearing first leaves just this drop's calls in the result, so a refused drop must also
        // have called no service.
        host.recording().calls.clear();
        const bool taken =
            SidebarCategories::handleCategoryDrop(items, section, host.store(), host.services());
        return std::pair(taken, host.recording().calls);
    };
    const QString ab = makeLibraryDragPayload({a, b});
    // The IDs appear in the order they were dropped, so the order of notes in the stack is checked
    // too.
    const QString stackCall =
        QStringLiteral("createStack %1,%2")
            .arg(a.toString(QUuid::WithoutBraces), b.toString(QUuid::WithoutBraces));

    EXPECT_EQ(drop({ab}, stacks), std::pair(true, QStringList{stackCall}));
    // Two strings of one id each make two notes.
    EXPECT_EQ(drop({a.toString(QUuid::WithoutBraces), b.toString(QUuid::WithoutBraces)}, stacks), std::pair(true, QStringList{stackCall}));
    // One note, one note twice, or a deleted note besides: no stack could be made of it.
    EXPECT_EQ(drop({makeLibraryDragPayload({a})}, stacks), std::pair(false, QStringList{}));
    // Repeats are removed before the notes are counted: two entries, but one note.
    EXPECT_EQ(drop({makeLibraryDragPayload({a, a})}, stacks), std::pair(false, QStringList{}));
    EXPECT_EQ(drop({makeLibraryDragPayload({a, gone})}, stacks), std::pair(false, QStringList{}));
    // Repeats and deleted notes drop out of a stack that can be made.
    EXPECT_EQ(drop({makeLibraryDragPayload({a, gone, b, a})}, stacks),
              std::pair(true, QStringList{stackCall}));
    // The same payload that made a stack above is refused by another section.
    EXPECT_EQ(drop({ab}, LibrarySection(LibrarySection::Kind::favorites)),
              std::pair(false, QStringList{}));
    EXPECT_EQ(drop({QStringLiteral("no notes here")}, stacks), std::pair(false, QStringList{}));
}
