/*
 * Hands the catalogue a complete list of wanted entries through applyLibraryStackChange and
 * follows the effects on the store, the windows, the live stacks, the stacks file and the undo
 * stack. An entry missing from the list is removed, and a differing one is replaced. A refused or
 * failed change returns a SavedStackError and must leave the entries as they were. Tests call
 * launch before they set entries, because launch waits for the restore to finish. Undo goes
 * through only while the stacks it touches are as the change left them.
 */
#include "FakeFrameAnimator.h"
#include "StacksFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "store/stacks/StacksFile.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QUndoStack>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace LibraryStackChangeCases {

using Entry = StackPersistenceFile::Entry;
using SpringRecord = StackPersistenceFile::SpringRecord;

// The library's stack changes through the real controller, on a temporary store with note
// windows offscreen, a real undo stack and the stacks file on disk.
class LibraryStackChangeTest : public StacksFixture
{
protected:
    // Three open notes piled on one frame high on the left, two closed ones.
    NoteRecord a = note(QStringLiteral("a"), {20, 430, 240, 150});
    NoteRecord b = note(QStringLiteral("b"), {20, 430, 240, 150});
    NoteRecord c = note(QStringLiteral("c"), {20, 430, 240, 150});
    NoteRecord d = note(QStringLiteral("d"), {500, 100, 300, 400}, false);
    NoteRecord e = note(QStringLiteral("e"), {500, 100, 300, 400}, false);
    // Changes made through the change helper record their step here; a test that wants no step
    // builds the change itself and leaves the pointer unset.
    QUndoStack undoStack;
    // Null until launch installs the fake.
    FakeFrameAnimator *animator = nullptr;

    QString stacksPath() const { return dataFolder() + u"/stacks.json"; }

    // The program starts on the notes and runs its launch until the stacks are restored and
    // the open notes have their windows.
    void launch()
    {
        seedNotes({a, b, c, d, e});
        startStacks();
        // The manual scheduler does not run by itself, so each check runs what is due. Both
        // conditions are needed: the restore must be over, and a, b and c must have their windows.
        ASSERT_TRUE(processEventsUntil([this] {
            scheduler.runDue();
            return controller().persistence.hasFinishedInitialRestore &&
                   desktop->noteWindowIDs().size() == 3;
        }));
        // Installed after the windows are up, so that the legs it records come from the test's own
        // change.
        animator = installFakeAnimator();
    }

    // The entries are the whole catalogue as it should be, so an empty list removes every stack.
    // The note IDs name the notes the change touches.
    std::expected<void, SavedStackError> change(const QList<Entry> &entries,
                                                const QSet<QUuid> &noteIDs = {})
    {
        SavedStackCatalogue::LibraryStackChange change;
        change.entries = entries;
        change.noteIDs = noteIDs;
        change.actionName = QStringLiteral("Move Notes");
        change.undoStack = &undoStack;
        return controller().savedStackCatalogue().applyLibraryStackChange(change);
    }

    // This refers to the controller's own list, so a test that needs the earlier state has to copy
    // it first.
    const QList<Entry> &catalogue() { return controller().savedStacks.entries(); }

    QList<QList<QUuid>> catalogueMembers()
    {
        QList<QList<QUuid>> members;
        for (const Entry &entry : catalogue())
            members.append(entry.orderedNoteIDs);
        return members;
    }

    // The entry is taken by value, so the original stays as it was for comparison.
    static Entry withMembers(Entry entry, const QList<QUuid> &members)
    {
        entry.orderedNoteIDs = members;
        return entry;
    }

    static QMessageBox *shownUpdateError()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A dismissed box can remain among the top-level widgets, so being visible is part of
            // the test.
            if (widget->objectName() == u"stackUpdateError" && widget->isVisible())
                return qobject_cast<QMessageBox *>(widget);
        }
        return nullptr;
    }

    // Waits for the update error, reads its sentence and answers it.
    QString dismissUpdateError()
    {
        // The pointer turns null if the box is deleted on closing, so the last wait can check it
        // without touching a deleted object.
        QPointer<QMessageBox> box;
        // If no box appears, the empty string makes the caller's comparison fail.
        if (!processEventsUntil([&] { return (box = shownUpdateError()) != nullptr; }))
            return {};
        const QString sentence = box->informativeText();
        box->buttons().first()->click();
        processEventsUntil([&] { return box.isNull() || !box->isVisible(); });
        return sentence;
    }
};

