/*
 * Checks what is read back from the Recently Deleted folder at start, and what happens when its
 * parts disagree. The first tests prepare packages and an index by hand and call the static
 * loadEntries(), which needs no running store; the later ones launch the stores and look at the
 * folder, the list and the trash. Together they show that the packages decide which entries exist,
 * while the index supplies their texts when it can be used. The last two tests cover the
 * attachment scan that keeps the orphan sweep away from files entries still need.
 */
#include "RecentlyDeletedFixture.h"
#include "model/note/NoteTitles.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {

using Loaded = RecentlyDeletedStore::LoadedEntries;

class RecentlyDeletedLoadTest : public RecentlyDeletedFixture
{
protected:
    Loaded load() const { return RecentlyDeletedStore::loadEntries(root()); }
    static QStringList titles(const Loaded &loaded)
    {
        QStringList titles;
        for (const DeletedNoteEntry &entry : loaded.entries)
            titles.append(entry.displayTitle);
        return titles;
    }
    static QString untitled() { return NoteTitles::localizedUntitledTitle(); }

    // The deletion times, 1000 and 2000, give these two a known order; the ids are random.
    DeletedNoteEntry older = entry(QStringLiteral("older"), 1000);
    DeletedNoteEntry newer = entry(QStringLiteral("newer"), 2000);
};

TEST_F(RecentlyDeletedLoadTest, NoFolderNoEntries)
{
    // Nothing has been launched, so the folder does not exist yet. That counts as an empty list,
    // not as an error.
    const Loaded loaded = load();
    EXPECT_TRUE(loaded.entries.isEmpty());
    EXPECT_TRUE(loaded.repairCandidates.isEmpty());
}

TEST_F(RecentlyDeletedLoadTest, ASafeIndexListsItsEntriesNewestFirstWithTheirTexts)
{
    writePackage(older, "{}");
    writePackage(newer, "{}");
    // Written oldest first, to show that loading does the sorting. With safeTextVersion 1 the
    // texts are taken as they are, although both packages hold a note.json.
    writeIndex({older, newer}, 1);
    const Loaded loaded = load();
    EXPECT_EQ(loaded.entries, (QList<DeletedNoteEntry>{newer, older}));
    EXPECT_TRUE(loaded.repairCandidates.isEmpty());
}

TEST_F(RecentlyDeletedLoadTest, WithoutAUsableIndexThePackagesAreListedAndRepaired)
{
    for (const char *index : {"missing", "unreadable", "newer format"}) {
        SCOPED_TRACE(index);
        // Each pass starts from an empty folder, so an index from the previous pass can't
        // influence the next.
        QDir(root()).removeRecursively();
        writePackage(older, std::nullopt);                    // entry.json only
        writePackage(newer, std::nullopt, QByteArray("rtf")); // with a text source
        if (QByteArrayView(index) == "unreadable")
            writeBytes(root() + QStringLiteral("/index.json"), "{ not json");
        // This index is well formed and lists both entries with version 1. The untitled result
        // below shows that its contents are ignored because of format 2 alone.
        if (QByteArrayView(index) == "newer format")
            writeIndex({older, newer}, 1, 2);

        const Loaded loaded = load();
        // `newer` has a rich-text.bin, so its title and preview are held back and the stored entry
        // becomes a repair candidate. `older` has only entry.json, nothing to rebuild its texts
        // from, and keeps them.
        EXPECT_EQ(titles(loaded), (QStringList{untitled(), QStringLiteral("older")}));
        EXPECT_EQ(loaded.entries.first().preview, QString());
        EXPECT_EQ(loaded.repairCandidates.keys(), QList<QUuid>{newer.id});
        EXPECT_EQ(loaded.repairCandidates.value(newer.id), newer) << "the texts as stored";
    }
}

