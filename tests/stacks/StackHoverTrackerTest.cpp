/*
 * Sends Enter and Leave events to the content views of stacked notes and reads the shared cursor
 * push count to check when a member shows the open hand and when that cursor is given back. The
 * setup seeds notes, starts the stacks, registers one, gives it a layout and installs trackers
 * before it notes the count that later checks are measured against. The remaining tests cover
 * which members get a tracker, and when a badge strip appears, goes away and where it sits.
 */
#include "StacksFixture.h"
#include "platform/input/CursorStack.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/StackLifecycle.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PeekBadgeOverlay.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverTracker.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/chrome/NoteChromeStates.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QApplication>

class StackHoverTrackerTest : public StacksFixture
{
protected:
    // A pile of one column: the front member laid highest (its top edge is the greatest).
    NoteRecord front = note(QStringLiteral("front"), {100, 140, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 120, 300, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 100, 300, 400});
    NoteStack *stack = nullptr;
    int pushesBefore = 0;

    void start(const QList<NoteRecord> &members)
    {
        seedNotes(members);
        startStacks();
        QList<QUuid> ids;
        QHash<QUuid, Rect> layout;
        for (const NoteRecord &member : members) {
            ids.append(member.id);
            layout.insert(member.id, member.frame);
        }
        stack = registeredStack(ids);
        controller().setLayout(layout);
        controller().pileHover().installHoverTrackers(*stack);
        // Taken last, so pushes made before or during the setup do not count in pushed().
        pushesBefore = CursorStack::pushCount();
    }

    // The window pointer is used unchecked, so the record must belong to a note with an open
    // window.
    QWidget *content(const NoteRecord &record) { return desktop->window(record.id)->contentView(); }

    // sendEvent delivers before it returns, so a test can read the push count on the next line
    // without running the event loop.
    static void send(QWidget *view, QEvent::Type type)
    {
        QEvent event(type);
        QApplication::sendEvent(view, &event);
    }

    // A net figure: a pop lowers it again, so 0 means pushes and pops balance, not that nothing
    // was pushed.
    int pushed() const { return CursorStack::pushCount() - pushesBefore; }
};

TEST_F(StackHoverTrackerTest, OnlyMembersThatCanBeGrabbedShowTheOpenHandAndOnlyOnce)
{
    start({front, middle, back});
    send(content(front), QEvent::Enter);
    EXPECT_EQ(pushed(), 0);
    send(content(middle), QEvent::Enter);
    // A second Enter without a Leave must not push again. If it did, the single Leave below would
    // bring the count from 2 to 1 and strand a cursor.
    send(content(middle), QEvent::Enter);
    EXPECT_EQ(pushed(), 1);
    send(content(middle), QEvent::Leave);
    EXPECT_EQ(pushed(), 0);
    // The front pushed nothing on Enter, so its Leave must not pop; a stray pop would show here as
    // -1.
    send(content(front), QEvent::Leave);
    EXPECT_EQ(pushed(), 0);

    stack->peekedOutIDs = {back.id};
    send(content(back), QEvent::Enter);
    EXPECT_EQ(pushed(), 0);
    // Compressing makes even the front a member that can be grabbed, so the same Enter that gave 0
    // at the start now gives 1.
    stack->isCompressed = true;
    send(content(front), QEvent::Enter);
    EXPECT_EQ(pushed(), 1);
}

TEST_F(StackHoverTrackerTest, ACursorPushedIsPoppedWhenTheViewHidesTheStackEndsOrTrackersAreReplaced)
{
    start({front, middle, back});
    send(content(middle), QEvent::Enter);
    // The test sends no Leave: hiding the window has to be enough to give the cursor back.
    desktop->window(middle.id)->hide();
    EXPECT_EQ(pushed(), 0);

    send(content(back), QEvent::Enter);
    // The tracker being replaced still holds a pushed cursor and must pop it on the way out, or
    // the count would stay at 1. The map then holds three trackers again, not six.
    controller().pileHover().installHoverTrackers(*stack);
    EXPECT_EQ(pushed(), 0);
    EXPECT_EQ(stack->hover.hoverTrackers.size(), 3);
    EXPECT_EQ(stack->hover.hoverTrackers.value(back.id)->view(), content(back));

    send(content(back), QEvent::Enter);
    EXPECT_EQ(pushed(), 1);
    // Only the shared push count is read after this, not the stack.
    controller().stackLifecycle().dissolveStack(stack, false, false, false);
    EXPECT_EQ(pushed(), 0);
}