TEST_F(LibraryStackChangeTest, AListEqualToTheCatalogueWritesNothingAndLeavesNoUndoStep)
{
    launch();
    const Entry closed = savedEntry({d.id, e.id});
    controller().savedStacks.setEntries({closed});
    // Both counters are read after the entries are set, so a save caused by the setup does not
    // count.
    const qint64 writes = controller().persistence.immediateSaveRequests;
    const qint64 scheduled = controller().persistence.scheduledSaveRequests;

    EXPECT_TRUE(change({closed}));
    EXPECT_EQ(controller().persistence.immediateSaveRequests, writes);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, scheduled);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(LibraryStackChangeTest, BlockedWritesRefuseWithAnEmptySaveErrorAndChangeNothing)
{
    // A file of a newer program is never replaced.
    writeBytes(stacksPath(), R"({"schemaVersion":9,"stacks":[]})");
    // The file has to be in place before launch, since reading it is what blocks the writes.
    launch();
    ASSERT_TRUE(controller().persistence.stackPersistenceWritesBlocked);
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});

    const auto result = change({withMembers(closed, {d.id, e.id})});
    ASSERT_FALSE(result);
    // The save error carries no text, because no write was tried that could have failed.
    EXPECT_EQ(result.error(), SavedStackError::save(QString()));
    EXPECT_EQ(catalogue(), QList<Entry>{closed});
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(LibraryStackChangeTest, ANoteTheStoreDoesNotHoldRefusesTheChange)
{
    launch();
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});

    // The note d exists and only the random ID does not; one unknown note is enough to refuse the
    // whole list.
    const auto result = change({withMembers(closed, {d.id, QUuid::createUuid()})});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), SavedStackError::unavailable());
    EXPECT_EQ(catalogue(), QList<Entry>{closed});
}

TEST_F(LibraryStackChangeTest, TextBeingComposedInATouchedNoteRefusesTheChange)
{
    launch();
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});
    // Preedit text without a commit leaves the text view in the middle of a composition.
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(noteWindowTextView(desktop->window(a.id)), &composing);

    const auto result = change({withMembers(closed, {d.id, a.id})}, {a.id});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), SavedStackError::busy());
    EXPECT_EQ(catalogue(), QList<Entry>{closed});
    // Joining a closed stack would have closed this window, so it has to be still there after the
    // refusal.
    EXPECT_NE(desktop->window(a.id), nullptr);
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(LibraryStackChangeTest, AFailedWritePutsEverythingBackAndKeepsTheError)
{
    launch();
    NoteStack *live = registeredStack({a.id, b.id});
    const QUuid liveID = live->id;
    // Writes the file that is removed below and puts the live stack's entry into the catalogue.
    controller().persistStacksNow();
    const Entry closed = savedEntry({d.id});
    // Upsert adds this entry beside the live stack's, which setting the whole list would have
    // dropped.
    controller().savedStacks.upsert(closed);
    Entry bookmark = savedEntry({d.id});
    controller().savedStacks.setBookmarks({bookmark});
    const QList<Entry> entriesBefore = catalogue();
    // A folder where the file belongs makes every write fail, even for root.
    ASSERT_TRUE(QFile::remove(stacksPath()));
    ASSERT_TRUE(QDir().mkpath(stacksPath() + u"/blocker"));

    SavedStackCatalogue::LibraryStackChange unstackAndFill;
    // The list leaves out the live stack and gives the closed one a second note, and the bookmark
    // link is changed too. The failed write therefore has three things to put back.
    unstackAndFill.entries = {withMembers(closed, {d.id, e.id})};
    unstackAndFill.undoStack = &undoStack;
    unstackAndFill.bookmarkLink = SavedStackCatalogue::BookmarkLink{bookmark.id, closed.id};
    const auto result = controller().savedStackCatalogue().applyLibraryStackChange(unstackAndFill);

    ASSERT_FALSE(result);
    // The alert's sentence is said once, the file's failure after it.
    EXPECT_EQ(result.error(),
              SavedStackError::save(QStringLiteral("the file could not be written")));
    EXPECT_EQ(catalogue(), entriesBefore);
    EXPECT_EQ(controller().savedStacks.bookmarks(), QList<Entry>{bookmark});
    // The rollback covers the entries and the bookmarks, but the error stays readable.
    EXPECT_TRUE(controller().savedStacks.saveError());
    EXPECT_EQ(undoStack.count(), 0);
    // The stack that was on the desktop is there again.
    NoteStack *back = controller().liveStack(liveID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->orderedNoteIDs, (QList<QUuid>{a.id, b.id}));
}

