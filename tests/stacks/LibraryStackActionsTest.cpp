/*
 * Puts the saved stack catalogue's rules to the test: limits on names and sizes, the order of
 * members, and when an action asks, refuses or does nothing. A test typically sets the entries
 * directly, calls a catalogue action and reads the entries back by ID; a refusal comes back as a
 * SavedStackError. The confirm calls only show a question, and the change itself waits for a
 * scheduler run after the answer. Where live stacks matter, they are registered under the ID of
 * their entry, so that both sides can be compared.
 */
#include "LibraryActionsFixture.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/stacks/saved/SavedStackDisplayName.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtTest/QTest>

// The library's stack actions on the catalogue: what each computes, what it refuses, and the one
// undo step each leaves.
class LibraryStackActionsTest : public LibraryActionsFixture
{
protected:
    // The manual clock stands still unless a test moves it, so a stored time can be compared
    // exactly.
    QDateTime now() const { return scheduler.clock().now().toQDateTime(); }

    // A live stack standing for the entry, as the desktop would show it.
    NoteStack *liveStackOf(const Entry &entry, const QList<QUuid> &members)
    {
        // The stack takes the entry's ID, which ties the two together. The members come as a
        // separate list because a live stack may show fewer notes than its entry holds, as in the
        // merge test.
        auto *stack = new NoteStack(entry.id, desktop->windowsForStacks(), &controller());
        stack->orderedNoteIDs = members;
        stack->name = entry.name;
        stack->folderID = entry.folderID;
        controller().registerStack(stack);
        return stack;
    }
};

TEST_F(LibraryStackActionsTest, ANewStackTakesTheFirstFreeUntitledNameAndStaysClosed)
{
    const QList<QUuid> ids = launchWithNotes(4);
    // The plain name and number 2 are both taken, so the first free name is number 3.
    controller().savedStacks.setEntries({namedEntry({ids[0]}, QStringLiteral("Untitled Stack")),
                                         namedEntry({ids[1]}, QStringLiteral("Untitled Stack 2"))});

    // The note ids[2] is passed twice; the repeat is dropped and the order of first appearance
    // stays.
    const auto created =
        controller().savedStackCatalogue().createStack({ids[2], ids[3], ids[2]}, &undo);
    ASSERT_TRUE(created);
    const std::optional<Entry> entry = controller().savedStacks.entryWithID(*created);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name, u"Untitled Stack 3");
    EXPECT_EQ(entry->orderedNoteIDs, (QList<QUuid>{ids[2], ids[3]}));
    EXPECT_EQ(entry->ordinal, 1);
    EXPECT_EQ(entry->createdAt, now());
    EXPECT_EQ(controller().savedStacks.entries().last().id, *created);
    // The new stack exists in the catalogue alone; no live stack is made for it.
    EXPECT_TRUE(controller().stacks.isEmpty());
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), u"Create Stack");

    undo.undo();
    EXPECT_FALSE(controller().savedStacks.entryWithID(*created));
}

TEST_F(LibraryStackActionsTest, ANewStackCountsEachNoteOnceAndHoldsAtMostThirty)
{
    const QList<QUuid> ids = launchWithNotes(31);

    // Thirty-one different notes are one more than a stack may hold.
    EXPECT_EQ(controller().savedStackCatalogue().createStack(ids, &undo).error(),
              SavedStackError::capacity());
    // The repeated ID counts once, which leaves one note, too few for a new stack.
    EXPECT_EQ(controller().savedStackCatalogue().createStack({ids[0], ids[0]}, &undo).error(),
              SavedStackError::unavailable());
    // Neither refusal may leave an entry or an undo step behind.
    EXPECT_TRUE(controller().savedStacks.entries().isEmpty());
    EXPECT_EQ(undo.count(), 0);

    // Thirty-one IDs are passed but only thirty differ, so the limit has to be applied after
    // repeats are dropped.
    const auto created = controller().savedStackCatalogue().createStack(
        ids.mid(0, 30) + QList<QUuid>{ids[0]}, &undo);
    ASSERT_TRUE(created);
    EXPECT_EQ(membersOf(*created), ids.mid(0, 30));
}

