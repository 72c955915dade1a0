/*
 * Drives the toolbar of a floating table through a real note text view: its place and width, its
 * fades, what counts as content beneath it, and its buttons. A test puts a table on the note with
 * show() or selectedAt() and then takes the toolbar from the view. Fades run on the fixture's
 * manual scheduler, so their progress is up to the test. Commands are checked by the records the
 * hosting holds and by the name of the undo step.
 */
#include "NoteTextViewDriver.h"
#include "TableViewFixture.h"
#include "editor/textview/reach/TextViewColours.h"
#include "objects/dividers/DividerHosting.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"
#include "objects/tables/toolbar/ToolbarButton.h"
#include "widgets/opacity/WidgetOpacity.h"

#include <QtGui/QEnterEvent>
#include <QtWidgets/QTextEdit>

namespace {

class TableToolbarTest : public TableViewTest
{
protected:
    // A selected table at (x, y) of the given width, its toolbar shown.
    FloatingTableView &selectedAt(double x, double y, double width = 300, int rows = 2)
    {
        FloatingTable table = textTable({"A", "B"}, rows);
        table.x = x;
        table.y = y;
        table.width = width;
        FloatingTableView &view = show(table);
        // Selecting has to follow show(), because the view exists only once the hosting has loaded
        // the record.
        view.setSelected(true);
        return view;
    }
    // One second outlasts a fade in either direction, so afterwards the toolbar is either hidden
    // or fully opaque.
    void finishFades() { scheduler.advanceSeconds(1); }
};

TEST_F(TableToolbarTest, TheToolbarSitsBelowTheTableWhenThereIsRoomElseAboveIt)
{
    // A tall editor leaves room below a table at y = 40, which the first half of the test relies
    // on.
    textEditOf(*text).setMinimumHeight(600);
    FloatingTableView &view = selectedAt(100, 40);
    FloatingTableToolbar *toolbar = view.toolbar();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->parentWidget(), textEditOf(*text).viewport());
    EXPECT_EQ(toolbar->y(), std::lround(view.frame().maxY() + 8));
    EXPECT_EQ(toolbar->geometry().height(), 36);
    // Widgets sit on whole pixels while the frame is fractional, so the centres may differ by up
    // to one.
    EXPECT_NEAR(toolbar->x() + toolbar->width() / 2.0, view.frame().midX(), 1);

    // Near the bottom of the note: above, never higher than 8.
    const double height = textEditOf(*text).viewport()->height();
    FloatingTable low = view.record();
    // Only 10 are left under the table, but the toolbar needs its height of 36 plus the gap of 8,
    // which makes 44.
    low.y = height - view.frame().height() - 10;
    view.setRecord(low);
    hosting().reload({low});
    view.positionToolbar();
    // The same 44 is taken off the table's top edge; a result under 8 is raised to 8.
    EXPECT_EQ(toolbar->y(), std::lround(std::max(view.frame().minY() - 44, 8.0)));
}

TEST_F(TableToolbarTest, ItsWidthFollowsTheNoteWithinItsLimitsAndStaysInside)
{
    FloatingTableView &view = selectedAt(20, 40);
    FloatingTableToolbar *toolbar = view.toolbar();
    const int fitting = toolbar->sizeHint().width();
    // The area's width less the viewport's is what lies around the viewport, so adding 150 makes
    // the viewport itself 150 wide.
    area.resize(150 + area.width() - textEditOf(*text).viewport()->width(), 600);
    // Pending layout work runs first, so that positionToolbar() measures the new viewport.
    QCoreApplication::processEvents();
    view.positionToolbar();
    ASSERT_EQ(textEditOf(*text).viewport()->width(), 150);
    // The lower limit of 160 wins over the narrower note, so from x = 8 the toolbar runs to 168,
    // past the edge at 150.
    EXPECT_EQ(toolbar->width(), 160);
    // Never left of 8, even past the right edge.
    EXPECT_EQ(toolbar->x(), 8);

    area.resize(1400, 600);
    QCoreApplication::processEvents();
    view.positionToolbar();
    EXPECT_EQ(toolbar->width(), std::max(fitting, 220));
    // QRect::right() is x + width - 1, hence the added one to get the true edge.
    EXPECT_LE(toolbar->geometry().right() + 1, textEditOf(*text).viewport()->width() - 8);
}

