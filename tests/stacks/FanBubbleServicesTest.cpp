/*
 * Exercises what the loose fan bubble gets from the Spring services: bubbles lifted out from under
 * it, a clamped drag, its menu and a place among the visible bubbles. Most tests show the fan
 * bubble at one fixed origin, place note or stack bubbles relative to it, make one service call
 * and compare the stored origins with the panels' positions. Stored origins change at once, while
 * a visible panel may slide after them, so tests that read panels straight away turn Reduce Motion
 * on first. The menu tests drive a real popup from a timer queued before it opens.
 */
#include "StackFanBubbleFixture.h"
#include "TestShell.h"
#include "TestSupport.h"
#include "model/bubbles/StackBubbleLook.h"
#include "model/preferences/PrefsTab.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/placement/DisplayRecovery.h"
#include "windows/services/SpringServices.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

// What the loose fan bubble asks of the bubbles: room beneath it, a clamp for its drag, its
// menu, and its place in the bubble grid.
namespace {

// The place the bottom-right corner preference gives; a later test checks the shown panel against
// it.
const Point fanOrigin(1377.8, 9);

// Beside the fan bubble's origin by (dx, dy).
Point nearFan(double dx, double dy)
{
    return {fanOrigin.x + dx, fanOrigin.y + dy};
}

Point oneSlotUp(Point origin)
{
    // Y grows upwards, so a lift adds to it: from y 9 a bubble goes to 73.2.
    return {origin.x, origin.y + 64.2};
}

} // namespace

class FanBubbleServicesTest : public StackFanBubbleFixture
{
protected:
    void setReduceMotion(bool on)
    {
        // The value is captured by copy, because the lambda outlives this call and its parameter.
        setFlightsReduceMotion([on] { return on; });
    }

    // What the menu looked like while it was open. The defaults remain if no menu came up, so the
    // caller's comparison of the items then fails.
    struct Seen
    {
        QStringList items;
        bool alwaysShowChecked = false;
        bool tracking = false;
    };

    // Opens the fan bubble's menu and chooses the item at `index`.
    Seen chooseFromMenu(int index)
    {
        Seen seen;
        // Queued before the menu opens, because showFanBubbleMenu returns only after the menu
        // closes. The menu's own event loop runs this lambda, which also keeps its references to
        // the locals valid.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // A separator contributes an empty text and takes up an index, so the item after it is
            // number 2.
            for (const QAction *action : menu->actions())
                seen.items.append(action->text());
            seen.alwaysShowChecked = menu->actions().value(0)->isChecked();
            // Read while the menu is up, since the flag is expected to be false again once it has
            // closed.
            seen.tracking = controller().bubbles.bubbleMenuTracking;
            // Making the item active and pressing Return triggers it by the keyboard route and
            // closes the menu, which lets the blocked call return.
            menu->setActiveAction(menu->actions().value(index));
            QTest::keyClick(menu, Qt::Key_Return);
        });
        springServices().showFanBubbleMenu(fan->bubbleView());
        return seen;
    }
};

TEST_F(FanBubbleServicesTest, BubblesUnderTheFanBubbleLiftTheirColumnByOneSlot)
{
    startWithFanBubble(fanOrigin);
    setReduceMotion(true);
    const QUuid beside = QUuid::createUuid();
    const QUuid above = QUuid::createUuid();
    const QUuid aside = QUuid::createUuid();
    const QUuid below = QUuid::createUuid();
    // A bubble 30 points to the side counts as under the fan bubble, and the one 33 points away
    // further down does not, so the sideways limit lies between the two.
    StackBubblePanel &besidePanel = noteBubble(nearFan(-30, 0), beside);
    // Not under the fan bubble itself, but exactly where the bubble beside it will land, so it has
    // to move up as well.
    noteBubble(nearFan(0, 64.2), above);
    StackBubblePanel &asidePanel = noteBubble(nearFan(-33, 0), aside);
    // Lower than the fan bubble: the lift works upwards from the fan bubble's place and leaves
    // this one alone.
    noteBubble(nearFan(0, -40), below);
    NoteStack *stack = registeredStack({QUuid::createUuid()});
    // Two slots up and 10 points to the side, this collapsed stack still belongs to the column and
    // goes from 128.4 to 192.6 above the fan bubble.
    StackBubblePanel &stackPanel = stackBubble(*stack, nearFan(10, 128.4));
    NoteStack *expanded = registeredStack({QUuid::createUuid()});
    stackBubble(*expanded, nearFan(-10, 64.2));
    // An expanded stack keeps its stored bubble origin, even though that lies within the lifted
    // column.
    expanded->isCollapsed = false;

    springServices().moveBubblesOffFanBubble();

    const QHash<QUuid, Point> &origins = controller().bubbles.noteBubbleOrigins;
    EXPECT_EQ(origins.value(beside), oneSlotUp(nearFan(-30, 0)));
    EXPECT_EQ(besidePanel.origin(), oneSlotUp(nearFan(-30, 0)));
    EXPECT_EQ(origins.value(above), oneSlotUp(nearFan(0, 64.2)));
    EXPECT_EQ(origins.value(aside), nearFan(-33, 0));
    EXPECT_EQ(asidePanel.origin(), nearFan(-33, 0));
    EXPECT_EQ(origins.value(below), nearFan(0, -40));
    EXPECT_EQ(stack->bubbleOrigin, oneSlotUp(nearFan(10, 128.4)));
    EXPECT_EQ(stackPanel.origin(), oneSlotUp(nearFan(10, 128.4)));
    EXPECT_EQ(expanded->bubbleOrigin, nearFan(-10, 64.2));
}