TEST_F(RecentlyDeletedLoadTest, TheIndexIsCheckedAgainstThePackages)
{
    DeletedNoteEntry gone = entry(QStringLiteral("gone"), 1500);
    DeletedNoteEntry unlisted = entry(QStringLiteral("unlisted"), 500);
    // Same id as `older`, but deleted at 3000 where the index says 1000: the later deletion in the
    // package wins.
    DeletedNoteEntry deletedAgain = older;
    deletedAgain.displayTitle = QStringLiteral("deleted again");
    deletedAgain.deletedAt = Date(3000);
    // Here package and index agree on the time 2000, so the index line is kept, and with it the
    // title "newer".
    DeletedNoteEntry sameDeletion = newer;
    sameDeletion.displayTitle = QStringLiteral("package copy");
    writePackage(deletedAgain, std::nullopt);
    writePackage(sameDeletion, std::nullopt);
    writePackage(unlisted, std::nullopt);
    // A folder whose name is not an id is skipped, even with a readable entry inside, and is left
    // on disk.
    writeBytes(root() + QStringLiteral("/not-an-id/entry.json"),
               RecentlyDeletedFiles::encodeEntry(entry(QStringLiteral("stray"), 9)));
    // `gone` is in the index but has no package, so it drops out. `unlisted` has a package but no
    // index line, so it is added. By deletion time the result is 3000, 2000, 500.
    writeIndex({older, newer, gone}, 1);

    EXPECT_EQ(titles(load()), (QStringList{QStringLiteral("deleted again"), QStringLiteral("newer"),
                                           QStringLiteral("unlisted")}));
    EXPECT_TRUE(QFileInfo::exists(root() + QStringLiteral("/not-an-id/entry.json")));
}

TEST_F(RecentlyDeletedLoadTest, AnIndexBeforeSafeTextsCallsForTheRepairOfPackagesWithText)
{
    DeletedNoteEntry locked = entry(QStringLiteral("locked"), 3000);
    locked.isLocked = true;
    writePackage(older, std::nullopt);
    // The note.json makes this package a text source, so its title is withheld and it is put up
    // for repair; being locked does not exempt it.
    writePackage(locked, "{}");
    writeIndex({older, locked}, std::nullopt);
    Loaded loaded = load();
    EXPECT_EQ(titles(loaded), (QStringList{untitled(), QStringLiteral("older")}));
    EXPECT_EQ(loaded.repairCandidates.keys(), QList<QUuid>{locked.id});

    // A version of 0 calls for the same repair as a missing one.
    writeIndex({older, locked}, 0);
    EXPECT_EQ(load().repairCandidates.keys(), QList<QUuid>{locked.id});
}

TEST_F(RecentlyDeletedLoadTest, LeftoversOfInterruptedWritesAreRemovedAtStart)
{
    writePackage(older, std::nullopt);
    QDir().mkpath(root() + QStringLiteral("/.ABC-DEF.tmp"));
    writeBytes(root() + QStringLiteral("/.ABC-DEF.tmp/note.json"), "{}");
    // Leftovers are recognised by a leading dot together with the .tmp ending, for files and
    // folders alike. "keep.tmp" has no dot and must survive.
    writeBytes(root() + QStringLiteral("/.stray.tmp"), "x");
    writeBytes(root() + QStringLiteral("/keep.tmp"), "x");

    launch();
    // QDir::Hidden is needed to see names that begin with a dot. The list also shows that this
    // start wrote no index.json.
    EXPECT_EQ(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{Identifier::text(older.id), QStringLiteral("keep.tmp")}));
    EXPECT_EQ(listedIDs(), QList<QUuid>{older.id});
}

TEST_F(RecentlyDeletedLoadTest, APackageAheadOfAFailedIndexWriteIsFoundAtTheNextStart)
{
    launch();
    NoteRecord doomed = note(QStringLiteral("doomed"));
    store->insertNote(doomed);
    // The index cannot be replaced while a folder stands in its place.
    QDir().mkpath(root() + QStringLiteral("/index.json"));

    // moveIn() is called directly because deleteNote() would count the expected failure as an
    // error and delete the note anyway.
    auto entry = deleted->moveIn(*store->noteByID(doomed.id), now());
    ASSERT_FALSE(entry);
    EXPECT_EQ(entry.error().code, RecentlyDeletedError::Code::FileFailed);
    EXPECT_TRUE(deleted->entries().isEmpty()) << "the list follows the index";
    // The package is complete before the index is written, so it outlives the failure and the next
    // launch can list it.
    EXPECT_TRUE(QFileInfo::exists(packageFile(doomed.id, QStringLiteral("note.json"))));
    EXPECT_TRUE(store->noteExists(doomed.id)) << "the caller keeps the note";

    // With the obstacle gone there is no index at all, so the entry found after the launch can
    // only come from its package.
    QDir(root() + QStringLiteral("/index.json")).removeRecursively();
    launch();
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id});
}

