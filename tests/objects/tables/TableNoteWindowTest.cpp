// Tables in a real note window: the proposed export name comes from the note, and Ctrl+Z
// first ends what a cell editor holds, then takes it back.
#include "../../windows/WindowsFixture.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "objects/tables/TableHosting.h"
#include "objects/tables/cells/CellEditorTextView.h"
#include "objects/tables/cells/FloatingTableCellEditor.h"
#include "objects/tables/view/FloatingTableView.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace {

// Opens notes with a one-column table in real windows. Each record's table gets fresh ids, so
// tables in different notes never share one, and tests use the ids in the record they seeded to
// find the view and its cells.
class TableNoteWindowTest : public WindowsFixture
{
protected:
    static FloatingTable oneColumnTable()
    {
        FloatingTable table;
        table.id = QUuid::createUuid();
        table.x = 30;
        table.y = 60;
        table.width = 240;
        table.columns = {FloatingTable::newColumn(QStringLiteral("Item"))};
        table.rows = {FloatingTable::emptyRow(1)};
        table.rows[0].cells[0].rawValue = QStringLiteral("pens");
        return table;
    }
    // Goes from the window through its text view and hosting to the view, and returns null if the
    // text view, the hosting or the table is not there. The note must carry at least one table;
    // the first is looked up.
    FloatingTableView *tableView(TestDesktop &windows, const NoteRecord &note)
    {
        NoteWindow *window = windows.window(note.id);
        auto *text = textViewOf(window);
        TableHosting *tables = text ? TableHosting::of(floatingObjectHost(*text)) : nullptr;
        return tables ? tables->view(note.floatingTables[0].id) : nullptr;
    }
};

TEST_F(TableNoteWindowTest, AnUntitledTableProposesTheNotesTitle)
{
    NoteRecord budget = note(QStringLiteral("Budget\nfor May"), {100, 200, 400, 480});
    budget.title = QStringLiteral("Budget");
    budget.floatingTables = {oneColumnTable()};
    NoteRecord untitled = note(QString(), {500, 200, 400, 480});
    untitled.floatingTables = {oneColumnTable()};
    // A second note without a title, so the numbered title expected below is worked out among
    // several notes.
    NoteRecord other = note(QString(), {500, 200, 400, 480}, false);
    seedNotes({budget, untitled, other});
    TestDesktop &windows = startDesktop();
    FloatingTableView *inBudget = tableView(windows, budget);
    FloatingTableView *inUntitled = tableView(windows, untitled);
    ASSERT_NE(inBudget, nullptr);
    ASSERT_NE(inUntitled, nullptr);
    EXPECT_EQ(inBudget->defaultCSVFileName(), "Budget.csv");
    // Read back from the store, so the expected name rests on the note as it is now and not on the
    // seeded copy. The title is computed with the same call over all notes, which keeps its
    // wording and number out of the test.
    const NoteRecord shown = stored(untitled.id);
    EXPECT_EQ(inUntitled->defaultCSVFileName(),
              shown.numberedDisplayTitle(store->notes()) + ".csv");
}

TEST_F(TableNoteWindowTest, CtrlZEndsTheCellsTypingAndTakesItBack)
{
    NoteRecord open = note(QStringLiteral("text"), {100, 200, 400, 480});
    open.floatingTables = {oneColumnTable()};
    seedNotes({open});
    TestDesktop &windows = startDesktop();
    QWidget *window = windows.windowWidget(open.id);
    // The window has to be active for Qt to match its shortcuts, which the undo and redo keys
    // below depend on.
    window->activateWindow();
    QApplication::setActiveWindow(window);
    FloatingTableView &view = *tableView(windows, open);
    const FloatingTable &table = open.floatingTables[0];
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    QWidget *typing = view.activeEditor()->textView();
    // Puts the cursor behind "pens", so the typed text is appended whatever the editor selected on
    // opening.
    QTest::keyClick(typing, Qt::Key_End);
    QTest::keyClicks(typing, QStringLiteral(" and ink"));
    EXPECT_TRUE(view.hasUncommittedEdits());

    // Sent to the window and not to the editor, so Qt routes it as it would a real key. This one
    // press must commit the typing, close the editor and undo the committed step, both in the view
    // and in the store.
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view.activeEditor(), nullptr) << "the typing ended";
    EXPECT_EQ(view.record().rows[0].cells[0].rawValue, "pens") << "and the key took it back";
    EXPECT_EQ(stored(open.id).floatingTables[0].rows[0].cells[0].rawValue, "pens");
    // Redo brings the typing back as the one step it became.
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // The eight typed characters return with a single redo, which shows that they were committed
    // as one step before being undone and not just thrown away.
    EXPECT_EQ(stored(open.id).floatingTables[0].rows[0].cells[0].rawValue, "pens and ink");
}

} // namespace