TEST_F(LibraryStackActionsTest, CreateStackAsksFirstAndRunsATurnAfterTheAnswer)
{
    const QList<QUuid> ids = launchWithNotes(3);

    // A single note cannot form a new stack, so no question is shown.
    controller().savedStackCatalogue().confirmCreateStack({ids[0]});
    EXPECT_EQ(shownAlert(QStringLiteral("createStackConfirmation")), nullptr);

    controller().savedStackCatalogue().confirmCreateStack({ids[0], ids[1]});
    EXPECT_EQ(answerAlert(QStringLiteral("createStackConfirmation"), QStringLiteral("Cancel")),
              u"The selected notes will move into a stack. The new stack will stay closed in the "
              u"Library.");
    // Running the scheduler after Cancel shows that no creation was left waiting.
    scheduler.runDue();
    EXPECT_TRUE(controller().savedStacks.entries().isEmpty());

    // The key note's history takes the step.
    ASSERT_TRUE(openWindow(ids[2]));
    // No undo stack is passed to the confirm call, so the step goes to the active note's history.
    // The window must be exposed and active before that note can be found, and ids[2] stays out of
    // the new stack so that its window is not affected.
    QWidget *key = desktop->windowWidget(ids[2]);
    ASSERT_TRUE(key && QTest::qWaitForWindowExposed(key));
    QApplication::setActiveWindow(key);
    ASSERT_EQ(QApplication::activeWindow(), key);
    MirvoTextView *text = asNoteTextView(noteWindowTextView(desktop->window(ids[2])));
    ASSERT_NE(text, nullptr);
    // Both routes must lead to the same history, or the last check of this test would look in the
    // wrong place.
    EXPECT_EQ(keyNoteUndoStack(), noteUndo(*text)->undoStack());

    controller().savedStackCatalogue().confirmCreateStack({ids[0], ids[1]});
    answerAlert(QStringLiteral("createStackConfirmation"), QStringLiteral("Create Stack"));
    // The answer alone changes nothing yet; the entry appears only after the scheduler has run.
    EXPECT_TRUE(controller().savedStacks.entries().isEmpty());
    scheduler.runDue();
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    EXPECT_EQ(controller().savedStacks.entries().first().orderedNoteIDs,
              (QList<QUuid>{ids[0], ids[1]}));
    EXPECT_EQ(noteUndo(*text)->undoActionName(), u"Create Stack");
}

TEST_F(LibraryStackActionsTest, MovingNotesAsksOnlyWhenANoteLeavesAnotherStack)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry target = namedEntry({ids[0], ids[1]}, QStringLiteral("Trip"));
    const Entry other = savedEntry({ids[2], ids[3]});
    controller().savedStacks.setEntries({target, other});

    // Already in place: nothing to ask, nothing to undo.
    controller().savedStackCatalogue().confirmMoveNotes({ids[1]}, target.id, &undo);
    EXPECT_EQ(shownAlert(QStringLiteral("moveNotesConfirmation")), nullptr);
    EXPECT_EQ(undo.count(), 0);

    // This note belongs to the other stack, so the move has to be confirmed.
    controller().savedStackCatalogue().confirmMoveNotes({ids[2]}, target.id, &undo);
    EXPECT_EQ(answerAlert(QStringLiteral("moveNotesConfirmation"), QStringLiteral("Move Notes")),
              u"Trip\n\nNotes already in another stack will move to this stack.");
    // The target still has its two members at this point, because the move waits for the next
    // scheduler run.
    EXPECT_EQ(membersOf(target.id), (QList<QUuid>{ids[0], ids[1]}));
    scheduler.runDue();
    EXPECT_EQ(membersOf(target.id), (QList<QUuid>{ids[0], ids[1], ids[2]}));
    // The moved note leaves its old stack, which lives on with the note that remains.
    EXPECT_EQ(membersOf(other.id), (QList<QUuid>{ids[3]}));
    EXPECT_EQ(undo.undoText(), u"Move Notes");
}

