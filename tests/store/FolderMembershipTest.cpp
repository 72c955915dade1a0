/*
 * Checks which notes belong to which folder and how the saved note orders are kept in step with
 * that. Membership is read from each note's folderIDs against the folders that exist. Refiling
 * edits those sets through a callback, and the order functions prune lists kept under folder or
 * special keys. The functions work on plain lists and maps, so no store is needed.
 */
#include "model/note/FolderNoteOrders.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "store/FolderMembership.h"

#include <gtest/gtest.h>

namespace {

NoteFolder folder()
{
    NoteFolder f;
    f.id = Identifier::make();
    f.name = QStringLiteral("Folder");
    return f;
}

NoteRecord note(QSet<QUuid> folderIDs = {}, bool pinned = false)
{
    NoteRecord record;
    record.id = Identifier::make();
    record.folderIDs = std::move(folderIDs);
    record.isPinned = pinned;
    return record;
}

QList<QUuid> idsOf(const QList<NoteRecord> &notes)
{
    QList<QUuid> ids;
    for (const NoteRecord &n : notes)
        ids.append(n.id);
    return ids;
}

using FolderMembership::folderNoteCounts;
using FolderMembership::notesInFolder;

TEST(FolderMembership, DanglingFolderIdentifiersCountForNothing)
{
    const NoteFolder a = folder();
    const NoteFolder b = folder();
    // No folder in the lists below has this identifier, so a note that names it alone counts as
    // unfiled.
    const QUuid deleted = Identifier::make();
    const NoteRecord inBoth = note({a.id, b.id});
    const NoteRecord onlyDangling = note({deleted});
    const NoteRecord unfiled = note();
    const QList<NoteRecord> notes{inBoth, onlyDangling, unfiled};
    const QList<NoteFolder> folders{a, b};

    // A nullopt folder asks for the unfiled notes.
    EXPECT_EQ(idsOf(notesInFolder(notes, folders, std::nullopt)),
              (QList<QUuid>{onlyDangling.id, unfiled.id}));
    EXPECT_EQ(idsOf(notesInFolder(notes, folders, a.id)), QList<QUuid>{inBoth.id});
    // Asking for the missing folder itself finds nothing, even though a note still names it.
    EXPECT_TRUE(notesInFolder(notes, folders, deleted).isEmpty());
    EXPECT_EQ(FolderMembership::noteCountInFolder(notes, folders, b.id), 1);

    // A note in two folders counts in both, so three notes add up to four here: two unfiled and
    // one each in a and b.
    const auto counts = folderNoteCounts(notes, {a, b, folder()});
    EXPECT_EQ(counts,
              (std::map<std::optional<QUuid>, qsizetype>{{std::nullopt, 2}, {a.id, 1}, {b.id, 1}}))
        << "an empty folder has no entry";
    EXPECT_TRUE(folderNoteCounts({}, folders).empty());
}

TEST(FolderMembership, RefilingChangesEachListedNoteOnceAndStampsIt)
{
    const QUuid target = Identifier::make();
    const NoteRecord already = note({target});
    const NoteRecord fresh = note();
    const NoteRecord untouched = note();
    QList<NoteRecord> notes{already, fresh, untouched};
    int calls = 0;
    // Returns whether it altered the set. That answer decides whether refile stamps and reports
    // the note, so returning true without a change would stamp it wrongly.
    const auto add = [&](QSet<QUuid> &ids) {
        ++calls;
        if (ids.contains(target))
            return false;
        ids.insert(target);
        return true;
    };

    // Four identifiers lead to two calls: the repeat of fresh is merged and the last one matches
    // no note. Only fresh is reported, because already is in the target folder.
    const QSet<QUuid> changed = FolderMembership::refile(
        notes, {fresh.id, fresh.id, already.id, Identifier::make()}, Date(42), add);
    EXPECT_EQ(changed, QSet<QUuid>{fresh.id});
    EXPECT_EQ(calls, 2) << "a note listed twice is changed once";
    EXPECT_EQ(notes[1].folderIDs, QSet<QUuid>{target});
    EXPECT_EQ(notes[1].modifiedAt, Date(42));
    EXPECT_EQ(notes[0].modifiedAt, already.modifiedAt);
    EXPECT_EQ(notes[2], untouched);
    EXPECT_TRUE(FolderMembership::refile(notes, {}, Date(43), add).isEmpty());
}

TEST(FolderMembership, OrdersAreReconciledWithTheNotesAndFolders)
{
    const NoteFolder kept = folder();
    const NoteRecord pinned = note({kept.id}, true);
    const NoteRecord plain = note();
    const QUuid missingNote = Identifier::make();
    const QList<NoteRecord> notes{pinned, plain};

    // Each entry has its own reason to change or stay. The first loses a missing note and a
    // repeat, and favourites lose the note that is not pinned. The unfiled order empties because
    // its note is in a folder, so its key goes. The last two keys name no existing folder and go
    // whole.
    FolderMembership::NoteOrders orders{
        {FolderNoteOrders::allNotesKey, {plain.id, missingNote, pinned.id, plain.id}},
        {FolderNoteOrders::favoritesKey, {plain.id, pinned.id}},
        {FolderNoteOrders::unfiledKey, {pinned.id}},
        {Identifier::text(kept.id), {pinned.id}},
        {Identifier::text(Identifier::make()), {pinned.id}},
        {"custom", {plain.id}},
    };
    const auto reconciled = FolderMembership::reconciledOrders(orders, notes, {kept});
    ASSERT_TRUE(reconciled);
    EXPECT_EQ(*reconciled, (FolderMembership::NoteOrders{
                               {FolderNoteOrders::allNotesKey, {plain.id, pinned.id}},
                               {FolderNoteOrders::favoritesKey, {pinned.id}},
                               {Identifier::text(kept.id), {pinned.id}},
                           }));
    // Reconciling twice changes nothing more, and nullopt says so, which spares the caller a
    // needless write.
    EXPECT_EQ(FolderMembership::reconciledOrders(*reconciled, notes, {kept}), std::nullopt);
}

TEST(FolderMembership, NotesLeaveOrdersAndEmptiedKeysGo)
{
    const QUuid a = Identifier::make(), b = Identifier::make();
    const QString folderKey = Identifier::text(Identifier::make());
    FolderMembership::NoteOrders orders{{FolderNoteOrders::favoritesKey, {a}}, {folderKey, {a, b}}};

    // b is only in the folder's order, which this function does not look at.
    EXPECT_FALSE(FolderMembership::removeFromFavoritesOrder(orders, {b}));
    EXPECT_TRUE(FolderMembership::removeFromFavoritesOrder(orders, {a}));
    // a was the sole favourite, and an emptied order is removed with its key instead of staying as
    // an empty list.
    EXPECT_FALSE(orders.contains(FolderNoteOrders::favoritesKey));
    EXPECT_FALSE(FolderMembership::removeFromFavoritesOrder(orders, {a})) << "never adds";

    // Only the folder's order still holds a at this point; b keeps its place there.
    EXPECT_TRUE(FolderMembership::removeFromEveryOrder(orders, a));
    EXPECT_EQ(orders, (FolderMembership::NoteOrders{{folderKey, {b}}}));
    EXPECT_TRUE(FolderMembership::removeFromEveryOrder(orders, b));
    EXPECT_TRUE(orders.isEmpty());
}

} // namespace
