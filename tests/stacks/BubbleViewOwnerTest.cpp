/*
 * Exercises the controller's bubble view owner from both sides: one test sends real mouse events
 * to a stack bubble and watches the stack fold and unfold, the other asks the owner directly and
 * compares its answers with records written into the controller. Both run on the fixture's
 * scheduler, whose clock the tests advance by hand, so click gaps and remaining hold times are
 * exact.
 */
#include "StacksFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/press/StackTitleTaps.h"
#include "stacks/spring/SpringController.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/bubbles/StackBubbleViewOwner.h"

#include <QtGui/QMouseEvent>

namespace {

class BubbleViewOwnerTest : public StacksFixture
{
protected:
    void clickOnce(StackBubbleView &view)
    {
        // One point serves press and release, so the pair is a click with no drag in between.
        const QPointF disc(27, 40);
        const QPointF global = view.mapToGlobal(disc);
        // Qt's buttons() tells what is still held after the event, so the press carries the left
        // button and the release none. sendEvent delivers at once, which lets a caller check the
        // stack straight after.
        for (const auto &[type, buttons] :
             {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
              std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
            QMouseEvent event(type, disc, disc, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(&view, &event);
        }
    }
};

} // namespace

// The bubble's clicks reach the stack through the controller, which tells a double click by
// its own tap memory: the second click of one does nothing.
TEST_F(BubbleViewOwnerTest, ClickingAStackBubbleTogglesTheStackOnceForADoubleClick)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 300, 300, 400});
    const NoteRecord b = note(QStringLiteral("b"), {100, 334, 300, 400});
    openNotes({a, b});
    // A fixed half second puts the gaps below clearly on either side: 0.2 s is a double click, 1 s
    // is a new one.
    controller().stackTitleTaps().doubleClickInterval = [] {
        return 0.5;
    };
    scheduler.advanceSeconds(10);
    NoteStack *stack = stackAt({{a.id, a.frame}, {b.id, b.frame}});
    StackBubblePanel panel(
        StackBubbleView::makeStackBubble(controller().bubbleViewOwner(), *stack, scheduler));

    // The first click on this bubble brings the shown stack forward; the next one folds it.
    clickOnce(panel.bubbleView());
    EXPECT_FALSE(stack->isCollapsed);
    scheduler.advanceSeconds(0.2);
    clickOnce(panel.bubbleView());
    EXPECT_FALSE(stack->isCollapsed);
    scheduler.advanceSeconds(1);
    clickOnce(panel.bubbleView());
    EXPECT_TRUE(stack->isCollapsed);
    scheduler.advanceSeconds(1);
    clickOnce(panel.bubbleView());
    EXPECT_FALSE(stack->isCollapsed);
}

TEST_F(BubbleViewOwnerTest, TheHoverHoldAndTheSpringsPinsAndReorderComeFromTheControllersRecords)
{
    startStacks();
    StackBubbleViewOwner &owner = controller().bubbleViewOwner();
    scheduler.advanceSeconds(10);
    // Seconds on the scheduler's monotonic clock, the scale bubbleHoverSuppressedUntil is kept in.
    const auto now = [this] {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    };
    EXPECT_LE(owner.bubbleHoverSuppressionLeft(), 0);
    // The record is a point in time while the owner answers with the time left, so now + 0.4 reads
    // back as 0.4, save for rounding.
    controller().bubbles.bubbleHoverSuppressedUntil = now() + 0.4;
    EXPECT_NEAR(owner.bubbleHoverSuppressionLeft(), 0.4, 1e-9);

    // No Spring yet: nothing pinned, no reorder under way, and asking makes no Spring record.
    const SpringMemberRef member = SpringMemberRef::note(QUuid::createUuid());
    EXPECT_FALSE(owner.isSpringPinned(member));
    owner.clearSpringReorderSnapshot();
    EXPECT_FALSE(controller().springStateIfMade());
    // springState() makes the record on demand, so it may only be called after the check that none
    // exists.
    SpringController &spring = controller().springState();
    spring.setMembers({member});
    spring.pinnedMembers = {member};
    spring.reorderSnapshot = QList<SpringMemberRef>{member};
    EXPECT_TRUE(owner.isSpringPinned(member));
    EXPECT_TRUE(owner.hasSpringReorderSnapshot());
    owner.clearSpringReorderSnapshot();
    EXPECT_FALSE(spring.reorderSnapshot);

    NoteStack *stack = registeredStack({QUuid::createUuid()});
    EXPECT_EQ(owner.springMemberRef(*stack), SpringMemberRef::stack(*stack));
    // An object that is no stack gets an empty reference.
    QObject other;
    EXPECT_FALSE(owner.springMemberRef(other));
}