TEST_F(FanBubbleServicesTest, NothingMovesWithoutABubbleUnderTheShownFanBubble)
{
    startWithFanBubble(fanOrigin);
    setReduceMotion(true);
    const QUuid above = QUuid::createUuid();
    // A full slot above, so nothing lies under the fan bubble and the column has no reason to
    // move.
    noteBubble(nearFan(0, 64.2), above);
    springServices().moveBubblesOffFanBubble();
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(above), nearFan(0, 64.2));

    const QUuid under = QUuid::createUuid();
    noteBubble(fanOrigin, under);
    // With the fan bubble ordered out, even a bubble at precisely its origin stays.
    fan->orderOut();
    springServices().moveBubblesOffFanBubble();
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(under), fanOrigin);
}

TEST_F(FanBubbleServicesTest, ShowingTheFanBubbleLiftsTheBubblesUnderItsPlace)
{
    startWithFanBubble(fanOrigin, [](AppPreferences &preferences) {
        preferences.fanBubbleCorner = FanBubbleCorner::BottomRight;
    });
    setReduceMotion(true);
    AppPreferences preferences = store->preferences();
    // Takes the fan bubble down first, so that the note bubble can be put in its place while
    // nothing is there to avoid.
    preferences.alwaysShowFanBubble = false;
    store->setPreferences(preferences);
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_FALSE(desktop->room<FanBubbleHost>().fanBubblePanel());

    const QUuid under = QUuid::createUuid();
    noteBubble(nearFan(5, 5), under);
    preferences.alwaysShowFanBubble = true;
    store->setPreferences(preferences);
    desktop->room<FanBubbleHost>().updateFanBubble(false);
    ASSERT_TRUE(desktop->room<FanBubbleHost>().fanBubblePanel());
    EXPECT_EQ(desktop->room<FanBubbleHost>().fanBubblePanel()->origin(), fanOrigin);
    // No explicit call to move bubbles is made here: showing the fan bubble does the lifting, from
    // (1382.8, 14) to (1382.8, 78.2).
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(under), oneSlotUp(nearFan(5, 5)));
}

TEST_F(FanBubbleServicesTest, AShownBubbleSlidesToItsLiftedPlace)
{
    startWithFanBubble(fanOrigin);
    setReduceMotion(false);
    const QUuid under = QUuid::createUuid();
    StackBubblePanel &panel = noteBubble(nearFan(5, 5), under);
    const Point lifted = oneSlotUp(nearFan(5, 5));

    springServices().moveBubblesOffFanBubble();
    // The stored origin is already the destination while the panel is still on its way, so code
    // that needs the final place should read the stored one.
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(under), lifted);
    EXPECT_NE(panel.origin(), lifted);
    EXPECT_TRUE(processEventsUntil([&] { return panel.origin() == lifted; }));
}

