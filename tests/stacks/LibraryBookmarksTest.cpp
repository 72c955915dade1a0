/*
 * Checks saved copies of stacks on a launched program whose notes start closed. Each test puts
 * entries or copies straight into the controller's savedStacks, acts through
 * savedStackCatalogue(), and reads the outcome back from the copies, the returned value or error,
 * and the undo stack. A copy is a separate entry that points to its stack through
 * bookmarkSourceID, and that link decides whether a save adds a copy or refreshes one.
 */
#include "LibraryActionsFixture.h"
#include "stacks/StackController.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtCore/QDir>

// Saved copies of stacks: saving, renaming and opening them, and undoing their changes.
class LibraryBookmarksTest : public LibraryActionsFixture
{
protected:
    // Reads the test's scheduler clock, which moves only when advanced, so time stamps can be
    // compared for equality.
    QDateTime now() const { return scheduler.clock().now().toQDateTime(); }

    // Refers to the library's current list, so a test that needs an earlier state copies the entry
    // out first.
    const QList<Entry> &bookmarks() { return controller().savedStacks.bookmarks(); }

    // Sets no source stack here, and gives both times the current moment so that a later use shows
    // as a changed lastUsedAt.
    Entry copyOf(const QList<QUuid> &members, const QString &name)
    {
        Entry copy = savedEntry(members);
        copy.name = name;
        copy.createdAt = now();
        copy.lastUsedAt = now();
        return copy;
    }

    // A directory where the stacks file goes: every later write fails.
    void makeStacksFileUnwritable()
    {
        // Making the path fails if stacks.json already stands as a plain file, so this has to come
        // before any successful write. The inner folder keeps the directory from being empty, so a
        // plain removal cannot clear it.
        ASSERT_TRUE(QDir(dataFolder()).mkpath(QStringLiteral("stacks.json/kept")));
    }
};

TEST_F(LibraryBookmarksTest, SavingAStackTwiceRefreshesItsOneCopyAtTheEnd)
{
    const QList<QUuid> ids = launchWithNotes(4);
    // The entry is left unnamed with ordinal 3, and its copy takes the name "Stack 3" from that.
    Entry source = savedEntry({ids[0], ids[1]}, 3);
    source.membersFloatOnTop = true;
    const Entry other = namedEntry({ids[2], ids[3]}, QStringLiteral("Other"));
    controller().savedStacks.setEntries({source, other});

    ASSERT_TRUE(controller().savedStackCatalogue().saveStack(source.id, &undo));
    ASSERT_EQ(bookmarks().size(), 1);
    const Entry first = bookmarks().first();
    EXPECT_EQ(first.bookmarkSourceID, source.id);
    EXPECT_EQ(first.name, u"Stack 3");
    EXPECT_EQ(first.orderedNoteIDs, source.orderedNoteIDs);
    EXPECT_EQ(first.membersFloatOnTop, true);
    EXPECT_EQ(first.ordinal, 3);
    EXPECT_EQ(first.createdAt, now());
    EXPECT_EQ(undo.undoText(), u"Save Stack");
    ASSERT_TRUE(controller().savedStackCatalogue().saveStack(other.id, &undo));

    scheduler.advanceSeconds(60);
    ASSERT_TRUE(controller().savedStackCatalogue().renameBookmark(first.id,
                                                                  QStringLiteral(" Trip "), &undo));
    // The second save finds the copy by its source. It keeps the id, the new name and the creation
    // time, moves lastUsedAt 60 seconds on, and puts the copy behind the other stack's.
    ASSERT_TRUE(controller().savedStackCatalogue().saveStack(source.id, &undo));
    ASSERT_EQ(bookmarks().size(), 2);
    const Entry again = bookmarks().last();
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.name, u"Trip");
    EXPECT_EQ(again.createdAt, first.createdAt);
    EXPECT_EQ(again.lastUsedAt, now());
    EXPECT_EQ(bookmarks().first().bookmarkSourceID, other.id);
    // Two first saves, the rename and the refresh each leave one step.
    EXPECT_EQ(undo.count(), 4);

    EXPECT_EQ(controller().savedStackCatalogue().saveStack(QUuid::createUuid(), &undo).error(),
              SavedStackError::changed());
}