TEST_F(LibraryStackActionsTest, StackNamesAreTrimmedAndHoldOneToSixtyCharacters)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const Entry entry = savedEntry(ids);
    controller().savedStacks.setEntries({entry});
    // This emoji takes two UTF-16 units, so the string has a length of 120 and is still accepted:
    // the limit of sixty counts characters, not units.
    const QString sixty = QStringLiteral("😀").repeated(60);
    // White space alone, the line separator included, trims to nothing and is refused. Surrounding
    // blanks do not count as part of a name, so the third row stores the four letters of Trip.
    const struct
    {
        QString typed;
        std::optional<QString> stored; // none: refused with `name`
    } cases[] = {
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("\t\n\u2028"), std::nullopt},
        {QStringLiteral("  Trip\n"), QStringLiteral("Trip")},
        {sixty, sixty},
        {sixty + u"😀", std::nullopt},
        {QString(u'a').repeated(61), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The entry carries over from row to row. It is called Trip after the third row and has
        // the sixty emoji after the fourth, and the two refused rows that follow must leave that
        // name in place.
        const std::optional<QString> before = controller().savedStacks.entryWithID(entry.id)->name;
        const auto renamed =
            controller().savedStackCatalogue().renameStack(entry.id, c.typed, nullptr);
        if (c.stored) {
            EXPECT_TRUE(renamed);
            EXPECT_EQ(controller().savedStacks.entryWithID(entry.id)->name, c.stored);
        } else {
            EXPECT_EQ(renamed.error(), SavedStackError::name());
            EXPECT_EQ(controller().savedStacks.entryWithID(entry.id)->name, before);
        }
    }
    // The name is valid here, so the error comes from the ID, which no entry has.
    EXPECT_EQ(controller()
                  .savedStackCatalogue()
                  .renameStack(QUuid::createUuid(), QStringLiteral("Trip"), nullptr)
                  .error(),
              SavedStackError::changed());
}

TEST_F(LibraryStackActionsTest, UndoingARenameLetsAnUnnamedStackFollowItsFolderAgain)
{
    const QList<QUuid> ids = launchWithNotes(2);
    const NoteFolder folder = store->createFolder(QStringLiteral("Trips"), std::nullopt);
    Entry entry = savedEntry(ids);
    // While the stack has no name of its own, its display name comes from this folder.
    entry.folderID = folder.id;
    controller().savedStacks.setEntries({entry});
    NoteStack *live = liveStackOf(entry, ids);

    ASSERT_TRUE(controller().savedStackCatalogue().renameStack(entry.id,
                                                               QStringLiteral(" Holiday "), &undo));
    EXPECT_EQ(live->name, u"Holiday");
    EXPECT_EQ(controller().savedStacks.entryWithID(entry.id)->name, u"Holiday");
    ASSERT_EQ(undo.count(), 1);
    EXPECT_EQ(undo.undoText(), u"Rename Stack");

    // Undo restores the absence of a name, not a copy of the folder's name, and that is what lets
    // the display name follow the folder again.
    undo.undo();
    EXPECT_EQ(live->name, std::nullopt);
    EXPECT_EQ(controller().savedStacks.entryWithID(entry.id)->name, std::nullopt);
    EXPECT_EQ(controller().stackDisplayName(*live), u"Trips");
    undo.redo();
    EXPECT_EQ(live->name, u"Holiday");

    // Renamed again elsewhere: the step no longer applies and goes.
    ASSERT_TRUE(
        controller().savedStackCatalogue().renameStack(entry.id, QStringLiteral("Away"), nullptr));
    // The step would take back Holiday but finds Away, so it reports the change and leaves the
    // name alone.
    undo.undo();
    EXPECT_EQ(answerAlert(QStringLiteral("stackUpdateError"), QStringLiteral("OK")),
              u"These stacks have changed. Try the action again.");
    EXPECT_EQ(live->name, u"Away");
    // The refused step is removed from the stack, so it cannot be tried again or redone.
    EXPECT_EQ(undo.count(), 0);
}

TEST_F(LibraryStackActionsTest, UnstackingRemovesTheEntriesAndUndoBringsThemBack)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const Entry first = savedEntry({ids[0], ids[1]});
    const Entry second = savedEntry({ids[2], ids[3]});
    controller().savedStacks.setEntries({first, second});

    ASSERT_TRUE(controller().savedStackCatalogue().unstackStacks({first.id}, &undo));
    EXPECT_EQ(controller().savedStacks.entries(), QList<Entry>{second});
    EXPECT_EQ(undo.undoText(), u"Unstack Notes");
    undo.undo();
    // The lists are compared in order, so the first entry must return to its place before the
    // second and not at the end.
    EXPECT_EQ(controller().savedStacks.entries(), (QList<Entry>{first, second}));
}

TEST_F(LibraryStackActionsTest, ClosingAClosedStackClosesOnlyItsVisibleMembers)
{
    const QList<QUuid> ids = launchWithNotes(3);
    const Entry entry = savedEntry(ids);
    controller().savedStacks.setEntries({entry});
    ASSERT_TRUE(openWindow(ids[0]));
    ASSERT_TRUE(openWindow(ids[1]));
    // The three members now differ: ids[0] is visible, ids[1] has a window that is ordered out,
    // and ids[2] has no window.
    orderWindowOut(ids[1]);

    controller().savedStackCatalogue().closeSavedStack(entry.id);
    EXPECT_FALSE(hasWindow(ids[0]));
    EXPECT_FALSE(stored(ids[0]).isOpen);
    // Closing stamps the note with the scheduler's current time as last viewed.
    EXPECT_EQ(store->lastViewedAt(ids[0]), scheduler.clock().now());
    // The hidden window is passed over, so it must still exist.
    EXPECT_TRUE(hasWindow(ids[1]));
    EXPECT_TRUE(store->noteExists(ids[0]));
}