TEST_F(RecentlyDeletedLoadTest, AnIndexOfANewerVersionIsLeftAsItIs)
{
    // futureMember stands for data this version does not know; rewriting the index would lose it,
    // which the byte comparison below would reveal.
    const QByteArray newerIndex =
        R"({"formatVersion":2,"entries":[],"futureMember":{"kept":true}})";
    writeBytes(root() + QStringLiteral("/index.json"), newerIndex);
    launch();
    const NoteRecord doomed = note(QStringLiteral("doomed"));
    store->insertNote(doomed);

    deleteNote(doomed.id);
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id});
    EXPECT_EQ(bytesOf(root() + QStringLiteral("/index.json")), newerIndex);

    // The index still says there are no entries, so it must be passed over in favour of the
    // packages.
    launch();
    EXPECT_EQ(listedIDs(), QList<QUuid>{doomed.id}) << "found from its package";
}

TEST_F(RecentlyDeletedLoadTest, TheNotesStoreLearnsWhichFilesEntriesUseBeforeItsFirstSweep)
{
    const QUuid sharedID = Identifier::make();
    const QUuid ownID = Identifier::make();
    older.assets = {DeletedAssetReference{sharedID, QStringLiteral("png"), 1}};
    // An asset without an extension still protects its file, since the scan collects ids only. The
    // id that both entries name appears once in the set.
    newer.assets = {DeletedAssetReference{sharedID, QStringLiteral("png"), 1},
                    DeletedAssetReference{ownID, std::nullopt, 2}};
    writePackage(older, std::nullopt);
    writePackage(newer, std::nullopt);
    writeIndex({older, newer}, 1);
    writeAttachment(sharedID, QStringLiteral("png"), "a");
    writeAttachment(ownID, QStringLiteral("mov"), "b");
    writeAttachment(Identifier::make(), QStringLiteral("png"), "orphan");

    // The scan is static and takes the data folder, not the Recently Deleted folder, so it can run
    // before either store exists.
    RecentlyDeletedStore::AttachmentScan scan =
        RecentlyDeletedStore::scanAttachmentReferences(dataFolder());
    EXPECT_EQ(scan.assetIDs, (QSet<QUuid>{sharedID, ownID}));
    EXPECT_FALSE(scan.hasOpaqueReferences);

    launch();
    EXPECT_EQ(trash.trashed.size(), 1) << "only the orphan is swept";
    EXPECT_TRUE(QFileInfo::exists(attachment(sharedID, QStringLiteral("png"))));
    EXPECT_TRUE(QFileInfo::exists(attachment(ownID, QStringLiteral("mov"))));

    // Only the index gets this flag; the package on disk was written without it. One flagged entry
    // is enough to make the whole scan opaque.
    newer.hasOpaqueAttachmentReferences = true;
    writeIndex({older, newer}, 1);
    EXPECT_TRUE(RecentlyDeletedStore::scanAttachmentReferences(dataFolder()).hasOpaqueReferences);
}

// A package whose entry cannot be read may use any file: nothing is swept while it is there.
TEST_F(RecentlyDeletedLoadTest, AnUnreadablePackageHoldsBackTheOrphanSweep)
{
    const QUuid damaged = Identifier::make();
    writeBytes(packageFile(damaged, QStringLiteral("entry.json")), "{ damaged");
    writeAttachment(Identifier::make(), QStringLiteral("png"), "maybe its image");
    EXPECT_TRUE(RecentlyDeletedStore::scanAttachmentReferences(dataFolder()).hasOpaqueReferences);

    launch();
    EXPECT_TRUE(trash.trashed.isEmpty());
    EXPECT_TRUE(deleted->entries().isEmpty());
    // Starting expiry must not clear the damaged package away either: it stays on disk, unlisted,
    // and the store keeps treating its references as unknown.
    deleted->startExpiry();
    EXPECT_TRUE(store->hasOpaqueRecentlyDeletedAttachmentReferences());
    EXPECT_TRUE(QFileInfo::exists(packageFile(damaged, QStringLiteral("entry.json"))));
}

} // namespace
