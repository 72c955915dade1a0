/*
 * Checks that pushes and pops of override cursors stay balanced on top of Qt's own cursor stack,
 * which is shared by the whole application. Each test leaves that stack empty, since the next one
 * counts from zero.
 */
#include "platform/input/CursorStack.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// The blank cursor stands for no override at all; no test pushes it, so the two cannot be
// confused.
Qt::CursorShape cursorStackTopShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

} // namespace

TEST(CursorStackTest, PushesAndPopsOverrideCursorsInOrderAndNeverBelowZero)
{
    CursorStack::push(Qt::ClosedHandCursor);
    CursorStack::push(Qt::SizeHorCursor);
    EXPECT_EQ(CursorStack::pushCount(), 2);
    EXPECT_EQ(cursorStackTopShape(), Qt::SizeHorCursor);

    CursorStack::pop();
    EXPECT_EQ(cursorStackTopShape(), Qt::ClosedHandCursor);
    CursorStack::pop();
    // One pop more than there were pushes: the count must stop at 0.
    CursorStack::pop();
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorStackTest, ClearingStalePushesLeavesOtherOverrideCursorsAndLatePopsAlone)
{
    // Set through Qt directly, so CursorStack does not count it and must not remove it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor); // someone else's
    CursorStack::push(Qt::ClosedHandCursor);
    CursorStack::push(Qt::ClosedHandCursor);

    CursorStack::clearStalePushes();
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(cursorStackTopShape(), Qt::WaitCursor);

    // The count is already 0, so this pop must leave Qt's stack alone or it would take the wait
    // cursor away.
    CursorStack::pop(); // the owner's late pop
    EXPECT_EQ(cursorStackTopShape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
}

TEST(CursorStackTest, AHeldCursorIsPushedOnceAndPoppedOnce)
{
    CursorStack::push(Qt::WaitCursor); // another owner's
    CursorStack::Held held;
    held.hold(Qt::ClosedHandCursor);
    // A second hold keeps the first shape rather than switching to the new one.
    held.hold(Qt::SizeHorCursor);
    EXPECT_TRUE(held.isHeld());
    EXPECT_EQ(CursorStack::pushCount(), 2) << "held again, pushed once";
    EXPECT_EQ(cursorStackTopShape(), Qt::ClosedHandCursor);

    held.release();
    // Without the held flag this second release would pop the other owner's wait cursor.
    held.release();
    EXPECT_FALSE(held.isHeld());
    EXPECT_EQ(CursorStack::pushCount(), 1) << "released twice, the other owner's push stays";
    EXPECT_EQ(cursorStackTopShape(), Qt::WaitCursor);
    CursorStack::pop();
}
