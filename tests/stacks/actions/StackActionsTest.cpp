/*
 * Runs stack menu commands and checks what they leave behind in the live stack, the note store,
 * the saved stacks and the windows. Each test launches a stack, then picks a row by its title,
 * hands a command an action naming a note, or calls addNewNoteToStack directly. The live order
 * (orderedNoteIDs) is compared with the launched members, and the saved entries are checked
 * separately, because a command may change one and not the other. Results that arrive later need
 * the scheduler advanced, the fake flights landed or Qt's events pumped before they are checked.
 */
#include "FakeFrameAnimator.h"
#include "FormPanelScript.h"
#include "StackMenuFixture.h"
#include "model/stacks/actions/StackMenuItemData.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/bubbles/StackCollapsing.h"

#include <QtGui/QAction>

// The stack menu's commands chosen from a menu the controller built, on the real controller,
// store and windows.
class StackActionsTest : public StackMenuFixture
{
protected:
    // The peeked-member commands name the note.
    void choosePeeked(void (StackMenus::*command)(const QAction &), const QUuid &noteID)
    {
        // A bare action carrying nothing but item data takes the place of a menu row, so a command
        // can be aimed at a note that is in the pile, peeked out or in no live stack.
        QAction item;
        item.setData(StackMenuItemData::forID(noteID));
        (controller().stackMenus().*command)(item);
    }