TEST_F(FanBubbleServicesTest, AHiddenBubbleMovesAlongOutOfSight)
{
    startWithFanBubble(fanOrigin);
    setReduceMotion(false);
    const QUuid hidden = QUuid::createUuid();
    StackBubblePanel &panel = noteBubble(nearFan(5, 5), hidden);
    panel.orderOut();
    noteBubble(nearFan(-5, 0));

    springServices().moveBubblesOffFanBubble();
    // Motion is allowed here, yet the hidden panel is in its new place as soon as the call
    // returns: it jumps instead of sliding, and is not shown by the move.
    EXPECT_EQ(panel.origin(), oneSlotUp(nearFan(5, 5)));
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(FanBubbleServicesTest, NewBubblesKeepClearOfTheFanBubbleOnlyWhileItShows)
{
    startWithFanBubble(fanOrigin);
    // 60 points to the side is more than the 53.2 passed in and still counts as overlapping, so
    // the check keeps some spacing; 160 points above is clear.
    EXPECT_TRUE(controller().stackBubbles().overlapsFanBubble(nearFan(-60, 0), 53.2));
    EXPECT_FALSE(controller().stackBubbles().overlapsFanBubble(nearFan(0, 160), 53.2));
    // The panel is still ordered in, so zero alpha alone is enough for it to count as not showing.
    fan->setAlpha(0);
    EXPECT_FALSE(controller().stackBubbles().overlapsFanBubble(nearFan(-60, 0), 53.2));
}

TEST_F(FanBubbleServicesTest, ADraggedFanBubbleKeepsItsCentreOnTheScreen)
{
    startWithFanBubble(fanOrigin);
    // The centre lies 26.6 from the origin on both axes and is held one point inside the screen
    // edges. So (2000, -100) becomes (1412.4, -25.6), with part of the bubble allowed outside.
    EXPECT_EQ(springServices().clampDraggedFanBubble(Point(2000, -100), fanOrigin),
              Point(1440 - 1 - 26.6, 1 - 26.6));
    const Point inside = springServices().clampDraggedFanBubble(Point(700, 400), fanOrigin);
    EXPECT_DOUBLE_EQ(inside.x, 700);
    EXPECT_DOUBLE_EQ(inside.y, 400);
}

TEST_F(FanBubbleServicesTest, AlwaysShowBubbleTogglesOnlyWhileTheSpringIsOn)
{
    startWithFanBubble(fanOrigin);
    struct Case
    {
        bool springEnabled;
        bool before;
        bool after;
    };
    // In the last case the Spring is off, and choosing the item leaves the preference false
    // instead of turning it on.
    for (const Case c :
         {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "spring " << c.springEnabled << ", before " << c.before);
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = c.springEnabled;
        preferences.alwaysShowFanBubble = c.before;
        store->setPreferences(preferences);
        // The choice before may have taken the bubble down.
        showFanBubble();
        const Seen seen = chooseFromMenu(0);
        EXPECT_EQ(seen.items, QStringList({QStringLiteral("Always Show Bubble"), QString(),
                                           QStringLiteral("Fan Settings…")}));
        EXPECT_EQ(seen.alwaysShowChecked, c.before);
        EXPECT_TRUE(seen.tracking);
        EXPECT_FALSE(controller().bubbles.bubbleMenuTracking);
        EXPECT_EQ(store->preferences().alwaysShowFanBubble, c.after);
    }
}

TEST_F(FanBubbleServicesTest, FanSettingsLeavesABreadcrumbAndOpensTheFullPictureTab)
{
    startWithFanBubble(fanOrigin);
    QStringList breadcrumbs;
    desktop->shell().connections.recordBreadcrumb = [&breadcrumbs](const QString &event) {
        breadcrumbs << event;
    };
    int opened = 0;
    // Replaces the real action with a counter, so no preferences window opens and the pending tab
    // stays set for the check below.
    desktop->openPreferencesAction() = [&opened] {
        ++opened;
    };
    chooseFromMenu(2);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(breadcrumbs, QStringList{QStringLiteral("Fan Settings selected from Fan bubble")});
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::FullPicture);

    // Without a recorder nothing is left, and the tab still opens.
    desktop->shell().connections.recordBreadcrumb = nullptr;
    // Cleared so that the second check cannot pass on the tab left by the first choice.
    desktop->room<NotesForPreferences>().setPendingPreferencesTab(std::nullopt);
    chooseFromMenu(2);
    EXPECT_EQ(desktop->room<NotesForPreferences>().pendingPreferencesTab(), PrefsTab::FullPicture);
}

TEST_F(FanBubbleServicesTest, TheShownFanBubbleCountsAmongTheDesktopsBubbles)
{
    FanBubblePanel &shown = startWithFanBubble(fanOrigin);
    noteBubble(nearFan(-200, 0));
    // The note bubble's frame is built from its origin and the common view side. The order matters
    // in this comparison: the fan bubble comes last.
    EXPECT_EQ(
        springServices().visibleBubbleFrames(),
        QList<Rect>({Rect(nearFan(-200, 0), {StackBubbleLook::viewSide, StackBubbleLook::viewSide}),
                     shown.frame()}));
    EXPECT_EQ(desktop->room<DisplayRecovery>().noteCountsOnScreen(screens.screens.first()).bubbles,
              2);

    // Waiting unseen for the edge reveal, it does not.
    shown.setAlpha(0);
    EXPECT_EQ(springServices().visibleBubbleFrames().size(), 1);
}
