#include "StackMenuPresentationFixture.h"
#include "model/stacks/StackDragSession.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Clock.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"

#include <chrono>

// Where the stack menus pop up, which view a menu belongs to, the rail kept while its menu is
// open and the pile put back after a menu.
class StackMenuPresentationTest : public StackMenuPresentationFixture
{
protected:
    using Kind = StackActionRailView::Kind;

    QWidget &chip(Kind kind) const { return rail().railView().chip(kind); }

    // A one-row menu popped up from the anchor (or the pointer) for the note.
    std::optional<PoppedStackMenu> popUp(QWidget *anchor, std::optional<QUuid> noteID = {})
    {
        return popMenu([&] {
            QMenu menu;
            menu.addAction(QStringLiteral("Row"));
            controller().stackMenus().popUpStackMenu(menu, anchor, noteID);
        });
    }

    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
};

TEST_F(StackMenuPresentationTest, TheMenuOpensBesideTheRailBelowAnotherAnchorOrAtThePointer)
{
    showRail();
    // The rail stands where the whole menu fits beside it on either side.
    for (const bool onLeft : {true, false}) {
        SCOPED_TRACE(onLeft ? "rail left of its pile" : "rail right of its pile");
        rail().placeImmediately(onLeft, Rect(320, 200, 40, 160));
        const std::optional<PoppedStackMenu> shown = popUp(&chip(Kind::StackMore));
        ASSERT_TRUE(shown);
        const Rect railFrame = rail().frame();
        const double x = onLeft ? railFrame.minX() - 6 - shown->width : railFrame.maxX() + 6;
        const int controlTop = chip(Kind::StackMore).mapToGlobal(QPoint()).y();
        EXPECT_EQ(shown->topLeft, QPoint(ScreenSpace::toQt(Point{x, 0}).toPoint().x(), controlTop));
        EXPECT_EQ(shown->parentWindow, rail().windowHandle());
    }

    // Any other view: its left edge, 6 above its top.
    QWidget elsewhere;
    elsewhere.setGeometry(200, 250, 80, 30);
    EXPECT_EQ(popUp(&elsewhere)->topLeft, QPoint(200, 244));

    // No view: at the pointer, in the window of the note when it has its title in view.
    const Point pointer{260, 380};
    pointTo(pointer);
    const std::optional<PoppedStackMenu> atPointer = popUp(nullptr, front.id);
    EXPECT_EQ(atPointer->topLeft, ScreenSpace::toQt(pointer).toPoint());
    EXPECT_EQ(atPointer->parentWindow, desktop->windowWidget(front.id)->windowHandle());
}

TEST_F(StackMenuPresentationTest, AMenuBelongsToTheNotesWindowUnlessTheNoteIsBuried)
{
    showRail();
    const Point onRail{rail().frame().midX(), rail().frame().midY()};
    const Point offChrome{50, 50};
    QWidget *railContent = &rail().railView();
    struct Case
    {
        const char *what;
        std::optional<QUuid> noteID;
        bool peeked;
        Point pointer;
        QWidget *expected;
    };
    const QList<Case> cases{
        {"a loose note", loose.id, false, offChrome, desktop->windowWidget(loose.id)},
        {"the column head", front.id, false, offChrome, desktop->windowWidget(front.id)},
        {"a peeked-out member", back.id, true, onRail, desktop->windowWidget(back.id)},
        {"a buried member over the rail", back.id, false, onRail, railContent},
        {"a buried member over nothing", back.id, false, offChrome, nullptr},
        {"no note over the rail", std::nullopt, false, onRail, railContent},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        stack->peekedOutIDs = c.peeked ? QList<QUuid>{back.id} : QList<QUuid>{};
        EXPECT_EQ(controller().stackMenus().menuAnchorView(c.noteID, c.pointer), c.expected);
    }

    // Chrome on another desktop, or hidden, holds no menu.
    stack->peekedOutIDs.clear();
    controller().chrome.stackChromeIsOnActiveSpace = [](const QWidget &) {
        return false;
    };
    EXPECT_EQ(controller().stackMenus().menuAnchorView(back.id, onRail), nullptr);
    controller().chrome.stackChromeIsOnActiveSpace = [](const QWidget &) {
        return true;
    };
    rail().orderOut();
    EXPECT_EQ(controller().stackMenus().menuAnchorView(back.id, onRail), nullptr);
}

