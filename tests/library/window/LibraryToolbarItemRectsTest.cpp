/*
 * Checks which widgets of a toolbar are reported as controls and where the leftmost one starts. A
 * small bar built by hand, without layouts and without ever showing its window, is walked by
 * shownControlRects, and the rectangles go on to leadingToolbarItemX. Hiding, fading or resizing
 * one widget then moves the expected left edge to the next control.
 */
#include "library/window/LibraryToolbarItemRects.h"
#include "library/window/LibraryTopBarGeometry.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// A library window's top bar with a toolbar strip at the right holding three buttons.
struct ToolbarItemRectsTestBar
{
    // Offsets add up through the parents: the sort button sits at 500 + 0 + 20 = 520 and 0 + 8 + 4
    // = 12 in the bar, the select button at 600 and the search button at 820.
    ToolbarItemRectsTestBar()
    {
        window.setObjectName(u"mirvo-library"_qs);
        window.resize(1000, 600);
        bar = new QWidget(&window);
        bar->setGeometry(0, 0, 1000, 52);
        toolbar = new QWidget(bar);
        toolbar->setGeometry(500, 0, 500, 52);
        group = new QWidget(toolbar);
        group->setGeometry(0, 8, 300, 36);
        sort = new QPushButton(u"Sort"_qs, group);
        sort->setGeometry(20, 4, 60, 28);
        select = new QPushButton(u"Select"_qs, group);
        select->setGeometry(100, 4, 60, 28);
        search = new QPushButton(u"Search"_qs, toolbar);
        search->setGeometry(320, 12, 160, 28);
    }

    double leadingX() const
    {
        const QList<Rect> rects = LibraryToolbarItemRects::shownControlRects(*toolbar, *bar);
        return LibraryTopBarGeometry::leadingToolbarItemX(rects, Size::from(bar->size()));
    }

    QWidget window;
    QWidget *bar;
    QWidget *toolbar;
    QWidget *group;
    QPushButton *sort;
    QPushButton *select;
    QPushButton *search;
};

} // namespace

TEST(LibraryToolbarItemRectsTest, FindsTheShownControlsInTheBarsCoordinates)
{
    ToolbarItemRectsTestBar bar;
    new QMenu(bar.sort); // a popup belongs to no bar
    const QList<Rect> rects = LibraryToolbarItemRects::shownControlRects(*bar.toolbar, *bar.bar);
    EXPECT_TRUE(rects.contains(Rect(520, 12, 60, 28)));
    EXPECT_TRUE(rects.contains(Rect(820, 12, 160, 28)));
    EXPECT_EQ(rects.size(), 4); // the group too; its 300-point width still counts
    EXPECT_EQ(bar.leadingX(), 500);

    // The toolbar does not descend from this widget, so its rectangles have no place in that
    // widget's coordinates and the list is empty.
    QWidget elsewhere;
    EXPECT_TRUE(LibraryToolbarItemRects::shownControlRects(*bar.toolbar, elsewhere).isEmpty());
}

TEST(LibraryToolbarItemRectsTest, HiddenTransparentOrEmptyControlsAndParentsDoNotCount)
{
    ToolbarItemRectsTestBar bar;
    bar.group->resize(400, 36); // too wide to be a control itself
    EXPECT_EQ(bar.leadingX(), 520);

    bar.sort->hide();
    EXPECT_EQ(bar.leadingX(), 600);

    auto *fade = new QGraphicsOpacityEffect(bar.select);
    fade->setOpacity(0.01);
    bar.select->setGraphicsEffect(fade);
    EXPECT_EQ(bar.leadingX(), 820);
    // The cut-off lies between the two opacities: 0.01 counts as unseen, 0.02 brings the select
    // button back at 600.
    fade->setOpacity(0.02);
    EXPECT_EQ(bar.leadingX(), 600);

    // The buttons keep their own sizes, as no layout manages them, yet a parent without width
    // takes them out. Only the search button, a direct child of the toolbar, is left at 820.
    bar.group->resize(0, 36);
    EXPECT_EQ(bar.leadingX(), 820);
    bar.group->resize(400, 36);

    bar.toolbar->hide();
    EXPECT_EQ(bar.leadingX(), std::numeric_limits<double>::max());
    bar.toolbar->show();
    bar.bar->hide(); // above the toolbar: not part of its walk
    EXPECT_EQ(bar.leadingX(), 600);
}