    // Work queued for the next turn has run.
    static void runQueuedWork()
    {
        // Posted events, queued calls among them, are delivered first; processEvents then handles
        // what is still waiting. Without this a check that nothing happened could pass merely
        // because the work had not run yet.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(StackActionsTest, TheTogglesFlipTheMembersWindowSettings)
{
    launchStack(2);
    // Only the first pair spells out its type; the braced ones after it take the same type.
    // Choosing the same title twice moves a flag from false to true and back, so the flags must
    // start false and the title must match in both states.
    for (const auto &[title, flag] :
         {std::pair{"Glue to Desktop", &NoteStack::membersGluedToDesktop},
          {"Float on Top", &NoteStack::membersFloatOnTop},
          {"Show on All Desktops", &NoteStack::membersShowOnAllSpaces}}) {
        SCOPED_TRACE(title);
        choose(QString::fromUtf8(title));
        EXPECT_TRUE((*stack).*flag);
        choose(QString::fromUtf8(title));
        EXPECT_FALSE((*stack).*flag);
    }
}

TEST_F(StackActionsTest, NewNoteOpensAtTheFrontMembersFrameAndBecomesTheFront)
{
    launchStack(2);
    // Read before the command, because afterwards the new note is first in the order.
    const Rect front = *desktop->noteWindowFrame(members[0]);
    choose(QStringLiteral("New Note"));
    ASSERT_EQ(store->notes().size(), 3);
    ASSERT_EQ(stack->orderedNoteIDs.size(), 3);
    // The command returns no id, so the new note is found by its place at the head of the order;
    // members still lists just the launched notes.
    const QUuid created = stack->orderedNoteIDs.first();
    EXPECT_FALSE(members.contains(created));
    EXPECT_TRUE(hasWindow(created));
    // It leaves the stack for where it was made.
    EXPECT_EQ(stack->preStackFrames.value(created), front);
}

TEST_F(StackActionsTest, NewNoteInAFullStackTellsWhyAndMakesNothing)
{
    launchStack(2, 28);
    QList<QUuid> ids;
    for (const NoteRecord &record : store->notes())
        ids << record.id;
    // The entry saved under the live stack's id lists all 30 notes (2 + 28) while the live order
    // holds two, so here it is the saved membership that makes the stack full.
    Entry entry = savedEntry(ids);
    entry.id = stack->id;
    controller().savedStacks.upsert(entry);
    controller().stackMenus().addNewNoteToStack(*stack);
    // The lambda both stores the notice and tells whether one is up. A QPointer becomes null by
    // itself if the box is deleted.
    QPointer<QMessageBox> notice;
    ASSERT_TRUE(processEventsUntil([&] { return (notice = shownCapacityNotice()); }));
    notice->done(0);
    ASSERT_TRUE(processEventsUntil([&] { return !shownCapacityNotice(); }));
    EXPECT_EQ(store->notes().size(), 30);
    EXPECT_EQ(stack->orderedNoteIDs, members);
}

TEST_F(StackActionsTest, CloseStackClosesTheMembersAndKeepsTheStackForReopening)
{
    launchStack(2);
    // Copied now, since the controller drops the stack during the close and only the id can be
    // used to look it up afterwards.
    const QUuid stackID = stack->id;
    choose(QStringLiteral("Close Stack"));
    // The members fade out first.
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(controller().liveStack(stackID), nullptr);
    EXPECT_TRUE(
        processEventsUntil([&] { return !hasWindow(members[0]) && !hasWindow(members[1]); }));
    ASSERT_TRUE(controller().savedStacks.entryWithID(stackID));
    EXPECT_EQ(controller().savedStacks.entryWithID(stackID)->orderedNoteIDs, members);
}

TEST_F(StackActionsTest, SaveStackMakesTheSavedCopyThatTheMenuThenUpdates)
{
    launchStack(2);
    choose(QStringLiteral("Save Stack"));
    ASSERT_EQ(controller().savedStacks.bookmarks().size(), 1);
    // The bookmark is an entry of its own that points back at the live stack through
    // bookmarkSourceID.
    EXPECT_EQ(controller().savedStacks.bookmarks().first().bookmarkSourceID, stack->id);
    EXPECT_EQ(controller().savedStacks.bookmarks().first().orderedNoteIDs, members);
    choose(QStringLiteral("Update Saved Stack"));
    // A count still at one shows that the second command wrote over the bookmark instead of adding
    // another.
    EXPECT_EQ(controller().savedStacks.bookmarks().size(), 1);
}

TEST_F(StackActionsTest, ItemsOfAStackThatHasGoneDoNothing)
{
    launchStack(3);
    // Built while the stack is live and kept past its unregistering, so the rows still name a
    // stack the controller no longer knows.
    const std::unique_ptr<QMenu> stale = menu();
    controller().unregisterStack(stack);
    stack = nullptr;
    const auto bookmarks = controller().savedStacks.bookmarks();
    // A prompt that came up anyway is cancelled and counted.
    FormPanelScript prompts({FormPanelScript::cancel()});
    for (QAction *each : stale->actions()) {
        if (!each->isSeparator())
            each->trigger();
    }
    // Rows may put their work off to the next turn, so that turn has to pass before the checks
    // below mean anything.
    runQueuedWork();
    EXPECT_EQ(store->notes().size(), 3);
    EXPECT_EQ(controller().savedStacks.bookmarks(), bookmarks);
    for (const QUuid &id : members)
        EXPECT_TRUE(hasWindow(id));
    EXPECT_EQ(shownAlert(QStringLiteral("stackUpdateError")), nullptr);
    EXPECT_TRUE(prompts.seen.isEmpty()) << "no rename prompt";
}

TEST_F(StackActionsTest, ThePeekedMemberCommandsActOnlyOnAMemberStillPeekedOut)
{
    launchStack(3);
    // Back in the pile: Close Note leaves it open.
    choosePeeked(&StackMenus::actionClosePeekedNote, members[2]);
    runQueuedWork();
    EXPECT_TRUE(hasWindow(members[2]));

    // Setting the list by hand makes the member count as peeked out without a flight; the same
    // command that did nothing above now closes the note.
    stack->peekedOutIDs = {members[2]};
    choosePeeked(&StackMenus::actionClosePeekedNote, members[2]);
    EXPECT_TRUE(processEventsUntil([&] { return !hasWindow(members[2]); }));

    stack->peekedOutIDs = {members[1]};
    choosePeeked(&StackMenus::actionRemovePeekedFromStack, members[1]);
    EXPECT_FALSE(stack->orderedNoteIDs.contains(members[1]));
    // Removal has to clear the peek as well as the order, or the stack would go on listing a
    // member it no longer holds.
    EXPECT_TRUE(stack->peekedOutIDs.isEmpty());
}

TEST_F(StackActionsTest, RemoveFromStackOfANoteNoLiveStackHoldsLeavesTheSavedStacksAlone)
{
    launchStack(2, 2);
    QList<QUuid> closed;
    for (const NoteRecord &record : store->notes()) {
        if (!members.contains(record.id))
            closed << record.id;
    }
    // The two extra notes form a saved stack with no live counterpart, so the loose note belongs
    // to a saved entry but to no live stack. The snapshot below is taken after this upsert so that
    // it includes the entry.
    controller().savedStacks.upsert(savedEntry(closed));
    const QUuid loose = closed.first();
    const QList<Entry> before = controller().savedStacks.entries();
    choosePeeked(&StackMenus::actionRemovePeekedFromStack, loose);
    EXPECT_EQ(controller().savedStacks.entries(), before);
    EXPECT_EQ(stack->orderedNoteIDs, members);
}

TEST_F(StackActionsTest, CompressAndUncompressFollowTheStacksForm)
{
    launchStack(3);
    FakeFrameAnimator *animator = installFakeAnimator();
    choose(QStringLiteral("Compress Stack"));
    EXPECT_TRUE(stack->isCompressed);
    // The flag has already flipped when the command returns; landing the flight and letting half a
    // second pass finishes the compression before the opposite command is chosen.
    animator->landNew();
    scheduler.advanceSeconds(0.5);
    choose(QStringLiteral("Uncompress Stack"));
    animator->landNew();
    EXPECT_FALSE(stack->isCompressed);
}

TEST_F(StackActionsTest, UnstackingACollapsedStackExpandsItFirst)
{
    launchStack(3);
    FakeFrameAnimator *animator = installFakeAnimator();
    // Unstacking ends the stack, so it is tracked by a QPointer, which can still be passed to
    // isLive afterwards.
    const QPointer<NoteStack> held(stack);
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_TRUE(stack->isCollapsed);
    ASSERT_FALSE(isWindowVisible(members[0]));
    choose(QStringLiteral("Unstack Notes"));
    animator->landNew();
    scheduler.advanceSeconds(0.5);
    // Landing again after the wait catches flights that began once the first ones were down, as
    // the expansion comes before the unstacking.
    animator->landNew();
    EXPECT_FALSE(controller().isLive(held));
    for (const QUuid &id : members)
        EXPECT_TRUE(isWindowVisible(id));
}

TEST_F(StackActionsTest, ExpandStackBringsACollapsedStackBack)
{
    launchStack(3);
    FakeFrameAnimator *animator = installFakeAnimator();
    controller().stackCollapsing().collapseStack(*stack, false);
    ASSERT_TRUE(stack->isCollapsed);
    choose(QStringLiteral("Expand Stack"));
    animator->landNew();
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(stack->isCollapsed);
    EXPECT_TRUE(isWindowVisible(members[0]));
}

TEST_F(StackActionsTest, AtTheNoteLimitNewNoteWaitsForTheLimitPromptToMakeRoom)
{
    launchStack(2, 197);
    // The launch makes 199 notes (2 + 197) and this empty one brings the store to 200, the limit.
    const QUuid blank = store->createNote(Rect(40, 60, 330, 480)).id;
    ASSERT_EQ(store->notes().size(), 200);
    QList<AlertRequest> alerts;
    // Alerts are collected instead of answered, which leaves the prompt open while the store and
    // the order are checked for no change.
    desktop->onAlert([&](const AlertRequest &alert) { alerts.append(alert); });
    controller().stackMenus().addNewNoteToStack(*stack);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Note limit reached");
    EXPECT_EQ(store->notes().size(), 200);
    EXPECT_EQ(stack->orderedNoteIDs, members);

    // Deleting the empty note makes room, and the new note comes after all.
    alerts.first().finished(0);
    EXPECT_FALSE(store->noteByID(blank).has_value());
    // One note deleted and one created gives 200 - 1 + 1 = 200, so the count alone proves nothing;
    // the missing blank note and the third id in the order do.
    EXPECT_EQ(store->notes().size(), 200);
    ASSERT_EQ(stack->orderedNoteIDs.size(), 3);
    EXPECT_FALSE(members.contains(stack->orderedNoteIDs.first()));
}
