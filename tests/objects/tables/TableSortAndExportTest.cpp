/*
 * Sorts, copies and exports tables, through their menus or by calling the view, and compares the
 * stored rows, the clipboard or the written file with exact text. All of them work from what a
 * cell shows, so a formula is sorted and written out by its result, while the sorted record keeps
 * the formula itself. Exporting has two stages: exportCSV opens a panel, and the file is written
 * once that panel is accepted. A closed panel goes away by deferred deletion, so those events must
 * be delivered before a test looks for it again.
 */
#include "TableViewFixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>

namespace {

class TableSortAndExportTest : public TableViewTest
{
protected:
    // Returns the values as typed, so a formula appears as its own text. A row too short for the
    // index gives an empty string, since value() falls back to a default cell.
    static QStringList column(const FloatingTable &table, qsizetype index)
    {
        QStringList values;
        for (const TableRow &row : table.rows)
            values.append(row.cells.value(index).rawValue);
        return values;
    }
    // Chooses "Ascending" or "Descending" of the column's entry in the toolbar's sort menu.
    void sortFromTheMenu(FloatingTableView &view, qsizetype columnIndex, const QString &direction)
    {
        // Made without a parent, so the menu is owned here and goes when the function returns. The
        // column's index serves as the index of its entry, which relies on the entries standing in
        // column order from the first place.
        std::unique_ptr<QMenu> menu(view.makeSortMenu(nullptr));
        item(*menu->actions()[columnIndex]->menu(), direction)->trigger();
    }
    // The save panel the export opened, once.
    QFileDialog *savePanel() const
    {
        // Gives null both for no panel and for more than one, so a second panel opened by mistake
        // fails the callers' checks.
        const QList<QFileDialog *> panels = area.findChildren<QFileDialog *>();
        return panels.size() == 1 ? panels.front() : nullptr;
    }

    QTemporaryDir folder;
};

TEST_F(TableSortAndExportTest, SortingPutsNumbersFirstThenTextsAndEmptyCellsLast)
{
    FloatingTable table = textTable({"Key", "Other"}, 5);
    const QStringList keys{"apple", "10", "", "Banana", "9"};
    for (qsizetype r = 0; r < keys.size(); ++r) {
        table.rows[r].cells[0].rawValue = keys[r];
        // The second column records each row's original index, so the order 4, 1, 0, 3, 2 shows
        // later which row went where.
        table.rows[r].cells[1].rawValue = QString::number(r);
    }
    table.rows[3].cells[0].hyperlinks = QList<TextHyperlink>{{0, 6, "https://banana.example"}};
    FloatingTableView &view = show(table);
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[0].id));
    sortFromTheMenu(view, 0, "Ascending");
    FloatingTable sorted = storedTable(table.id);
    // 9 comes before 10 because they are compared as numbers; as texts 10 would be first. Among
    // the texts apple precedes Banana, so capitals do not go ahead of small letters.
    EXPECT_EQ(column(sorted, 0), (QStringList{"9", "10", "apple", "Banana", ""}));
    EXPECT_EQ(column(sorted, 1), (QStringList{"4", "1", "0", "3", "2"})) << "rows move whole";
    // The link was on Banana, in row 3 before the sort and again in row 3 after it, so it has
    // stayed with its text.
    EXPECT_TRUE(sorted.rows[3].cells[0].hyperlinks);
    EXPECT_TRUE(view.selection().isNone());
    EXPECT_EQ(lastStepName(), "Sort Table");

    sortFromTheMenu(view, 0, "Descending");
    // Descending reverses the filled cells only; the empty one stays last in both directions.
    EXPECT_EQ(column(storedTable(table.id), 0), (QStringList{"Banana", "apple", "10", "9", ""}));

    // In order already: no step, and the selection goes all the same.
    const int steps = undo().stepCount();
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[1].id));
    sortFromTheMenu(view, 0, "Descending");
    // Any step still open is closed before counting, so that a change recorded by the second sort
    // could not hide from the comparison.
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps);
    EXPECT_TRUE(view.selection().isNone());
}

