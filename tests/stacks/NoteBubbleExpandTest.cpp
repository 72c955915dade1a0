/*
 * Follows a loose bubble as it expands: the panel is destroyed, its place is reserved in the
 * registry and the note's window returns, with an unlock question if the note is sealed. The tests
 * hide the window and place a bubble directly, then expand it by call or through the bubble's
 * menu, and read the registry, the window and the announcements. Deletions, the key's read and the
 * owner's question arrive through the event loop, and the question also waits on the test
 * scheduler, so both have to be moved on before a result is checked.
 */
#include "../windows/AskedOwner.h"
#include "NoteBubbleFixture.h"
#include "TestShell.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QMenu>

// Expanding a loose bubble on the real controller and window manager: what it leaves behind,
// the window it shows, the unlock question after it and the bubble's menu.
class NoteBubbleExpandTest : public NoteBubbleFixture
{
protected:
    // The loose note collapsed: its window out of sight and its bubble at (400, 120).
    QPointer<StackBubblePanel> collapseLoose()
    {
        orderWindowOut(loose.id);
        return bubbleFor(loose.id, bubbleOrigin);
    }

    // The key's read and the owner's question each come a turn of the event loop later.
    static void letQueuedWorkRun()
    {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }

    const Point bubbleOrigin{400, 120};
};

TEST_F(NoteBubbleExpandTest, ExpandingALooseBubbleTakesItDownKeepsItsPlaceAndShowsTheWindow)
{
    startBubbles();
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = collapseLoose();
    // This map is keyed by the panel's address, so its entry must go with the panel. The home
    // differs from the bubble's actual place, which shows that it is the place at (400, 120) that
    // is remembered and reserved.
    stacks.bubbles.displacedBubbleHomes.insert(panel.data(), {900, 500});
    ASSERT_FALSE(windowOf(loose).isVisible());

    stacks.stackBubbles().expandNoteBubble(loose.id);
    letDeletionsRun();
    EXPECT_FALSE(panel) << "the bubble is taken down";
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(loose.id));
    EXPECT_TRUE(stacks.bubbles.displacedBubbleHomes.isEmpty());
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(loose.id), bubbleOrigin)
        << "the next collapse goes back there";
    ASSERT_TRUE(stacks.bubbles.expandedBubbleSlots.contains(loose.id));
    EXPECT_EQ(stacks.bubbles.expandedBubbleSlots.value(loose.id).origin, bubbleOrigin);
    ASSERT_TRUE(waitUntilExposed(windowOf(loose)));
    EXPECT_TRUE(stacks.stackBubbles().isNoteWindowShowing(loose.id));
    EXPECT_EQ(announced, QStringList{QStringLiteral("Note expanded")});

    // Without a bubble nothing more happens: the reservation and the window stay as they are.
    announced.clear();
    stacks.bubbles.expandedBubbleSlots.clear();
    stacks.stackBubbles().expandNoteBubble(loose.id);
    EXPECT_TRUE(stacks.bubbles.expandedBubbleSlots.isEmpty());
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(NoteBubbleExpandTest, ADeletedNotesBubbleGoesWithoutReservingItsPlaceOrOpeningAWindow)
{
    startBubbles();
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = collapseLoose();
    store->deleteNote(loose.id, false);

    stacks.stackBubbles().expandNoteBubble(loose.id);
    letDeletionsRun();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(loose.id));
    EXPECT_FALSE(stacks.bubbles.expandedBubbleSlots.contains(loose.id))
        << "a place kept for a note that is gone would stay taken for good";
    // Either outcome is fine after the deletion, no window at all or one that stays hidden, and
    // windowOf() is asked only if there is one.
    EXPECT_FALSE(hasWindow(loose.id) && windowOf(loose).isVisible());
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(NoteBubbleExpandTest, ALockedNoteAsksToBeUnlockedAMomentAfterItsWindowIsBack)
{
    AskedOwner owner;
    // The record is replaced by its sealed form before the bubbles start, so the note is opened
    // locked from the beginning.
    loose = sealedNote(loose, crypto);
    startBubbles([&owner](TestShell &shell) { shell.deletion.authentication = &owner; });
    StackController &stacks = controller();
    collapseLoose();

    stacks.stackBubbles().expandNoteBubble(loose.id);
    EXPECT_TRUE(windowOf(loose).isVisible()) << "the window first";
    // The two steps bracket the delay: at 0.19 seconds nothing may have been asked, and at 0.21
    // the question must come. Queued work runs before the first check, so a question already on
    // its way would be noticed.
    scheduler.advanceSeconds(0.19);
    letQueuedWorkRun();
    EXPECT_TRUE(owner.reasons.isEmpty());
    scheduler.advanceSeconds(0.02);
    ASSERT_TRUE(processEventsUntil([&owner] { return !owner.reasons.isEmpty(); }));
    EXPECT_EQ(owner.reasons, QStringList{QStringLiteral("Unlock note")});

    // Once unlocked, the next expand asks nothing.
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    ASSERT_TRUE(processEventsUntil([this] { return desktop->isNoteUnlocked(loose.id); }));
    collapseLoose();
    stacks.stackBubbles().expandNoteBubble(loose.id);
    // Half a second is well past the point where the first question came, so a count still at one
    // means no second question was asked.
    scheduler.advanceSeconds(0.5);
    letQueuedWorkRun();
    EXPECT_EQ(owner.reasons.size(), 1);
}

