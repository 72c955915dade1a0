/*
 * Checks what a table tells a screen reader: the summary, label and actions of the view, the
 * messages it announces as the focus moves, and the elements it offers as children. The children
 * are read through Qt's accessibility interface in a fixed order: an editor in use, then the
 * header cells, then the body cells row by row. Tests change the record, the selection or the
 * editors and ask the same interface again, so its answers have to follow the view's present
 * state.
 */
#include "TableViewFixture.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QLineEdit>

namespace {

class TableAccessibilityTest : public TableViewTest
{
protected:
    // Qt makes the interface on the first request and keeps it for the object, so callers do not
    // delete it.
    static QAccessibleInterface *accessible(FloatingTableView &view)
    {
        return QAccessible::queryAccessibleInterface(&view);
    }
    // The names in child order, so a comparison with a list checks the order and the count as
    // well.
    static QStringList childNames(FloatingTableView &view)
    {
        QStringList names;
        QAccessibleInterface *table = accessible(view);
        for (int i = 0; i < table->childCount(); ++i)
            names.append(table->child(i)->text(QAccessible::Name));
        return names;
    }
};

TEST_F(TableAccessibilityTest, TheSummaryCountsRowsAndColumnsAndNamesWhatIsOn)
{
    FloatingTable table = textTable({"A", "B"}, 3);
    table.footnoteID = QUuid::createUuid();
    FloatingTableView &view = show(table);
    view.setSelected(true);
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[0].id));
    // Rows and columns are counted from 1 here, so rows[0] is read as row 1. The total row is off
    // and goes unmentioned.
    EXPECT_EQ(view.accessibleValue(),
              "3 rows, 2 columns, Row 1, column 1 selected, Selected, Header row, Has footnote");
    EXPECT_EQ(view.accessibleLabel(), "Table");
    EXPECT_EQ(accessible(view)->role(), QAccessible::Grouping);

    FloatingTable captioned = view.record();
    // A caption of blanks counts as none and leaves the general label; otherwise the blanks around
    // it are cut.
    captioned.caption = QStringLiteral("  ");
    view.setRecord(captioned);
    EXPECT_EQ(view.accessibleLabel(), "Table");
    captioned.caption = QStringLiteral(" Guests \n");
    view.setRecord(captioned);
    EXPECT_EQ(view.accessibleLabel(), "Guests");
    QStringList actions;
    for (const auto &action : view.accessibleActions())
        actions.append(action.name);
    // The lists are compared item by item, so the order of the actions is fixed too.
    EXPECT_EQ(actions, (QStringList{"Settings", "Edit Cell", "Copy Selection", "Edit Caption",
                                    "Toggle Grid Lines", "Toggle Header Row", "Toggle Total Row",
                                    "Toggle Footnote", "Duplicate Table", "Delete Table"}));
}

TEST_F(TableAccessibilityTest, TheTotalsNameTheirColumnsAndLeaveOutTheLabel)
{
    // The second column's name is blank, so its sum of 2 + 3 is read without a name. The first
    // column holds the total row's label, which is not read as a total.
    FloatingTable table = textTable({"Item", "  "}, 2);
    table.columns[1].type = ColumnType::number;
    table.rows[0].cells[1].rawValue = QStringLiteral("2");
    table.rows[1].cells[1].rawValue = QStringLiteral("3");
    FloatingTableView &view = show(table);
    // There is no text at all until the total row is switched on.
    EXPECT_EQ(view.totalsAccessibilityText(), std::nullopt);
    view.toggleTotalRow();
    EXPECT_EQ(view.totalsAccessibilityText(), "Totals: 5");
    EXPECT_TRUE(view.accessibleValue().endsWith("Total row, Totals: 5"));
}

TEST_F(TableAccessibilityTest, SelectionTextsNameTheCellOrSayItIsGone)
{
    FloatingTable table = textTable({"A", "B"}, 2);
    // A header focus is still described by its column number while the header is hidden.
    table.style.showsHeader = false;
    FloatingTableView &view = show(table);
    EXPECT_EQ(view.selectionAccessibilityText(TableFocus::header(table.columns[1].id)),
              "Header column 2 selected");
    // A row id that is not in the table is enough to lose the position, even though the column
    // exists.
    EXPECT_EQ(
        view.selectionAccessibilityText(TableFocus::body(QUuid::createUuid(), table.columns[1].id)),
        "Cell selected");
    EXPECT_EQ(view.selectionAccessibilityText(TableFocus::header(QUuid::createUuid())),
              "Cell selected");
}

TEST_F(TableAccessibilityTest, AScreenReaderHearsTheFocusedCellOnce)
{
    FloatingTable table = textTable({"Name", "", ""}, 2, true);
    table.rows[0].cells[0].rawValue.clear();
    FloatingTableView &view = show(table);
    QStringList heard;
    QObject::connect(&view, &FloatingTableView::announced,
                     [&heard](const QString &message) { heard.append(message); });
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[0].id));
    // Nothing is announced until screenReaderRunning says that someone is listening.
    EXPECT_TRUE(heard.isEmpty());

    view.screenReaderRunning = [] {
        return true;
    };
    view.setSelectedFocus(TableFocus::body(table.rows[1].id, table.columns[0].id));
    // The same focus again adds no message, so the four calls give three.
    view.setSelectedFocus(TableFocus::body(table.rows[1].id, table.columns[0].id));
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[0].id));
    // The third column has no name, so its number stands in, counted from 1.
    view.setSelectedFocus(TableFocus::header(table.columns[2].id));
    EXPECT_EQ(heard, (QStringList{"Name, row 2, r1c0", "Name, row 1, Empty", "Column 3, header"}));
}