TEST_F(TableToolbarTest, ItFadesOutForAMoveAndBackForTheSelectedTable)
{
    FloatingTableView &view = selectedAt(100, 40);
    FloatingTableToolbar *toolbar = view.toolbar();
    // Made on first need, it shows at once.
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(WidgetOpacity::of(*toolbar), 1.0);

    view.setSelected(false);
    EXPECT_TRUE(toolbar->isVisible());
    finishFades();
    EXPECT_FALSE(toolbar->isVisible());
    view.setSelected(true);
    EXPECT_TRUE(toolbar->isVisible());
    // Shown again but still at zero: the fade-in has started and the clock has not moved since.
    EXPECT_EQ(WidgetOpacity::of(*toolbar), 0.0);
    finishFades();
    EXPECT_EQ(WidgetOpacity::of(*toolbar), 1.0);

    // Wanted again during its fade-out, it stays.
    view.setSelected(false);
    // Part of the way into the fade-out. Were its end still to hide the toolbar, finishFades()
    // below would bring that out.
    scheduler.advanceSeconds(0.05);
    view.setSelected(true);
    finishFades();
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_EQ(WidgetOpacity::of(*toolbar), 1.0);
}

TEST_F(TableToolbarTest, AnOpenEditorShowsTheToolbarOfAnUnselectedTable)
{
    FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    // An unselected table has no toolbar object at all until something first needs one.
    EXPECT_EQ(view.toolbar(), nullptr);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    ASSERT_NE(view.toolbar(), nullptr);
    EXPECT_TRUE(view.toolbar()->isVisible());
    // Closing the editor takes away the only reason for showing the toolbar, since the table was
    // never selected.
    view.activeEditor()->commit();
    finishFades();
    EXPECT_FALSE(view.toolbar()->isVisible());
}

TEST_F(TableToolbarTest, OverTextOrAnotherTableTheToolbarIsOverContent)
{
    FloatingTableView &view = selectedAt(100, 40);
    FloatingTableToolbar *toolbar = view.toolbar();
    EXPECT_FALSE(toolbar->isOverContent());
    const QRectF below(toolbar->geometry());
    EXPECT_FALSE(view.isRectOverContent(below));

    // Lines that are empty or hold only spaces do not count as content, even under a rect this
    // large.
    textEditOf(*text).setPlainText(QStringLiteral("\n\n\n\n\n\n\n\n\n\n\n\n\n \n  \n"));
    EXPECT_FALSE(view.isRectOverContent(QRectF(0, 0, 600, 400)));
    textEditOf(*text).setPlainText(QStringLiteral("words\nmore words\n\uFFFC"));
    EXPECT_TRUE(view.isRectOverContent(QRectF(0, 0, 600, 400)));
    // With the text emptied, the checks that follow depend on the other objects alone.
    textEditOf(*text).setPlainText(QString());
    EXPECT_FALSE(view.isRectOverContent(below));

    // Another table counts; its own table never does.
    FloatingTable other = textTable({"X"}, 1);
    other.x = below.x();
    other.y = below.y();
    show(other);
    EXPECT_TRUE(view.isRectOverContent(below));
    EXPECT_TRUE(toolbar->isOverContent());
    EXPECT_FALSE(view.isRectOverContent(view.frame().toQRectF()));
    // Reloading with a single record drops the other table, and the toolbar's answer follows
    // without a call to positionToolbar().
    hosting().reload({view.record()});
    EXPECT_FALSE(toolbar->isOverContent());

    // So does an object of another kind that comes under the toolbar.
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    divider.x = below.x();
    divider.y = below.center().y();
    DividerHosting::of(*text)->apply({divider}, QStringLiteral("Insert Divider"));
    EXPECT_TRUE(toolbar->isOverContent());
}

