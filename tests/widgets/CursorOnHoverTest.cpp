/*
 * Checks the helper that shows a cursor while the pointer is over a widget by pushing it on the
 * application-wide CursorStack. An enter event pushes; a leave, hiding the widget or destroying it
 * pops. The helper remembers whether it has pushed, so repeated or unmatched events leave the
 * count right.
 */
#include "platform/input/CursorStack.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

void sendEnter(QWidget &widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &event);
}

void sendLeave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

// Reads the cursor Qt shows over all widgets. BlankCursor stands for none, as no test here
// installs that shape.
Qt::CursorShape shownShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

} // namespace

// Each test starts and ends with nothing pushed.
class CursorOnHoverTest : public ::testing::Test
{
protected:
    // The stack is shared by the whole process, so a push left by an earlier test would upset the
    // counts.
    void SetUp() override { CursorStack::clearStalePushes(); }
    void TearDown() override { CursorStack::clearStalePushes(); }
};

TEST_F(CursorOnHoverTest, EachEntryPushesOnceAndEachLeavingPopsOnlyWhatItPushed)
{
    QWidget widget;
    CursorOnHover &hover = CursorOnHover::install(widget, Qt::PointingHandCursor);

    sendLeave(widget);
    EXPECT_EQ(CursorStack::pushCount(), 0) << "leaving without entering pops nothing";
    sendEnter(widget);
    sendEnter(widget);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    EXPECT_TRUE(hover.didPushCursor());
    EXPECT_EQ(shownShape(), Qt::PointingHandCursor);
    sendLeave(widget);
    sendLeave(widget);
    EXPECT_EQ(CursorStack::pushCount(), 0);
}

TEST_F(CursorOnHoverTest, AChangedCursorShowsAtOnceInsideAndAtTheNextEntryOutside)
{
    QWidget widget;
    CursorOnHover &hover = CursorOnHover::install(widget, Qt::PointingHandCursor);
    sendEnter(widget);
    // A second install on the same widget swaps the cursor in place: the count stays 1, so a
    // single leave still undoes it.
    CursorOnHover::install(widget, Qt::ArrowCursor);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    EXPECT_EQ(shownShape(), Qt::ArrowCursor);
    sendLeave(widget);

    hover.setCursor(Qt::SizeHorCursor);
    EXPECT_EQ(CursorStack::pushCount(), 0);
    sendEnter(widget);
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    sendLeave(widget);
}

TEST_F(CursorOnHoverTest, AWidgetThatGoesWhileHoveredLeavesTheStackAsItFoundIt)
{
    auto hidden = std::make_unique<QWidget>();
    CursorOnHover::install(*hidden, Qt::PointingHandCursor);
    hidden->show();
    sendEnter(*hidden);
    // No leave event is sent here or before the reset below; hiding and destruction must each pop
    // on their own, or the hand would stay over the whole application.
    hidden->hide();
    EXPECT_EQ(CursorStack::pushCount(), 0);

    auto removed = std::make_unique<QWidget>();
    CursorOnHover::install(*removed, Qt::PointingHandCursor);
    sendEnter(*removed);
    removed.reset();
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