TEST_F(NoteBubbleExpandTest, AShowingWindowIsOneShownOpaqueAndUncovered)
{
    startBubbles();
    StackController &stacks = controller();
    ASSERT_TRUE(stacks.stackBubbles().isNoteWindowShowing(loose.id));
    // A window that is showing still does not count as showing on a screen when no screen is
    // given.
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowingOnScreen(loose.id, std::nullopt));

    // Opacity and visibility are tested apart: alpha is put back to 1 before the window is ordered
    // out, so each check fails for one reason only.
    setWindowAlpha(windowOf(loose), 0.5);
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowing(loose.id)) << "fading";
    setWindowAlpha(windowOf(loose), 1);
    orderWindowOut(loose.id);
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowing(loose.id));
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowing(QUuid::createUuid())) << "no window";
}

// The bubble's menu: the one item it offers, and what it finds when the menu has closed.
class NoteBubbleMenuTest : public NoteBubbleExpandTest
{
protected:
    struct Seen
    {
        QStringList items;
        bool tracking = false;
    };

    // Opens the loose note's bubble menu; while it is open `meanwhile` runs, then the item is
    // chosen.
    Seen chooseFromMenu(StackBubblePanel &panel, const std::function<void()> &meanwhile = {})
    {
        // The menu's own item only: the Spring's block is left out with the Spring off.
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = false;
        store->setPreferences(preferences);
        Seen seen;
        QTimer::singleShot(0, [&] {
            // If no menu has come up the result stays empty, and the tests fail on the item list.
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Items and tracking are read before the extra step runs, so they describe the menu as
            // it was opened even if that step deletes the note.
            for (const QAction *action : menu->actions())
                seen.items.append(action->text());
            seen.tracking = controller().bubbles.bubbleMenuTracking;
            if (meanwhile)
                meanwhile();
            menu->setActiveAction(menu->actions().value(0));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        controller().springMenus().showNoteBubbleMenu(loose.id, panel.bubbleView());
        return seen;
    }
};

// Choosing the item must have the same result as expanding by call: bubble gone, place reserved,
// window visible. The tracking flag is set only while the menu is open.
TEST_F(NoteBubbleMenuTest, ItsOneItemExpandsTheBubble)
{
    startBubbles();
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = collapseLoose();
    panel->orderFront();

    const Seen seen = chooseFromMenu(*panel);
    EXPECT_EQ(seen.items, QStringList{QStringLiteral("Expand Note")});
    EXPECT_TRUE(seen.tracking) << "tracked while open";
    EXPECT_FALSE(stacks.bubbles.bubbleMenuTracking);
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(loose.id));
    EXPECT_TRUE(stacks.bubbles.expandedBubbleSlots.contains(loose.id));
    EXPECT_TRUE(windowOf(loose).isVisible());
}

TEST_F(NoteBubbleMenuTest, ANoteDeletedWhileTheMenuIsOpenIsLeftAlone)
{
    startBubbles();
    StackController &stacks = controller();
    const QPointer<StackBubblePanel> panel = collapseLoose();
    panel->orderFront();

    // The record disappears between opening the menu and pressing Return. The chosen item must
    // look the note up again, so no place is reserved and nothing is announced, while the tracking
    // flag is still cleared.
    const Seen seen = chooseFromMenu(*panel, [this] { store->deleteNote(loose.id, false); });
    ASSERT_EQ(seen.items.size(), 1);
    EXPECT_FALSE(stacks.bubbles.bubbleMenuTracking);
    EXPECT_FALSE(stacks.bubbles.expandedBubbleSlots.contains(loose.id));
    EXPECT_TRUE(announced.isEmpty());
}
