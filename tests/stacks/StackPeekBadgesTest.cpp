/*
 * Clicks the star, reminder and lock badges of stacked notes and checks what reaches the store,
 * the lock state and the badge row itself. The fixture seeds the notes, registers them as one
 * stack and builds each member's overlay, and tests then find the row through the stack's overlay
 * map. A click only queues its action, which runs when the test scheduler is turned. The owner
 * double collects the reasons for unlocking and leaves each ask open until the test answers it.
 */
#include "../windows/AskedOwner.h"
#include "StacksFixture.h"
#include "TestShell.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/hover/PeekBadgeActions.h"
#include "stacks/hover/PileHover.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "store/NoteStore.h"
#include "widgets/stackbadges/StackPeekBadgeButton.h"
#include "widgets/stackbadges/StackPeekBadgeStripView.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QTest>

// The badge rows of stacked members whose titles are hidden, clicked on the members' real
// windows over the real store and locked-notes path.
class StackPeekBadgesTest : public StacksFixture
{
protected:
    NoteRecord front = note(QStringLiteral("front"), {100, 140, 300, 400});
    NoteStack *stack = nullptr;
    AskedOwner owner;
    int beeps = 0;

    // The order matters: the store is filled before the controller starts, and the stack must be
    // registered before rebuild, which dereferences it.
    void start(const QList<NoteRecord> &members)
    {
        seedNotes(members);
        startStacks([this](TestShell &shell) { shell.deletion.authentication = &owner; });
        QList<QUuid> ids;
        for (const NoteRecord &member : members)
            ids.append(member.id);
        stack = registeredStack(ids);
        for (const NoteRecord &member : members)
            rebuild(member.id);
    }

    void rebuild(const QUuid &noteID)
    {
        controller().pileHover().updatePeekBadgeOverlay(noteID, *desktop->window(noteID), *stack);
        // A member with no badges has no overlay in the map, so there is nothing to hook.
        // Otherwise the beep is replaced by a counter, which makes it visible to a test.
        if (QWidget *overlay = stack->peek.peekBadgeOverlays.value(noteID))
            overlay->findChild<PeekBadgeActions *>()->beep = [this] {
                ++beeps;
            };
    }

    // Returns null both when the member has no overlay and when the overlay holds no strip, so
    // tests use it to ask whether a row exists.
    StackPeekBadgeStripView *row(const QUuid &noteID) const
    {
        QWidget *overlay = stack->peek.peekBadgeOverlays.value(noteID);
        return overlay ? overlay->findChild<StackPeekBadgeStripView *>() : nullptr;
    }

    // A click on the badge, then the turn of the main loop its action waits for.
    void click(StackPeekBadgeButton *badge)
    {
        // A failed assertion leaves only this helper, and the calling test carries on.
        ASSERT_TRUE(badge);
        QTest::mouseClick(badge, Qt::LeftButton, {}, QRect(QPoint(), badge->size()).center());
        scheduler.runDue();
    }
};

TEST_F(StackPeekBadgesTest, TheStarUnpinsTheStoredNoteAndTheRowIsRebuiltWithoutIt)
{
    NoteRecord pinned = note(QStringLiteral("pinned"), {100, 100, 300, 400});
    pinned.isPinned = true;
    // The reminder gives the row something to show after the star goes. Without it the unpinned
    // note would be like front, with no row left to inspect.
    pinned.reminders = {NoteReminder{}};
    start({pinned, front});
    ASSERT_TRUE(row(pinned.id));
    EXPECT_FALSE(row(front.id)) << "nothing to show, no row";
    ASSERT_TRUE(row(pinned.id)->pinBadge());

    click(row(pinned.id)->pinBadge());
    EXPECT_FALSE(stored(pinned.id).isPinned);
    // The row is looked up again because the rebuild may have replaced the strip and its badges.
    ASSERT_TRUE(row(pinned.id));
    EXPECT_FALSE(row(pinned.id)->pinBadge());
    EXPECT_TRUE(row(pinned.id)->remindersBadge());
}

TEST_F(StackPeekBadgesTest, AStaleStarChangesNothing)
{
    NoteRecord pinned = note(QStringLiteral("pinned"), {100, 100, 300, 400});
    pinned.isPinned = true;
    start({pinned, front});
    StackPeekBadgeButton *star = row(pinned.id)->pinBadge();
    // The note is unpinned behind the row's back, so the star on screen still offers an unpin that
    // is already done. The change counter is connected only afterwards and so misses this update.
    store->updateNote(pinned.id, true, [](NoteRecord &record) { record.isPinned = false; });
    int changes = 0;
    QObject::connect(store.get(), &NoteStore::notesChanged, [&] { ++changes; });

    click(star);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(row(pinned.id)) << "the row is not rebuilt for a click that did nothing";
}

TEST_F(StackPeekBadgesTest, TheReminderBadgeBeepsWhileRemindersAreUnavailable)
{
    NoteRecord reminding = note(QStringLiteral("reminding"), {100, 100, 300, 400});
    NoteReminder silenced;
    // A disabled reminder still earns a badge, but with the "zzz" symbol.
    silenced.isEnabled = false;
    reminding.reminders = {silenced};
    start({reminding, front});
    ASSERT_EQ(row(reminding.id)->remindersBadge()->look().symbol, QStringLiteral("zzz"));

    click(row(reminding.id)->remindersBadge());
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(stored(reminding.id).reminders.size(), 1);
}

TEST_F(StackPeekBadgesTest, TheLockBadgeUnlocksThroughTheOwnerAndRelocksAnOpenNote)
{
    const NoteRecord sealed =
        sealedNote(note(QStringLiteral("secret"), {100, 100, 300, 400}), crypto);
    start({sealed, front});
    StackPeekBadgeStripView *view = row(sealed.id);
    ASSERT_TRUE(view && view->lockBadge());
    EXPECT_EQ(view->lockLabel(), QStringLiteral("Unlock note"));

    click(view->lockBadge());
    // The ask reaches the owner through the event loop, some turns after the click's own action,
    // so the test has to wait for it.
    ASSERT_TRUE(processEventsUntil([&] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")});
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(desktop->isNoteUnlocked(sealed.id));
    // The same strip is used from here to the end: its label follows the note's lock state without
    // a rebuild.
    EXPECT_EQ(view->lockLabel(), QStringLiteral("Lock note"));

    click(view->lockBadge());
    EXPECT_FALSE(desktop->isNoteUnlocked(sealed.id));
    // Sealed and unlocked are separate states: relocking ends the unlock, while the note is still
    // a sealed one.
    EXPECT_TRUE(desktop->isNoteSealed(sealed.id));

    // Locked again, the badge asks the owner once more.
    click(view->lockBadge());
    EXPECT_TRUE(processEventsUntil([&] { return owner.reasons.size() == 2; }));
}