TEST_F(LibraryStackChangeTest, NotesMovedIntoAClosedStackLoseTheirWindowsUntilUndone)
{
    launch();
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});

    // The stack is closed, so notes that join it lose their windows and are stored as not open,
    // and no live stack is formed.
    ASSERT_TRUE(change({withMembers(closed, {d.id, a.id, b.id})}, {a.id, b.id}));
    EXPECT_EQ(desktop->window(a.id), nullptr);
    EXPECT_EQ(desktop->window(b.id), nullptr);
    EXPECT_FALSE(stored(a.id).isOpen);
    EXPECT_TRUE(controller().stacks.isEmpty());
    EXPECT_EQ(undoStack.count(), 1);
    EXPECT_EQ(undoStack.undoText(), u"Move Notes");

    undoStack.undo();
    EXPECT_EQ(catalogueMembers(), (QList<QList<QUuid>>{{d.id}}));
    // Undo restores more than the list of members: the windows that were closed come back as well.
    EXPECT_NE(desktop->window(a.id), nullptr);
    EXPECT_NE(desktop->window(b.id), nullptr);

    undoStack.redo();
    EXPECT_EQ(catalogueMembers(), (QList<QList<QUuid>>{{d.id, a.id, b.id}}));
    EXPECT_EQ(desktop->window(a.id), nullptr);
}

TEST_F(LibraryStackChangeTest, ARemovedLiveStackFansItsVisibleNotesOutFromTheLast)
{
    launch();
    NoteStack *live = registeredStack({a.id, b.id, c.id});
    Entry entry = savedEntry({a.id, b.id, c.id});
    // The shared ID makes this the entry of the live stack, so removing it takes that stack apart.
    entry.id = live->id;
    // A remembered size replaces the window's; one no window could take is passed over.
    entry.memberEditSizes = QList<Entry::MemberEditSize>{{a.id, 200, 120}, {b.id, 2e6, 2e6}};
    controller().savedStacks.setEntries({entry});

    ASSERT_TRUE(change({}));
    EXPECT_TRUE(controller().stacks.isEmpty());
    // All the notes move in a single animation, not one after the other.
    ASSERT_EQ(animator->legs.size(), 1);
    QHash<const QWidget *, Rect> targets;
    for (const FrameMove &move : animator->legs.first().moves)
        targets.insert(move.window, move.to);
    // High on the left: each step goes 36 right and 36 down, from the last member.
    EXPECT_FALSE(targets.contains(desktop->windowWidget(c.id)));
    // One step from (20, 430) gives 20 + 36 = 56 and 430 - 36 = 394. The size stays 240 by 150, as
    // the remembered one is too large to use.
    EXPECT_EQ(targets.value(desktop->windowWidget(b.id)), Rect(56, 394, 240, 150));
    // Two steps give 20 + 72 = 92 and 430 - 72 = 358, with the remembered 200 by 120 as the size.
    EXPECT_EQ(targets.value(desktop->windowWidget(a.id)), Rect(92, 358, 200, 120));
}

TEST_F(LibraryStackChangeTest, TheWrittenSpringKeepsOnlyBubblesAndStacksThatStillStand)
{
    launch();
    // The two stacks change in opposite ways: this one goes from one note to two and so can stand
    // in the Spring, while the other falls from two to one.
    const Entry growing = savedEntry({d.id});
    const Entry shrinking = savedEntry({e.id, c.id});
    controller().savedStacks.setEntries({growing, shrinking});
    const QUuid bubbled = a.id;
    // The Spring keeps a note only while it has a bubble, so both notes are given one to start
    // with.
    controller().bubbles.noteBubblePanels.insert(bubbled, {});
    controller().bubbles.noteBubblePanels.insert(b.id, {});

    using Member = SpringRecord::Member;
    SpringRecord spring;
    spring.members = {
        Member{bubbled, std::nullopt, std::nullopt},
        // b joins a stack: its bubble goes.
        Member{b.id, std::nullopt, std::nullopt},
        Member{std::nullopt, growing.id, true},
        Member{std::nullopt, growing.id, std::nullopt},
        // The stack keeps one note only.
        Member{std::nullopt, shrinking.id, std::nullopt},
        Member{bubbled, growing.id, std::nullopt},
    };
    SavedStackCatalogue::LibraryStackChange moveB;
    moveB.entries = {withMembers(growing, {d.id, b.id}), withMembers(shrinking, {e.id})};
    moveB.noteIDs = {b.id};
    moveB.spring = spring;
    ASSERT_TRUE(controller().savedStackCatalogue().applyLibraryStackChange(moveB));

    const auto written = controller().persistence.lastStackPersistenceSnapshot;
    ASSERT_TRUE(written && written->spring);
    // Two of the six members remain. Of the two that name the growing stack, the first stays with
    // its true value; the repeat goes, as does the member that names both a note and a stack.
    EXPECT_EQ(written->spring->members, (QList<Member>{{bubbled, std::nullopt, std::nullopt},
                                                       {std::nullopt, growing.id, true}}));
    // The next save writes the same Spring.
    EXPECT_EQ(controller().persistence.keptSpring, written->spring);
}

