/*
 * Checks how a pile finds its handle strip and member strips stranded on another desktop and
 * presents them again. Setup builds real strips, lets their first orders finish and then replaces
 * the desktop query with one that answers no for every strip. From there the tests advance the
 * scheduler's clock past the settling time, change one condition at a time and compare
 * offSpaceCatchers with the expected strips. Presenting again queues new first orders, and while
 * those are queued the strips no longer count as stray.
 */
#include "HoverHitFixture.h"
#include "LogCapture.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackChromeRegistry.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"

#include <chrono>

// A pile's catcher strips that the window system left on another desktop come back with it.
class OffDesktopCatchersTest : public HoverHitFixture
{
protected:
    // The order matters: the strips must exist and their first orders be done before the desktop
    // query is replaced, because a queued first order would keep them from counting as stray.
    void SetUp() override
    {
        HoverHitFixture::SetUp();
        stack = startPile();
        installFakeAnimator();
        controller().stackStrips().updateHandleStrip(*stack, 0, true);
        controller().stackStrips().updateMemberStrips(*stack, 0, true);
        ASSERT_TRUE(stack->chrome.handleStripPanel);
        ASSERT_TRUE(stack->chrome.memberStripPanels.value(middle.id));
        settleFirstOrders();
        // Both strips stand on another desktop now.
        controller().chrome.stackChromeIsOnActiveSpace = [](const QWidget &) {
            return false;
        };
        // Starts the settling time from this moment, so the waits in the tests are measured from
        // the end of the setup.
        stack->chrome.chromeScopeChangedAt = now();
    }

    // Reads the scheduler's own clock in seconds, so the stamp moves only when a test advances it.
    double now() const
    {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    }
    // Gives the queue at most 20 turns of 0.1 s, 2 s in all, so that an order that never finishes
    // fails the assertion instead of hanging the test.
    void settleFirstOrders()
    {
        for (int turn = 0;
             turn < 20 && !controller().stackZOrder().pendingCatcherFirstOrders.isEmpty(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_TRUE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    }
    QList<QWidget *> catchers() const
    {
        // The handle strip comes first and middle's strip second. Comparisons with stray() depend
        // on this order, and one test picks the member strip by its index.
        return {stack->chrome.handleStripPanel.data(),
                stack->chrome.memberStripPanels.value(middle.id).data()};
    }
    QList<QWidget *> stray() { return controller().stackChrome().offSpaceCatchers(*stack); }
    QStringList reports() const { return log.lines().filter(QStringLiteral("Stack catchers")); }

    NoteStack *stack = nullptr;
    LogCapture log{"com.mirvo.app.Windows"};
};

TEST_F(OffDesktopCatchersTest, StrayCatchersArePresentedAgainOnceTheScopeChangeHasSettled)
{
    EXPECT_TRUE(stray().isEmpty());
    // The limit is exclusive: at exactly 1.5 s the strips are still left alone, and 0.01 s later
    // both are found.
    scheduler.advanceSeconds(1.5);
    EXPECT_TRUE(stray().isEmpty());
    scheduler.advanceSeconds(0.01);
    EXPECT_EQ(stray(), catchers());

    // Returns true only when something was presented. The report counts 2, the handle strip and
    // middle's strip.
    ASSERT_TRUE(controller().stackChrome().representOffSpaceCatchers(*stack));
    EXPECT_EQ(reports(), QStringList{QStringLiteral(
                             "Stack catchers were on another desktop; presenting 2 again "
                             "with their pile")});
    for (const QWidget *catcher : catchers())
        EXPECT_TRUE(catcher->isVisible());
    // Their first orders are queued: they take them with the pile, nothing is found twice.
    EXPECT_FALSE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    EXPECT_TRUE(stray().isEmpty());
    // A second call straight away does nothing and adds no report, so repeated checks cannot
    // present the same strips over and over.
    EXPECT_FALSE(controller().stackChrome().representOffSpaceCatchers(*stack));
    EXPECT_EQ(reports().size(), 1);
}

TEST_F(OffDesktopCatchersTest, NothingIsPresentedAgainWhileDraggedQueuedOrOnEveryDesktop)
{
    // Goes well past the settling time, so that an empty result below comes from the condition
    // being tested and not from the wait.
    scheduler.advanceSeconds(2);
    ASSERT_EQ(stray().size(), 2);

    stack->drag.dragSession =
        StackDragSession::begin({200, 300}, std::nullopt, stack->orderedNoteIDs, {});
    EXPECT_TRUE(stray().isEmpty()) << "dragged";
    EXPECT_FALSE(controller().stackChrome().representOffSpaceCatchers(*stack));
    // Each condition is undone before the next is set, so that every one is shown to be enough
    // alone.
    stack->drag.dragSession.reset();

    stack->membersShowOnAllSpaces = true;
    EXPECT_TRUE(stray().isEmpty()) << "on every desktop";
    stack->membersShowOnAllSpaces = false;

    // A strip waiting for its first order is put with the pile by it.
    stack->chrome.memberStripPanels.value(middle.id)->hide();
    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    ASSERT_FALSE(controller().stackZOrder().pendingCatcherFirstOrders.isEmpty());
    EXPECT_TRUE(stray().isEmpty()) << "first order queued";
    // When the order is done the strips count as stray again, since the replaced query still
    // places them on another desktop.
    settleFirstOrders();
    EXPECT_EQ(stray().size(), 2);

    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(OffDesktopCatchersTest, OnlyVisibleCatchersNotJoiningEveryDesktopStray)
{
    scheduler.advanceSeconds(2);
    // Now only the handle strip is reported as being on the active desktop, which leaves middle's
    // strip as the single stray.
    controller().chrome.stackChromeIsOnActiveSpace = [this](const QWidget &window) {
        return &window == stack->chrome.handleStripPanel.data();
    };
    QWidget *strip = catchers().at(1);
    EXPECT_EQ(stray(), QList<QWidget *>{strip});
    setChromePanelCollectionBehavior(*strip, ChromePanelUpkeep::everywhere);
    EXPECT_TRUE(stray().isEmpty()) << "joins every desktop";
    // Goes back to the one-desktop behavior first, so that hiding the strip is the only reason
    // left for the empty result.
    setChromePanelCollectionBehavior(*strip, ChromePanelUpkeep::panelOnOneDesktop);
    strip->hide();
    EXPECT_TRUE(stray().isEmpty()) << "hidden";
}