TEST_F(LibraryStackActionsTest, ReorderingMovesOneMemberBeforeAnother)
{
    const QList<QUuid> ids = launchWithNotes(3);
    const QUuid a = ids[0], b = ids[1], c = ids[2];
    const QUuid stranger = QUuid::createUuid();
    const struct
    {
        QUuid note;
        // With no value, or an ID the stack does not hold, the note goes to the end.
        std::optional<QUuid> before;
        QList<QUuid> result;
    } cases[] = {
        {c, a, {c, a, b}}, {a, std::nullopt, {b, c, a}}, {a, stranger, {b, c, a}},
        {a, a, {a, b, c}}, {stranger, a, {a, b, c}},
    };
    // Every row starts from a fresh entry and a cleared undo stack, since a reorder changes both.
    // In the first row c is taken out, which leaves a and b, and is then put before a, giving c,
    // a, b.
    for (const auto &item : cases) {
        const Entry entry = savedEntry({a, b, c});
        controller().savedStacks.setEntries({entry});
        undo.clear();
        ASSERT_TRUE(controller().savedStackCatalogue().reorderStack(entry.id, item.note,
                                                                    item.before, &undo));
        EXPECT_EQ(membersOf(entry.id), item.result);
        // A row whose result equals the starting order, such as a note placed before itself or a
        // note from elsewhere, succeeds without an undo step.
        EXPECT_EQ(undo.count(), item.result == entry.orderedNoteIDs ? 0 : 1);
    }
    // A stack no entry has: nothing changes and nothing is reported.
    EXPECT_TRUE(controller().savedStackCatalogue().reorderStack(QUuid::createUuid(), a, b, &undo));
}

TEST_F(LibraryStackActionsTest, RemovingANoteTakesItOutOfEveryListAndDropsAnEmptiedStack)
{
    const QList<QUuid> ids = launchWithNotes(3);
    Entry pair = savedEntry({ids[0], ids[1]});
    pair.closedMemberIDs = QList<QUuid>{ids[1]};
    const Entry single = savedEntry({ids[2]});
    controller().savedStacks.setEntries({pair, single});

    ASSERT_TRUE(controller().savedStackCatalogue().removeFromSavedStack(ids[1], &undo));
    // One note is enough for a stack to stay in the catalogue after a removal, although creating a
    // stack takes two.
    EXPECT_EQ(membersOf(pair.id), QList<QUuid>{ids[0]});
    // The removed note was also listed as closed and must go from that list too, or the entry
    // would name a note it no longer holds.
    EXPECT_EQ(controller().savedStacks.entryWithID(pair.id)->closedMemberIDs, QList<QUuid>());
    ASSERT_TRUE(controller().savedStackCatalogue().removeFromSavedStack(ids[2], &undo));
    // The only member has gone, and an entry without notes is dropped.
    EXPECT_FALSE(controller().savedStacks.entryWithID(single.id));
    EXPECT_EQ(undo.undoText(), u"Remove from Stack");
}

TEST_F(LibraryStackActionsTest, CombiningStacksKeepsTheirOrderWithinThirtyNotes)
{
    const QList<QUuid> ids = launchWithNotes(32);
    const Entry target = savedEntry(ids.mid(0, 20));
    const Entry first = savedEntry(ids.mid(20, 6));
    const Entry second = savedEntry(ids.mid(26, 6));
    controller().savedStacks.setEntries({target, first, second});

    // Twenty notes and twice six make 32, over the limit of thirty. The target's ID among the
    // sources is not what causes the refusal, as the call below with the target alone shows.
    EXPECT_EQ(controller()
                  .savedStackCatalogue()
                  .combineStacks({first.id, target.id, second.id}, target.id, &undo)
                  .error(),
              SavedStackError::capacity());
    EXPECT_EQ(controller()
                  .savedStackCatalogue()
                  .combineStacks({QUuid::createUuid()}, target.id, &undo)
                  .error(),
              SavedStackError::changed());
    // The target given as its own source adds nothing, so the call succeeds and leaves neither a
    // change nor an undo step.
    ASSERT_TRUE(controller().savedStackCatalogue().combineStacks({target.id}, target.id, &undo));
    EXPECT_EQ(controller().savedStacks.entries(), (QList<Entry>{target, first, second}));
    EXPECT_EQ(undo.count(), 0);

    // Five from each source bring the twenty to exactly thirty, which still fits. The note ids[25]
    // is in neither source and must not turn up in the result.
    const Entry smallFirst = savedEntry(ids.mid(20, 5));
    const Entry smallSecond = savedEntry(ids.mid(26, 5));
    controller().savedStacks.setEntries({target, smallFirst, smallSecond});
    ASSERT_TRUE(controller().savedStackCatalogue().combineStacks({smallFirst.id, smallSecond.id},
                                                                 target.id, &undo));
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    // The target's own notes come first, then those of each source in the order the sources were
    // passed.
    EXPECT_EQ(membersOf(target.id), ids.mid(0, 25) + ids.mid(26, 5));
    EXPECT_EQ(undo.undoText(), u"Combine Stacks");
}