TEST_F(LibraryBookmarksTest, UndoingASaveOutlivesAUseButNotAnEdit)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry source = savedEntry(ids);
    controller().savedStacks.setEntries({source});
    ASSERT_TRUE(controller().savedStackCatalogue().saveStack(source.id, &undo));
    const QUuid copyID = bookmarks().first().id;

    scheduler.advanceSeconds(60);
    // Marking a use takes no undo stack and changes only the last use, which does not count as an
    // edit when the save is undone.
    controller().savedStackCatalogue().markBookmarkUsed(copyID);
    EXPECT_EQ(bookmarks().first().lastUsedAt, now());
    undo.undo();
    EXPECT_TRUE(bookmarks().isEmpty());
    undo.redo();
    ASSERT_EQ(bookmarks().size(), 1);
    EXPECT_EQ(bookmarks().first().id, copyID);

    // With no undo stack the rename goes unrecorded, so the copy no longer matches what the save's
    // step left behind.
    ASSERT_TRUE(controller().savedStackCatalogue().renameBookmark(copyID, QStringLiteral("Edited"),
                                                                  nullptr));
    // The undo is refused, and its alert does not block: undo() returns first and the alert is
    // answered afterwards. The refused step then leaves the stack, hence the count of 0.
    undo.undo();
    EXPECT_EQ(answerAlert(QStringLiteral("stackUpdateError"), QStringLiteral("OK")),
              u"These stacks have changed. Try the action again.");
    ASSERT_EQ(bookmarks().size(), 1);
    EXPECT_EQ(bookmarks().first().name, u"Edited");
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(LibraryBookmarksTest, RenamingACopyFollowsTheNameRules)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry copy = copyOf(ids, QStringLiteral("Trip"));
    controller().savedStacks.setBookmarks({copy});

    EXPECT_EQ(controller()
                  .savedStackCatalogue()
                  .renameBookmark(copy.id, QStringLiteral(" \n "), &undo)
                  .error(),
              SavedStackError::name());
    EXPECT_EQ(controller()
                  .savedStackCatalogue()
                  .renameBookmark(QUuid::createUuid(), QStringLiteral("Away"), &undo)
                  .error(),
              SavedStackError::changed());
    // Sixty accented letters take more than sixty bytes in UTF-8, and the name still has to come
    // through uncut.
    ASSERT_TRUE(controller().savedStackCatalogue().renameBookmark(
        copy.id, QStringLiteral("é").repeated(60), &undo));
    EXPECT_EQ(bookmarks().first().name, QStringLiteral("é").repeated(60));
    EXPECT_EQ(undo.undoText(), u"Rename Stack");
    undo.undo();
    // Undo brings back the whole entry, not just its name.
    EXPECT_EQ(bookmarks(), QList<Entry>{copy});
}

TEST_F(LibraryBookmarksTest, AFailedWriteLeavesTheCopiesAsTheyWere)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry source = savedEntry(ids);
    controller().savedStacks.setEntries({source});

    // First failure: writes are blocked by the flag. It is cleared again so that the second
    // failure comes from the disk itself.
    controller().persistence.stackPersistenceWritesBlocked = true;
    EXPECT_EQ(controller().savedStackCatalogue().saveStack(source.id, &undo).error(),
              SavedStackError::save(QString()));
    controller().persistence.stackPersistenceWritesBlocked = false;

    makeStacksFileUnwritable();
    const auto saved = controller().savedStackCatalogue().saveStack(source.id, &undo);
    ASSERT_FALSE(saved);
    // Only the kind is compared here, since the message of a real write failure can vary.
    EXPECT_EQ(saved.error().kind, SavedStackError::Kind::save);
    EXPECT_TRUE(bookmarks().isEmpty());
    EXPECT_TRUE(controller().savedStacks.saveError());
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(LibraryBookmarksTest, OpeningACopyOfAnExistingStackOpensThatStack)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry existing = savedEntry(ids);
    controller().savedStacks.setEntries({existing});
    const Entry copy = copyOf(ids, QStringLiteral("Trip"));
    controller().savedStacks.setBookmarks({copy});
    scheduler.advanceSeconds(60);

    // The copy holds the same notes as the existing stack, so that stack's id comes back. No entry
    // is added and no undo step is left; the copy only gets a new last use.
    const auto opened = controller().savedStackCatalogue().openBookmark(copy.id, &undo);
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, existing.id);
    EXPECT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_TRUE(controller().liveStack(existing.id));
    EXPECT_EQ(bookmarks().first().lastUsedAt, now());
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(LibraryBookmarksTest, OpeningACopyMakesANewStackWithoutItsDeletedNotes)
{
    const QList<QUuid> ids = launchWithNotes(3);
    store->deleteNote(ids[2], false);
    const Entry copy = copyOf(ids, QStringLiteral("Trip"));
    // Its second id belongs to no note the store has ever held. That makes the copy unavailable,
    // whereas a note known to be deleted, as in the first copy, is simply left out.
    const Entry loading = copyOf({ids[0], QUuid::createUuid()}, QStringLiteral("Loading"));
    controller().savedStacks.setBookmarks({copy, loading});

    EXPECT_EQ(controller().savedStackCatalogue().openBookmark(loading.id, &undo).error(),
              SavedStackError::unavailable());
    EXPECT_EQ(controller().savedStackCatalogue().openBookmark(QUuid::createUuid(), &undo).error(),
              SavedStackError::changed());

    const auto opened = controller().savedStackCatalogue().openBookmark(copy.id, &undo);
    ASSERT_TRUE(opened);
    const std::optional<Entry> entry = controller().savedStacks.entryWithID(*opened);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->orderedNoteIDs, (QList<QUuid>{ids[0], ids[1]}));
    EXPECT_EQ(entry->name, u"Trip");
    EXPECT_EQ(entry->closedMemberIDs, QList<QUuid>());
    // The copy now points to the new stack, so saving that stack later would refresh this copy
    // instead of adding another.
    EXPECT_EQ(bookmarks().first().bookmarkSourceID, *opened);
    EXPECT_TRUE(controller().liveStack(*opened));
    EXPECT_EQ(undo.undoText(), u"Open Saved Stack");
}
