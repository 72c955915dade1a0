#include "platform/input/CursorStack.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

void enter(QWidget &widget)
{
    QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(&widget, &event);
}

void leave(QWidget &widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

Qt::CursorShape shownShape()
{
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::BlankCursor;
}

class CursorOnHoverTest : public ::testing::Test
{
protected:
    void SetUp() override { CursorStack::clearStalePushes(); }
    void TearDown() override { CursorStack::clearStalePushes(); }
};

} // namespace

TEST_F(CursorOnHoverTest, EachEntryPushesOnceAndEachLeavingPopsOnlyWhatItPushed)
{
    QWidget widget;
    CursorOnHover &hover = CursorOnHover::install(widget, Qt::PointingHandCursor);

    leave(widget);
    EXPECT_EQ(CursorStack::pushCount(), 0) << "leaving without entering pops nothing";
    enter(widget);
    enter(widget);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    EXPECT_TRUE(hover.didPushCursor());
    EXPECT_EQ(shownShape(), Qt::PointingHandCursor);
    leave(widget);
    leave(widget);
    EXPECT_EQ(CursorStack::pushCount(), 0);
}

TEST_F(CursorOnHoverTest, AChangedCursorShowsAtOnceInsideAndAtTheNextEntryOutside)
{
    QWidget widget;
    CursorOnHover &hover = CursorOnHover::install(widget, Qt::PointingHandCursor);
    enter(widget);
    CursorOnHover::install(widget, Qt::ArrowCursor);
    EXPECT_EQ(CursorStack::pushCount(), 1);
    EXPECT_EQ(shownShape(), Qt::ArrowCursor);
    leave(widget);

    hover.setCursor(Qt::SizeHorCursor);
    EXPECT_EQ(CursorStack::pushCount(), 0);
    enter(widget);
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    leave(widget);
}

TEST_F(CursorOnHoverTest, AWidgetThatGoesWhileHoveredLeavesTheStackAsItFoundIt)
{
    auto hidden = std::make_unique<QWidget>();
    CursorOnHover::install(*hidden, Qt::PointingHandCursor);
    hidden->show();
    enter(*hidden);
    hidden->hide();
    EXPECT_EQ(CursorStack::pushCount(), 0);

    auto removed = std::make_unique<QWidget>();
    CursorOnHover::install(*removed, Qt::PointingHandCursor);
    enter(*removed);
    removed.reset();
    EXPECT_EQ(CursorStack::pushCount(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