TEST_F(LibraryStackChangeTest, UndoPutsTheStackAndTheSpringBackAndRedoTakesThemApartAgain)
{
    launch();
    NoteStack *live = registeredStack({a.id, b.id, c.id});
    const QUuid stackID = live->id;
    SpringRecord spring;
    spring.members = {{std::nullopt, stackID, std::nullopt}};
    // Set before the save, so that the Spring is in place when the stack is removed.
    controller().persistence.keptSpring = spring;
    controller().persistStacksNow();
    const QList<Entry> before = catalogue();

    ASSERT_TRUE(change({}));
    EXPECT_EQ(controller().liveStack(stackID), nullptr);
    // The Spring itself remains, with no members, once its only stack has gone.
    EXPECT_EQ(controller().persistence.keptSpring->members, QList<SpringRecord::Member>{});

    undoStack.undo();
    NoteStack *back = controller().liveStack(stackID);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->orderedNoteIDs, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_EQ(catalogueMembers(), (QList<QList<QUuid>>{{a.id, b.id, c.id}}));
    // The restored entry has its old ID, which the Spring's member still refers to.
    EXPECT_EQ(catalogue().first().id, before.first().id);
    // Kept as read, or the Spring formed from it: the file lists the same members either way.
    controller().persistStacksNow();
    const auto &written = controller().persistence.lastStackPersistenceSnapshot;
    ASSERT_TRUE(written && written->spring);
    EXPECT_EQ(written->spring->members, spring.members);

    // A stack still flying into place is busy; once it stands the redo goes through.
    animator->landNew();
    undoStack.redo();
    EXPECT_EQ(controller().liveStack(stackID), nullptr);
    EXPECT_TRUE(catalogue().isEmpty());
    // Taking the stack apart again leaves its notes open on the desktop.
    EXPECT_TRUE(isWindowVisible(a.id));
    // The step is still on the stack after undo and redo, unlike one that was refused.
    EXPECT_EQ(undoStack.count(), 1);
}

TEST_F(LibraryStackChangeTest, UndoAfterAnotherChangeOfTheSameStackIsRefused)
{
    launch();
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});
    ASSERT_TRUE(change({withMembers(closed, {d.id, e.id})}));
    ASSERT_EQ(undoStack.count(), 1);

    Entry renamed = catalogue().first();
    renamed.name = QStringLiteral("Renamed");
    // This second change has no undo stack, so the step on top is still the one that added e.
    SavedStackCatalogue::LibraryStackChange rename;
    rename.entries = {renamed};
    ASSERT_TRUE(controller().savedStackCatalogue().applyLibraryStackChange(rename));

    undoStack.undo();
    EXPECT_EQ(dismissUpdateError(), SavedStackError::changed().errorDescription());
    ASSERT_EQ(catalogue().size(), 1);
    // The refusal is complete: the added note stays, and so does the new name.
    EXPECT_EQ(catalogue().first().orderedNoteIDs, (QList<QUuid>{d.id, e.id}));
    EXPECT_EQ(catalogue().first().name, u"Renamed");
    // The step is spent: nothing is left to redo.
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(LibraryStackChangeTest, WithoutAnUndoStackTheChangeStandsAlone)
{
    launch();
    const Entry closed = savedEntry({d.id});
    controller().savedStacks.setEntries({closed});
    SavedStackCatalogue::LibraryStackChange fill;
    fill.entries = {withMembers(closed, {d.id, e.id})};
    ASSERT_TRUE(controller().savedStackCatalogue().applyLibraryStackChange(fill));
    EXPECT_EQ(catalogueMembers(), (QList<QList<QUuid>>{{d.id, e.id}}));
    // The change went through, yet with no undo stack given there is nowhere to record a step.
    EXPECT_EQ(undoStack.count(), 0);
}

TEST_F(LibraryStackChangeTest, TheClosedStackRememberedForReopeningGoesWithItsEntry)
{
    launch();
    const Entry kept = savedEntry({d.id});
    const Entry removed = savedEntry({e.id});
    controller().savedStacks.setEntries({kept, removed});
    ClosedStackSnapshot snapshot;
    // The snapshot is tied to the entry by its ID alone.
    snapshot.stackID = removed.id;
    controller().peek().lastClosedStack = snapshot;

    ASSERT_TRUE(change({withMembers(kept, {d.id, e.id})}));
    // The note e lives on in the kept stack, but the stack that held it has gone, so reopening
    // must not bring it back.
    EXPECT_FALSE(controller().peek().lastClosedStack);
}

} // namespace LibraryStackChangeCases
