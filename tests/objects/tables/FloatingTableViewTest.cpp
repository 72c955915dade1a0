/*
 * Exercises a table's view as the place where a changed record reaches the screen, the note and
 * the undo history. A test edits a copy of the record and hands it to commitRecord() with a step
 * name; the view then takes it over, stores it in the note and refits its height, toolbar and
 * display texts. Most checks therefore look at both view.record() and storedTable(), which must
 * agree. Teardown has to store an edit that is still open, and its old steps must not act
 * afterwards.
 */
#include "TableViewFixture.h"
#include "objects/tables/toolbar/FloatingTableToolbar.h"
#include "objects/tables/toolbar/ToolbarButton.h"

namespace {

using FloatingTableViewTest = TableViewTest;

TEST_F(FloatingTableViewTest, ACommitIsOneNamedStepThatUndoAndRedoSwap)
{
    const FloatingTable table = textTable({"Name"}, 2, true);
    FloatingTableView &view = show(table);
    FloatingTable edited = view.record();
    edited.rows[0].cells[0].rawValue = QStringLiteral("Ada");
    view.commitRecord(edited, QStringLiteral("Edit Table Cell"));
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "Ada");
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    // A commit stamps the record with a new time, which the check after the redo builds on.
    const Date committed = view.record().modifiedAt;
    EXPECT_NE(committed, table.modifiedAt);

    undo().undo();
    // The last argument of textTable() fills the cells with their row and column, so r0c0 is the
    // text from before the edit.
    EXPECT_EQ(cellText(view.record(), 0, 0), "r0c0");
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "r0c0");
    EXPECT_EQ(undo().redoActionName(), "Edit Table Cell");
    undo().redo();
    EXPECT_EQ(cellText(storedTable(table.id), 0, 0), "Ada");
    EXPECT_EQ(undo().undoActionName(), "Edit Table Cell");
    // The redo may stamp the record again, so the time is only required not to go back.
    EXPECT_GE(view.record().modifiedAt.secondsSinceReference(), committed.secondsSinceReference());
}

TEST_F(FloatingTableViewTest, WithoutANoteACommitStillReachesTheViewAndItsListener)
{
    const FloatingTable table = textTable({"Name"}, 1);
    // With no note behind it the view has nowhere to store the table or record a step; onChange is
    // the one way out for the edit.
    FloatingTableView view(table, nullptr);
    QList<FloatingTable> heard;
    view.onChange = [&heard](const FloatingTable &record) {
        heard.append(record);
    };
    FloatingTable edited = table;
    edited.caption = QStringLiteral("Guests");
    view.commitRecord(edited, QStringLiteral("Add Caption"));
    EXPECT_EQ(view.record().caption, "Guests");
    ASSERT_EQ(heard.size(), 1);
    EXPECT_EQ(heard[0].caption, "Guests");
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FloatingTableViewTest, TheHeightFollowsTheLayoutButNeverGoesBelow56)
{
    // One compact row under a hidden header needs far less than 56.
    FloatingTable table = textTable({"A"}, 1);
    table.style.showsHeader = false;
    table.style.compact = true;
    FloatingTableView &view = show(table);
    EXPECT_LT(view.currentLayout().totalSize.height(), 56);
    EXPECT_EQ(view.frame().height(), 56);

    FloatingTable tall = textTable({"A"}, 6);
    FloatingTableView &grown = show(tall);
    const double needed = grown.currentLayout().totalSize.height();
    EXPECT_EQ(grown.frame().height(), needed);
    // Within half a point the frame is left as it is.
    const Rect frame = grown.frame();
    // The frame is 0.4 higher than needed, inside the tolerance, so fitHeightToLayout() reports no
    // change.
    grown.setFrame({frame.minX(), frame.minY(), frame.width(), needed + 0.4});
    EXPECT_FALSE(grown.fitHeightToLayout());
    EXPECT_EQ(grown.frame().height(), needed + 0.4);
}