TEST_F(LibraryStackActionsTest, ARestoredNoteGoesBackToItsPlaceWhileItsStackHasRoom)
{
    const QList<QUuid> ids = launchWithNotes(32);
    // The last of the 32 notes lies outside the entries built below, which take thirty at most
    // from the front.
    const QUuid restored = ids[31];
    // With four members, index 99 is pulled back to 4, which is the end, and -1 is raised to 0,
    // while 2 is used as it is. A stack of thirty takes no more notes, whatever the index.
    const struct
    {
        int members;
        qint64 index;
        qsizetype expectedAt; // -1: stays loose
    } cases[] = {{4, 99, 4}, {4, -1, 0}, {4, 2, 2}, {30, 0, -1}};
    for (const auto &item : cases) {
        SCOPED_TRACE(item.index);
        const Entry entry = savedEntry(ids.mid(0, item.members));
        controller().savedStacks.setEntries({entry});
        controller().savedStackCatalogue().restoreDeletedNoteMembership(
            restored, DeletedNoteEntry::StackMembership{entry.id, item.index});
        EXPECT_EQ(membersOf(entry.id).indexOf(restored), item.expectedAt);
    }

    // Another stack lists the note already, or no membership was kept: nothing moves.
    const Entry holder = savedEntry({restored, ids[0]});
    const Entry former = savedEntry({ids[1], ids[2]});
    controller().savedStacks.setEntries({holder, former});
    // The former stack has room and index 0 is valid, so only the note's place in the holder stops
    // the move.
    controller().savedStackCatalogue().restoreDeletedNoteMembership(
        restored, DeletedNoteEntry::StackMembership{former.id, 0});
    controller().savedStackCatalogue().restoreDeletedNoteMembership(ids[3], std::nullopt);
    EXPECT_EQ(controller().savedStacks.entries(), (QList<Entry>{holder, former}));
}

TEST_F(LibraryStackActionsTest, ADesktopMergeKeepsTheSourcesClosedMembersClosed)
{
    const QList<QUuid> ids = launchWithNotes(4);
    const QUuid a = ids[0], b = ids[1], c = ids[2], d = ids[3];
    Entry source = savedEntry({a, b, c});
    source.closedMemberIDs = QList<QUuid>{c};
    const Entry target = savedEntry({d});
    controller().savedStacks.setEntries({source, target});
    // The live source shows a and b only, while its entry also lists c as a closed member.
    NoteStack *sourceStack = liveStackOf(source, {a, b});
    NoteStack *targetStack = liveStackOf(target, {d});

    // With writes blocked the merge is refused, and the entries must stay as they were for the
    // second call to succeed.
    controller().persistence.stackPersistenceWritesBlocked = true;
    EXPECT_FALSE(controller().savedStackCatalogue().mergeSavedEntries(*sourceStack, *targetStack));
    controller().persistence.stackPersistenceWritesBlocked = false;

    ASSERT_TRUE(controller().savedStackCatalogue().mergeSavedEntries(*sourceStack, *targetStack));
    ASSERT_EQ(controller().savedStacks.entries().size(), 1);
    const Entry merged = controller().savedStacks.entries().first();
    EXPECT_EQ(merged.id, target.id);
    // The target's note leads and the source's notes follow in their order, with c among them
    // although the live stack did not show it.
    EXPECT_EQ(merged.orderedNoteIDs, (QList<QUuid>{d, a, b, c}));
    EXPECT_EQ(merged.closedMemberIDs, QList<QUuid>{c});
}