TEST_F(TableToolbarTest, ButtonsNameThemselvesAndLoseHoverWhenDisabled)
{
    // With 199 rows exactly one more fits: addRow() below brings the table to 200, and the button
    // turns itself off.
    FloatingTableView &view = selectedAt(100, 40, 300, 199);
    FloatingTableToolbar *toolbar = view.toolbar();
    QStringList names;
    for (const ToolbarButton *button : toolbar->buttons())
        names.append(button->accessibleName());
    EXPECT_EQ(names, (QStringList{"Add row", "Add column", "Sort", "Align", "Style", "More",
                                  "Delete Table"}));
    EXPECT_EQ(toolbar->addRowButton()->toolTip(), "Add row");
    EXPECT_EQ(toolbar->buttons()[2]->toolTip(), "Sort");
    EXPECT_EQ(toolbar->buttons()[2]->accessibleDescription(), "Sort");
    EXPECT_EQ(toolbar->separators().size(), 2);

    ToolbarButton *addRow = toolbar->addRowButton();
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    // Sent straight to the button, so the hover state does not depend on where the real pointer
    // is.
    QCoreApplication::sendEvent(addRow, &enter);
    EXPECT_TRUE(addRow->isHovered());
    EXPECT_EQ(addRow->currentBackground(), addRow->hoverBackground());
    view.addRow();
    EXPECT_FALSE(addRow->isEnabled());
    EXPECT_FALSE(addRow->isHovered());
    // A disabled button paints no background; the hover fill must not linger although no leave
    // event was sent.
    EXPECT_EQ(addRow->currentBackground().alpha(), 0);
}

TEST_F(TableToolbarTest, AButtonStoresTheOpenEditBeforeItsCommand)
{
    FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    view.setSelected(true);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    // This text exists only in the open editor; the record does not have it yet.
    view.activeEditor()->textView()->setPlainText(QStringLiteral("kept"));
    view.toolbar()->addRowButton()->click();
    // Both changes must be in one record: a row added to a copy taken before the commit would lose
    // "kept".
    const FloatingTable stored = storedTable(table.id);
    EXPECT_EQ(cellText(stored, 0, 0), "kept");
    EXPECT_EQ(stored.rows.size(), 2);
    EXPECT_EQ(view.activeEditor(), nullptr);
    view.toolbar()->addColumnButton()->click();
    EXPECT_EQ(storedTable(table.id).columns.size(), 2);
    EXPECT_EQ(lastStepName(), "Add Table Column");
}

TEST_F(TableToolbarTest, OverContentTheCapsuleTakesThePaperAndALighterEdge)
{
    FloatingTableView &view = selectedAt(100, 40);
    FloatingTableToolbar *toolbar = view.toolbar();
    setNotePaperColor(*text, QColor(Qt::yellow));
    view.positionToolbar();
    EXPECT_EQ(toolbar->paperUnderlay(), QColor(Qt::yellow));
    // Set by hand, as nothing lies under the toolbar in this note.
    toolbar->setOverContent(true);
    QImage over(toolbar->size(), QImage::Format_ARGB32_Premultiplied);
    // Starting from transparent means the sampled pixel holds only what the toolbar painted.
    over.fill(Qt::transparent);
    // Without the DrawChildren flag the buttons stay out of the image and cannot cover the sampled
    // pixel.
    toolbar->render(&over, {}, {}, QWidget::DrawWindowBackground);
    const QColor middle = over.pixelColor(toolbar->width() / 2, 2);
    // The yellow paper shows through the tinted fill.
    EXPECT_GT(middle.red(), 200);
    // Yellow is 255, 255, 0. High red with low blue therefore tells it from a white or grey fill,
    // where the two would be about equal.
    EXPECT_LT(middle.blue(), 120);
}

} // namespace