TEST_F(FloatingTableViewTest, ANewFootnoteLinkAddsTheBadgeBarToTheHeight)
{
    const FloatingTable table = textTable({"A"}, 3);
    FloatingTableView &view = show(table);
    const double before = view.frame().height();
    FloatingTable linked = view.record();
    // The id belongs to no footnote made here: the link in the record is enough to bring the badge
    // and its bar of 30 points.
    linked.footnoteID = QUuid::createUuid();
    view.commitRecord(linked, QStringLiteral("Insert Footnote"));
    EXPECT_EQ(view.footnoteID(), linked.footnoteID);
    EXPECT_EQ(view.frame().height(), before + 30);
    ASSERT_TRUE(view.footnoteBadgeRect());
}

TEST_F(FloatingTableViewTest, AFullTableDimsTheToolbarsAddButtons)
{
    // One row short of the limit of 200, so a single addRow() fills the table.
    FloatingTable table = textTable({"A"}, 199);
    FloatingTableView &view = show(table);
    view.setSelected(true);
    ASSERT_NE(view.toolbar(), nullptr);
    ToolbarButton *addRow = view.toolbar()->addRowButton();
    EXPECT_TRUE(addRow->isEnabled());
    view.addRow();
    EXPECT_FALSE(addRow->isEnabled());
    EXPECT_EQ(addRow->alpha(), ToolbarButton::disabledAlpha);
    // Qt sets this attribute while a widget has a cursor of its own, so a disabled button must
    // have given its cursor up.
    EXPECT_FALSE(addRow->testAttribute(Qt::WA_SetCursor));

    FloatingTable wide = view.record();
    // Columns are added to the copy first and committed together, so the toolbar sees one change
    // that reaches the limit.
    while (wide.columns.size() < FloatingTable::maximumColumns)
        wide.insertColumn(wide.columns.constLast().id, true);
    view.commitRecord(wide, QStringLiteral("Add Table Column"));
    EXPECT_FALSE(view.toolbar()->addColumnButton()->isEnabled());
    // Going from 200 rows back to 199 makes room again, and the button must recover its full
    // opacity as well as its enabled state.
    view.deleteRow(view.record().rows[0].id);
    EXPECT_TRUE(addRow->isEnabled());
    EXPECT_EQ(addRow->alpha(), 1.0);
}

TEST_F(FloatingTableViewTest, ATornDownViewStoresItsEditAndLeavesNoStepsBehind)
{
    const FloatingTable table = textTable({"Name"}, 2);
    FloatingTableView &view = show(table);
    view.alignAllColumns(ColumnAlignment::trailing);
    // Closes the alignment's step, so that it would not be merged with the cell edit that follows.
    endHostingUndoStep();
    const TableFocus cell = TableFocus::body(table.rows[1].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    // The text is only in the editor. Nothing commits it before teardown(), which has to do so
    // itself.
    view.activeEditor()->textView()->setPlainText(QStringLiteral("Grace"));
    view.teardown();
    EXPECT_EQ(cellText(storedTable(table.id), 1, 0), "Grace");
    EXPECT_EQ(view.toolbar(), nullptr);
    // Its steps name a view that is gone: the history drops them.
    undo().undo();
    // Two undos, one for the alignment and one for the cell. Neither may change the stored table.
    undo().undo();
    EXPECT_EQ(cellText(storedTable(table.id), 1, 0), "Grace");
    EXPECT_EQ(storedTable(table.id).columns[0].alignment, ColumnAlignment::trailing);
    EXPECT_FALSE(undo().canUndo());
}

TEST_F(FloatingTableViewTest, DisplayTextsComeFromOneGridWithATextPerColumn)
{
    FloatingTable table = textTable({"A", "B"}, 2, true);
    // The second row now has one cell for two columns. The missing cell must read as an empty
    // text, as must a row past the end.
    table.rows[1].cells.resize(1);
    FloatingTableView &view = show(table);
    EXPECT_EQ(view.cachedDisplayText(0, 1), "r0c1");
    EXPECT_EQ(view.cachedDisplayText(1, 1), "");
    EXPECT_EQ(view.cachedDisplayText(2, 0), "");
    // The grid follows the cells, not the rest of the record.
    FloatingTable moved = view.record();
    moved.x += 30;
    moved.rows[0].cells[0].rawValue = QStringLiteral("new");
    view.setRecord(moved);
    EXPECT_EQ(view.cachedDisplayText(0, 0), "new");
}

} // namespace
