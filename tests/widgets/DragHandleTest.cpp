/*
 * Checks a handle that turns a press, motion and release of the left button into a start, a series
 * of offsets from the press point and one end. The closed hand is pushed at the first motion, not
 * at the press, and popped when the drag is over. Hiding the handle or taking it out of its window
 * drops the press without an end. The fixture records the callbacks and sends the events from
 * global points.
 */
#include "platform/input/CursorStack.h"
#include "widgets/DragHandle.h"

#include <QtGui/QAccessible>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct DragHandleFixture : ::testing::Test
{
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window owns the handle as its child. It is declared first because members are
    // initialised in order and the handle needs it.
    DragHandle *handle = new DragHandle(window.get());
    int starts = 0;
    QList<QPoint> changes;
    QList<QPoint> ends;

    void SetUp() override
    {
        handle->setGeometry(0, 0, 120, 40);
        window->setGeometry(100, 100, 200, 100);
        window->show();
        handle->onDragStart = [this] { ++starts; };
        handle->onDragChanged = [this](QPoint offset) { changes.append(offset); };
        handle->onDragEnded = [this](QPoint offset) { ends.append(offset); };
    }

    // The pointer goes to `global` too, as a real event finds it.
    void send(QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
    {
        QCursor::setPos(global);
        // Worked out from the global point, so it may lie outside the handle, as it does in a drag
        // that has left it.
        const QPointF local = handle->mapFromGlobal(QPointF(global));
        // The button argument names what changed and buttons what is held afterwards: a move
        // changes none, and a release passes NoButton as held.
        QMouseEvent event(type, local, QPointF(global),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &event);
    }
    void press(QPoint global) { send(QEvent::MouseButtonPress, global, Qt::LeftButton); }
    void drag(QPoint global) { send(QEvent::MouseMove, global, Qt::LeftButton); }
    void release(QPoint global) { send(QEvent::MouseButtonRelease, global, Qt::NoButton); }
};

} // namespace

TEST_F(DragHandleFixture, AClickWithoutMovementEndsWithAZeroOffsetAndNeverPushesTheHand)
{
    const QPoint start = handle->mapToGlobal(QPoint(20, 20));
    press(start);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(handle->isPressed());
    release(start);
    // QPoint() is (0, 0): a plain click still gets its end, so each start here is matched even
    // though no change was reported.
    EXPECT_EQ(ends, QList<QPoint>{QPoint()});
    EXPECT_TRUE(changes.isEmpty());
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DragHandleFixture, OffsetsRunDownAndRightPositiveAndTheHandIsPoppedOnceAtTheEnd)
{
    const QPoint start = handle->mapToGlobal(QPoint(60, 20));
    press(start);
    drag(start + QPoint(-5, -10));
    ASSERT_EQ(CursorStack::pushCount(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ClosedHandCursor);
    // Far outside the handle: the press still owns the pointer.
    drag(start + QPoint(300, 200));
    EXPECT_EQ(CursorStack::pushCount(), 1) << "pushed once per drag";
    EXPECT_EQ(changes, (QList<QPoint>{QPoint(-5, -10), QPoint(300, 200)}));

    // The release lands where no motion was seen: it is the drag's last position.
    release(start + QPoint(310, 250));
    // The release reports a change first and then the end with the same offset, so the last change
    // and the end agree.
    EXPECT_EQ(changes.last(), QPoint(310, 250));
    EXPECT_EQ(ends, QList<QPoint>{QPoint(310, 250)});
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The event claims that the left button is held, but no press came before it. The count stays
    // at 3: two motions and the release.
    drag(start);
    EXPECT_EQ(changes.size(), 3) << "no press, no drag";
}

TEST_F(DragHandleFixture, LeavingTheWindowMidDragPopsTheHandAndSendsNoEnd)
{
    for (const bool removeFromWindow : {true, false}) {
        SCOPED_TRACE(removeFromWindow ? "removed" : "hidden");
        const QPoint start = handle->mapToGlobal(QPoint(20, 20));
        press(start);
        drag(start + QPoint(8, 3));
        ASSERT_EQ(CursorStack::pushCount(), 1);
        if (removeFromWindow)
            handle->setParent(nullptr);
        else
            handle->hide();
        // Once the handle is out of sight no release can be counted on, so the press and the
        // pushed hand must be dropped right here.
        EXPECT_FALSE(handle->isPressed());
        EXPECT_EQ(CursorStack::pushCount(), 0);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(ends.isEmpty());
        // Without a parent nothing would delete the handle, so it goes back to the window. It
        // needs show() in both rounds, since setParent(nullptr) hides a widget too.
        handle->setParent(window.get());
        handle->show();
    }
}

TEST_F(DragHandleFixture, HoverCursorIsTheOpenHandUntilChanged)
{
    EXPECT_EQ(handle->cursor().shape(), Qt::OpenHandCursor);
    handle->setHoverCursor(QCursor(Qt::SizeAllCursor));
    EXPECT_EQ(handle->cursor().shape(), Qt::SizeAllCursor);
    // Clearing the cursor is more than setting an arrow: with WA_SetCursor off, Qt uses the cursor
    // of the parent.
    handle->setHoverCursor(std::nullopt);
    EXPECT_FALSE(handle->testAttribute(Qt::WA_SetCursor)) << "the cursor behind shows through";
}

TEST_F(DragHandleFixture, OnlyALabelMakesItAnAccessibleGroup)
{
    handle->setAccessibilityHelp("Drag to move the panel");
    // The interface is fetched once and asked again after the label is set, so its state has to
    // follow the handle and not be fixed at creation.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(handle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_TRUE(accessible->state().invisible) << "help alone is not enough";

    handle->setAccessibilityLabel("Move Note Panel");
    EXPECT_FALSE(accessible->state().invisible);
    EXPECT_EQ(accessible->role(), QAccessible::Grouping);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Move Note Panel");
    EXPECT_EQ(accessible->text(QAccessible::Description), "Drag to move the panel");
}