TEST_F(TableSortAndExportTest, AFormulaColumnSortsByWhatItShows)
{
    FloatingTable table = textTable({"Qty", "Total"}, 3);
    table.columns[0].type = ColumnType::number;
    table.columns[1].type = ColumnType::number;
    // The totals shown are 30, 10 and 20, but the typed text is the same in all three rows. A sort
    // by typed text would have nothing to go by and could not give 1, 2, 3.
    for (const auto &[row, quantity] : {std::pair(0, "3"), std::pair(1, "1"), std::pair(2, "2")}) {
        table.rows[row].cells[0].rawValue = QString::fromLatin1(quantity);
        table.rows[row].cells[1].rawValue = QStringLiteral("=Qty*10");
    }
    FloatingTableView &view = show(table);
    view.sortRows(table.columns[1].id, true);
    const FloatingTable sorted = storedTable(table.id);
    EXPECT_EQ(column(sorted, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(sorted, 1), (QStringList{"=Qty*10", "=Qty*10", "=Qty*10"}));
    // A column that is gone sorts nothing and keeps the selection.
    view.setSelectedFocus(TableFocus::body(table.rows[0].id, table.columns[0].id));
    view.sortRows(QUuid::createUuid(), true);
    EXPECT_FALSE(view.selection().isNone());
}

TEST_F(TableSortAndExportTest, CopiesTakeWhatTheTableShows)
{
    FloatingTable table = textTable({"Item", "Sum"}, 1);
    // The star and the bar mean something in Markdown only, so the plain copy must keep them as
    // they are and the Markdown copy must put a backslash before them.
    table.rows[0].cells[0].rawValue = QStringLiteral("*pens*|ink");
    table.rows[0].cells[1].rawValue = QStringLiteral("=1+2");
    // Trailing alignment appears in Markdown as the colon at the right end of the column's dashes.
    table.columns[1].alignment = ColumnAlignment::trailing;
    FloatingTableView &view = show(table);
    QMenu menu;
    view.addTableMenuItems(menu);
    QMenu *copying = item(menu, "Copy & Export")->menu();

    item(*copying, "Copy Table")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Item\tSum\n*pens*|ink\t3");
    item(*copying, "Copy as Markdown")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "| Item | Sum |\n| :--- | ---: |\n| \\*pens\\*\\|ink | 3 |");

    // What an open editor holds is stored first.
    view.openCellEditor(TableFocus::header(table.columns[0].id), true, nullptr,
                        *view.cellRect(TableFocus::header(table.columns[0].id)));
    view.activeEditor()->textView()->setPlainText(QStringLiteral("Thing"));
    std::unique_ptr<QMenu> more(view.makeMoreMenu(nullptr));
    item(*more, "Copy Table")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Thing\tSum\n*pens*|ink\t3");
    EXPECT_EQ(view.activeEditor(), nullptr);
}

TEST_F(TableSortAndExportTest, ExportingAsksWhereThenWritesTheTableAsItWas)
{
    FloatingTable table = textTable({"Name", "Note"}, 2);
    // The blanks around the title are there to show that the suggested file name is trimmed.
    table.title = QStringLiteral("  Supplies ");
    // Holds both a comma and quotes, so in the file the field is put in quotes and the inner
    // quotes are doubled.
    table.rows[0].cells[0].rawValue = QStringLiteral("x,\"y\"");
    table.rows[0].cells[1].rawValue = QStringLiteral("-5");
    table.rows[1].cells[0].rawValue = QStringLiteral("=1+2");
    FloatingTableView &view = show(table);
    view.exportCSV();
    QFileDialog *panel = savePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowModality(), Qt::WindowModal);
    EXPECT_EQ(panel->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(panel->defaultSuffix(), "csv");
    EXPECT_EQ(panel->selectedFiles().value(0).section(u'/', -1), "Supplies.csv");

    // Changed while the panel is open, the table is written as it was when asked.
    FloatingTable changed = view.record();
    changed.rows[1].cells[1].rawValue = QStringLiteral("later");
    view.commitRecord(changed, QStringLiteral("Edit Table Cell"));
    const QString path = folder.filePath(QStringLiteral("out"));
    panel->selectFile(path);
    // QFileDialog declares accept() protected while QDialog has it public. The call is virtual, so
    // the file dialog's own version still runs.
    static_cast<QDialog *>(panel)->accept();
    // The chosen name has no ending, so finding the file under this name shows that the default
    // suffix was added.
    QFile written(path + ".csv");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The last line is the formula's result 3 and an empty field: the text entered after the panel
    // opened is absent, and no line break follows.
    EXPECT_EQ(written.readAll(), QByteArray("Name,Note\n\"x,\"\"y\"\"\",-5\n3,"));
    // Objects released with deleteLater normally go once control returns to the event loop.
    // Delivering the events here makes the closed panel vanish at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(savePanel(), nullptr);
    EXPECT_TRUE(area.findChildren<QMessageBox *>().isEmpty());

    // Cancelled: nothing is written, nothing said.
    view.exportCSV();
    savePanel()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.findChildren<QMessageBox *>().isEmpty());

    // Without a title, outside a note window: "Untitled".
    changed = view.record();
    changed.title.reset();
    view.setRecord(changed);
    EXPECT_EQ(view.defaultCSVFileName(), "Untitled.csv");
}

TEST_F(TableSortAndExportTest, AFileThatCannotBeWrittenIsToldByName)
{
    FloatingTableView &view = show(textTable({"A"}, 1));
    // The folder in this path does not exist, so the file cannot be opened for writing.
    view.writeCSV(QStringLiteral("A"), folder.filePath(QStringLiteral("missing/f.csv")));
    const QList<QMessageBox *> alerts = area.findChildren<QMessageBox *>();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->text(), "Export Failed");
    // Only the last part of the path is named to the user, not the folder.
    EXPECT_EQ(alerts[0]->informativeText(), "Couldn't save “f.csv”");
    EXPECT_EQ(alerts[0]->windowModality(), Qt::WindowModal);
    // The failed attempt must not create the folder as a side effect.
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("missing"))));
    alerts[0]->accept();
}

} // namespace