TEST_F(TableAccessibilityTest, EveryShownCellIsOneLastingElement)
{
    FloatingTable table = textTable({"A", ""}, 3, true);
    table.rows[2].cells[1].rawValue = QStringLiteral(" \n");
    FloatingTableView &view = show(table);
    QAccessibleInterface *interface = accessible(view);
    // Two header cells and three rows of two. A body cell's index is 2 + row * 2 + column, so the
    // last one is 2 + 2 * 2 + 1 = 7.
    ASSERT_EQ(interface->childCount(), 2 + 6);
    EXPECT_EQ(interface->child(0)->text(QAccessible::Name), "A, header");
    EXPECT_EQ(interface->child(0)->text(QAccessible::Value), "");
    QAccessibleInterface *last = interface->child(7);
    EXPECT_EQ(last->text(QAccessible::Name), "Column 2, row 3");
    // A cell that holds only white space is read as empty.
    EXPECT_EQ(last->text(QAccessible::Value), "Empty");
    EXPECT_EQ(last->role(), QAccessible::Cell);
    EXPECT_EQ(last->parent(), interface);
    EXPECT_EQ(interface->indexOfChild(last), 7);
    // Asking again must give the same element, not a new one, as a screen reader may hold on to
    // it.
    EXPECT_EQ(interface->child(7), last);
    const QRect cell = last->rect();
    // Only the sizes are compared, because the element's rectangle is in screen coordinates and
    // cellRect() is not.
    EXPECT_EQ(
        cell.size(),
        view.cellRect(TableFocus::body(table.rows[2].id, table.columns[1].id))->size().toSize());

    // Only the range's extent reports itself selected.
    view.setSelection(
        TableSelection::range({TableFocus::body(table.rows[0].id, table.columns[0].id),
                               TableFocus::body(table.rows[1].id, table.columns[1].id)}));
    int selected = 0;
    for (int i = 0; i < interface->childCount(); ++i)
        selected += interface->child(i)->state().selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
    // The range ends in row 1, column 1, which is child 2 + 1 * 2 + 1 = 5.
    EXPECT_TRUE(interface->child(5)->state().selected);

    // A deleted row's elements go.
    view.deleteRow(table.rows[2].id);
    EXPECT_EQ(interface->childCount(), 2 + 4);
    // The view's own list must shrink along with the count that the interface reports.
    EXPECT_EQ(view.accessibleCells().size(), 6);
    FloatingTable hidden = view.record();
    hidden.style.showsHeader = false;
    view.setRecord(hidden);
    // The header cells are gone, so the first child is a body cell, which still takes its name
    // from the hidden column title.
    EXPECT_EQ(childNames(view).value(0), "A, row 1");
}

TEST_F(TableAccessibilityTest, AnOpenEditorComesBeforeTheCellsAndAHiddenTableHasNone)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    // Editing through accessibility does the whole way in one call: it selects the table, selects
    // the cell and opens its editor.
    ASSERT_TRUE(view.accessibilityEditCell(cell));
    EXPECT_TRUE(view.isSelected());
    EXPECT_EQ(view.selection(), TableSelection::cell(cell));
    ASSERT_NE(view.activeEditor(), nullptr);
    QAccessibleInterface *first = accessible(view)->child(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object(), view.activeEditor());
    // An unknown row is refused with false.
    EXPECT_FALSE(view.accessibilityEditCell(TableFocus::body(QUuid::createUuid(), cell.columnID)));

    view.hide();
    EXPECT_TRUE(view.accessibleChildren().isEmpty());
}

TEST_F(TableAccessibilityTest, OnlyTheEditorsInUseComeBeforeTheCells)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    QAccessibleInterface *interface = accessible(view);
    const QStringList cells{"A, header", "A, row 1"};

    view.beginCaptionEditing();
    // The caption field comes on top of the two cells and takes the first place, moving them to 1
    // and 2.
    ASSERT_EQ(interface->childCount(), 3);
    EXPECT_EQ(interface->child(0)->object(), view.captionEditor());
    EXPECT_EQ(interface->indexOfChild(interface->child(0)), 0);
    EXPECT_EQ(interface->indexOfChild(interface->child(2)), 2);
    view.endCaptionEditing(false);
    EXPECT_EQ(childNames(view), cells) << "the caption field stays made, hidden";

    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    ASSERT_EQ(interface->childCount(), 3);
    EXPECT_EQ(interface->child(0)->object(), view.activeEditor());
    // A QPointer turns null when its object is deleted. Still being set after the commit shows
    // that the editor exists, so the child list must go by use and not by existence.
    QPointer<FloatingTableCellEditor> ended = view.activeEditor();
    view.commitActiveEditor();
    ASSERT_TRUE(ended) << "it goes on a later turn";
    EXPECT_EQ(childNames(view), cells) << "an ended editor is no longer offered";
}

} // namespace