TEST_F(StackMenuPresentationTest, TheRailStaysWhileItsMenuIsOpenAndMayHideAfter)
{
    // A hidden rail, or an anchor elsewhere, tracks nothing.
    QWidget elsewhere;
    EXPECT_FALSE(controller().stackActionRails().beginActionRailMenuTracking(
        *stack, &chip(Kind::CloseStack)));
    showRail();
    EXPECT_FALSE(controller().stackActionRails().beginActionRailMenuTracking(*stack, &elsewhere));
    EXPECT_FALSE(controller().stackActionRails().beginActionRailMenuTracking(*stack, nullptr));
    EXPECT_FALSE(stack->chrome.stackActionRailMenuTracking);

    // Collapsed meanwhile, the stack shows no rail again; else the rail follows the pointer.
    for (const bool collapsedMeanwhile : {false, true}) {
        SCOPED_TRACE(collapsedMeanwhile ? "collapsed meanwhile" : "still a pile");
        showRail();
        stack->isCollapsed = false;
        pointTo({100, 700});
        controller().stackActionRails().scheduleActionRailHide(*stack);
        stack->chrome.stackActionRailHoverIntent.enteredAt = now();
        bool tracked = false;
        bool kept = false;
        const std::optional<PoppedStackMenu> shown = popMenu(
            [&] { controller().stackMenus().showStackCloseMenu(*stack, chip(Kind::CloseStack)); },
            {},
            [&] {
                tracked = stack->chrome.stackActionRailMenuTracking &&
                          controller().stackActionRails().stackActionRailMenuIsOpen;
                // The pointer leaving for the menu hides nothing meanwhile.
                controller().stackActionRails().scheduleActionRailHide(*stack);
                kept = !stack->chrome.stackActionRailHideWork.isPending() &&
                       !rail().ignoresMouseEvents() &&
                       !stack->chrome.stackActionRailHoverIntent.enteredAt;
                stack->isCollapsed = collapsedMeanwhile;
            });
        ASSERT_TRUE(shown);
        EXPECT_TRUE(tracked);
        EXPECT_TRUE(kept);
        EXPECT_FALSE(stack->chrome.stackActionRailMenuTracking);
        EXPECT_FALSE(controller().stackActionRails().stackActionRailMenuIsOpen);
        EXPECT_EQ(controller().stackActionRails().stackActionRailMenuClosedAt, now());
        EXPECT_EQ(stack->chrome.stackActionRailHideWork.isPending(), !collapsedMeanwhile)
            << "the pointer is far from the pile";
    }
    stack->isCollapsed = false;
}

TEST_F(StackMenuPresentationTest, AfterAMenuTheExpandedPileOrdersAgainAndItsStripsFollow)
{
    ASSERT_TRUE(stack->chrome.handleStripPanel);
    controller().stackZOrder().applyStackZOrder(*stack, false, true);
    const auto ordersAfterRestore = [&](NoteStack *restored) {
        stacking.restacks.clear();
        controller().stackStrips().removeHandleStrip(*stack);
        controller().stackMenus().restoreStackAfterMenu(restored);
        return !stacking.restacks.isEmpty();
    };

    // Nothing changed, yet the pass runs again: the menu may have let other windows over it.
    EXPECT_TRUE(ordersAfterRestore(stack));
    EXPECT_TRUE(stack->chrome.handleStripPanel);

    // A drag under way or settling keeps the strips as they are.
    stack->drag.dragSettleWork = scheduler.schedule(Clock::seconds(1), stack, [] {});
    EXPECT_TRUE(ordersAfterRestore(stack));
    EXPECT_FALSE(stack->chrome.handleStripPanel);
    stack->drag.dragSettleWork.cancel();
    stack->drag.dragSession = StackDragSession{};
    EXPECT_TRUE(ordersAfterRestore(stack));
    EXPECT_FALSE(stack->chrome.handleStripPanel);
    stack->drag.dragSession.reset();

    // A collapsed stack, or none, is left alone.
    stack->isCollapsed = true;
    EXPECT_FALSE(ordersAfterRestore(stack));
    stack->isCollapsed = false;
    EXPECT_FALSE(ordersAfterRestore(nullptr));
}
