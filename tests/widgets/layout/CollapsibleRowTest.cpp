/*
 * Puts a CollapsibleRow into a shown window and checks its height, its content's geometry and
 * visibility, and how both follow expanding, collapsing and added content. The content is a stack
 * of fixed bars, so the expected heights can be worked out by hand. Layout changes are applied by
 * activating the column's layout rather than by waiting for the event loop.
 */
#include "widgets/layout/CollapsibleRow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Bars of 20 with gaps of 4 and no margins: two give 20 + 4 + 20 = 44, three give 68.
QWidget *contentOfBars(int bars)
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int i = 0; i < bars; ++i) {
        auto *bar = new QWidget;
        bar->setFixedHeight(20);
        layout->addWidget(bar);
    }
    return content;
}

void addBar(QWidget *content)
{
    auto *bar = new QWidget;
    bar->setFixedHeight(20);
    content->layout()->addWidget(bar);
}

// The row in a column, as the opacity panel holds it.
struct Column
{
    // Declared first and so destroyed last; as the parent it deletes the layout and the row.
    QWidget window;
    QVBoxLayout *layout = new QVBoxLayout(&window);
    CollapsibleRow *row;

    explicit Column(bool expanded) : row(new CollapsibleRow(contentOfBars(2), expanded))
    {
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(row);
        // The stretch takes the rest of the window's 300 points, leaving the row at its own
        // height.
        layout->addStretch();
        window.resize(200, 300);
        window.show();
    }
};

} // namespace

TEST(CollapsibleRowTest, ACollapsedRowTakesNoHeightAndIsInertYetKnowsItsHeight)
{
    Column column(false);
    EXPECT_EQ(column.row->height(), 0);
    EXPECT_EQ(column.row->naturalHeight(), 44);
    EXPECT_FALSE(column.row->content()->isVisible());
    EXPECT_EQ(column.window.childAt(QPoint(10, 0)), nullptr) << "nothing to click";

    // The content grows while collapsed: the height is known at once.
    addBar(column.row->content());
    EXPECT_EQ(column.row->naturalHeight(), 68);
    EXPECT_EQ(column.row->sizeHint().height(), 0);
}

TEST(CollapsibleRowTest, ExpandingShowsTheContentAtItsNaturalHeight)
{
    Column column(false);
    column.row->setExpanded(true);
    column.layout->activate();
    EXPECT_TRUE(column.row->content()->isVisible());
    EXPECT_EQ(column.row->height(), 44);
    EXPECT_EQ(column.row->content()->geometry(), QRect(0, 0, 200, 44));

    // A bar added while shown: the row follows once the layouts catch up.
    addBar(column.row->content());
    // Adding a widget posts a layout request, which must be delivered before the column can see
    // the new height.
    QCoreApplication::sendPostedEvents();
    column.layout->activate();
    EXPECT_EQ(column.row->height(), 68);

    column.row->setExpanded(false);
    column.layout->activate();
    EXPECT_EQ(column.row->height(), 0);
    EXPECT_FALSE(column.row->content()->isVisible());
}

TEST(CollapsibleRowTest, AShorterRowCutsTheContentOffBelow)
{
    Column column(true);
    // Out of the layout, the row keeps the geometry set by hand instead of being placed again.
    column.layout->removeWidget(column.row);
    column.row->setGeometry(0, 0, 200, 10);
    EXPECT_EQ(column.row->content()->geometry(), QRect(0, 0, 200, 44))
        << "pinned to the top at its own height";
}