TEST_F(StackHoverTrackerTest, AMemberWithoutAWindowGetsNoTrackerAndTheOthersStillDo)
{
    NoteRecord closed = note(QStringLiteral("closed"), {100, 80, 300, 400}, false);
    start({front, middle, closed});
    // Compared as sets, because the order of keys in a hash is not defined.
    EXPECT_EQ(QSet<QUuid>(stack->hover.hoverTrackers.keyBegin(), stack->hover.hoverTrackers.keyEnd()),
              (QSet<QUuid>{front.id, middle.id}));
}

TEST_F(StackHoverTrackerTest, ABadgeStripShowsOnlyForAHiddenTitleWithSomethingToShow)
{
    NoteRecord pinned = note(QStringLiteral("pinned"), {100, 100, 300, 400});
    pinned.isPinned = true;
    start({pinned, front});
    NoteWindow &pinnedWindow = *desktop->window(pinned.id);
    controller().pileHover().updatePeekBadgeOverlay(front.id, *desktop->window(front.id), *stack);
    EXPECT_FALSE(stack->peek.peekBadgeOverlays.contains(front.id));

    controller().pileHover().updatePeekBadgeOverlay(pinned.id, pinnedWindow, *stack);
    // The repeated update must not add a second strip, which the search for children by object
    // name below would count as 2.
    controller().pileHover().updatePeekBadgeOverlay(pinned.id, pinnedWindow, *stack);
    ASSERT_TRUE(stack->peek.peekBadgeOverlays.value(pinned.id));
    EXPECT_EQ(pinnedWindow.findChildren<QWidget *>(QStringLiteral("peek-badge-overlay")).size(), 1);
    QWidget *overlay = stack->peek.peekBadgeOverlays.value(pinned.id);
    const QRect content = pinnedWindow.contentView()->geometry();
    // QRect::right() is left + width - 1 on both rectangles, so the difference is exactly the
    // inset.
    EXPECT_EQ(overlay->geometry().right(), content.right() - PeekBadgeOverlay::sideInset);
    EXPECT_EQ(overlay->y(), content.top() + 1);

    desktop->room<NoteChromeStates>().setForceTitleVisible(true, pinned.id);
    controller().pileHover().updatePeekBadgeOverlay(pinned.id, pinnedWindow, *stack);
    EXPECT_FALSE(stack->peek.peekBadgeOverlays.contains(pinned.id));
    // No event loop runs after the update, so a strip that was merely scheduled for deletion but
    // still a child would be found here.
    EXPECT_TRUE(pinnedWindow.findChildren<QWidget *>(QStringLiteral("peek-badge-overlay")).isEmpty());
}

TEST(PeekBadgeOverlayTest, AStripSitsInsetFromItsCornerAndIsAtLeastTwentyEightSquare)
{
    QWidget window;
    window.resize(300, 400);
    auto *content = new QWidget(&window);
    content->setGeometry(0, 0, 300, 400);
    auto *strip = new QWidget;
    // Smaller than the least size both ways, so 20 by 16 grows to 28 by 28. On the right side the
    // x comes from the width: 300 - 9 - 40 = 251.
    strip->resize(20, 16);
    auto *left = new PeekBadgeOverlay(*content, true);
    left->host(*strip);
    EXPECT_EQ(left->geometry(), QRect(9, 1, 28, 28));
    EXPECT_EQ(PeekBadgeOverlay::placement({0, 0, 300, 400}, {40, 28}, false),
              QRect(251, 1, 40, 28));
    // A strip on the left keeps its place when the content grows wider.
    content->resize(500, 400);
    EXPECT_EQ(left->geometry(), QRect(9, 1, 28, 28));
}
