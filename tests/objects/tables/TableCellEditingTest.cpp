/*
 * Checks the focus and editing rules of a table view against what ends up in the stored record. A
 * fixture table is shown, the view is driven directly through its focus, commit and editor calls,
 * and the stored table, the undo history or the open editor is then read back. Cells and headers
 * are addressed by row and column ids, so positions are first turned into ids of the table that
 * was built.
 */
#include "TableViewFixture.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>

namespace {

using TableCellEditingTest = TableViewTest;

TEST_F(TableCellEditingTest, NeighboursStopAtTheEdgesAndTheHeaderCountsOnlyWhileShown)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    const auto body = [&](qsizetype r, qsizetype c) {
        return TableFocus::body(table.rows[r].id, table.columns[c].id);
    };
    const auto header = [&](qsizetype c) {
        return TableFocus::header(table.columns[c].id);
    };
    using D = TableMoveDirection;
    // One move: where it starts, which way it goes and where it must land, with no value meaning
    // that there is nowhere to go.
    struct Case
    {
        TableFocus from;
        D direction;
        std::optional<TableFocus> to;
    };
    // In reading order the header row comes before the body: next from the last header is body (0,
    // 0), and previous from body (0, 0) is header 1. Up and down keep the column, so up from body
    // (0, 1) also gives header 1.
    for (const Case &c : {
             Case{body(0, 0), D::next, body(0, 1)},
             Case{body(0, 1), D::next, body(1, 0)},
             Case{body(1, 1), D::next, std::nullopt},
             Case{header(1), D::next, body(0, 0)},
             Case{body(0, 0), D::previous, header(1)},
             Case{body(1, 0), D::previous, body(0, 1)},
             Case{header(0), D::previous, std::nullopt},
             Case{body(0, 1), D::up, header(1)},
             Case{header(1), D::up, std::nullopt},
             Case{body(1, 0), D::down, std::nullopt},
             Case{header(0), D::down, body(0, 0)},
         })
        EXPECT_EQ(view.nextFocus(c.from, c.direction), c.to);

    FloatingTable hidden = table;
    hidden.style.showsHeader = false;
    // The copy keeps its row and column ids, so the focuses built from the first table still name
    // cells of the changed one.
    view.setRecord(hidden);
    EXPECT_EQ(view.nextFocus(body(0, 0), D::previous), std::nullopt);
    EXPECT_EQ(view.nextFocus(body(0, 1), D::up), std::nullopt);
    // A row id that the table doesn't hold has no position, and so no neighbour.
    EXPECT_EQ(view.nextFocus(TableFocus::body(QUuid::createUuid(), table.columns[0].id), D::next),
              std::nullopt);
}

TEST_F(TableCellEditingTest, TitlesAndTextsAreCutTo1000CharactersAndUnchangedOnesMakeNoStep)
{
    const FloatingTable table = textTable({"A"}, 1);
    FloatingTableView &view = show(table);
    // 1500 characters are stored as 1000. Committing exactly 1000 of them afterwards equals the
    // stored title and makes no step.
    view.commitHeaderEdit(table.columns[0].id, QString(1500, u'x'));
    EXPECT_EQ(storedTable(table.id).columns[0].title.size(), 1000);
    EXPECT_EQ(lastStepName(), "Edit Table Header");
    const int steps = undo().stepCount();
    view.commitHeaderEdit(table.columns[0].id, QString(1000, u'x'));
    // The cell is still empty, so an empty text with no links changes nothing.
    view.commitCellEdit(table.rows[0].id, table.columns[0].id, QString(), std::nullopt);
    // An edit for an unknown row is dropped without a step.
    view.commitCellEdit(QUuid::createUuid(), table.columns[0].id, QStringLiteral("x"),
                        std::nullopt);
    // Closes the pending step before counting, so that a change still being gathered would show up
    // in the count.
    endHostingUndoStep();
    EXPECT_EQ(undo().stepCount(), steps);

    // A changed link alone is a change.
    const QList<TextHyperlink> link{{0, 4, QStringLiteral("https://example.com")}};
    view.commitCellEdit(table.rows[0].id, table.columns[0].id, QStringLiteral("site"), link);
    // Ends the first link's step, so that the second commit counts separately and the total rises
    // by two.
    endHostingUndoStep();
    view.commitCellEdit(table.rows[0].id, table.columns[0].id, QStringLiteral("site"),
                        QList<TextHyperlink>{{0, 2, QStringLiteral("https://example.com")}});
    EXPECT_EQ(lastStepName(), "Edit Table Cell");
    EXPECT_EQ(undo().stepCount(), steps + 2);
}

TEST_F(TableCellEditingTest, OnlyTheTextOfATextColumnThatIsNoFormulaKeepsLinks)
{
    FloatingTable table = textTable({"Text", "Amount"}, 1);
    table.columns[1].type = ColumnType::number;
    FloatingTableView &view = show(table);
    const QList<TextHyperlink> link{{0, 1, QStringLiteral("https://example.com")}};
    struct Case
    {
        qsizetype column;
        const char *text;
        bool keeps;
    };
    // A leading space doesn't hide a formula, so " =x" loses its link, while "=" with nothing
    // after it counts as plain text and keeps it. "5 units" loses its link because of its column's
    // type, whatever the text says.
    for (const Case &c : {Case{1, "5 units", false}, Case{0, "=A1+1", false}, Case{0, " =x", false},
                          Case{0, "=", true}, Case{0, "a link", true}}) {
        view.commitCellEdit(table.rows[0].id, table.columns[c.column].id, QString::fromUtf8(c.text),
                            link);
        EXPECT_EQ(storedTable(table.id).rows[0].cells[c.column].hyperlinks.has_value(), c.keeps)
            << c.text;
    }
    EXPECT_TRUE(view.cellAllowsHyperlinks(TableFocus::body(table.rows[0].id, table.columns[0].id)));
    EXPECT_FALSE(view.cellAllowsHyperlinks(TableFocus::header(table.columns[0].id)));
    EXPECT_FALSE(
        view.cellAllowsHyperlinks(TableFocus::body(table.rows[0].id, table.columns[1].id)));
}

TEST_F(TableCellEditingTest, TypingOpensTheEditorAfterTheTextAClickSelectsItAll)
{
    const FloatingTable table = textTable({"A"}, 1, true);
    FloatingTableView &view = show(table);
    const TableFocus cell = TableFocus::body(table.rows[0].id, table.columns[0].id);
    // Without a key event the whole text is selected, so the next typing replaces it.
    view.openCellEditor(cell, false, nullptr, *view.cellRect(cell));
    const QTextCursor selected = view.activeEditor()->textView()->textCursor();
    EXPECT_EQ(selected.selectedText(), "r0c0");

    // With a key event its character is appended instead: "r0c0" becomes "r0c0z" and the caret
    // stands at 4 + 1 = 5.
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    view.openCellEditor(cell, false, &key, *view.cellRect(cell));
    CellEditorTextView *typing = view.activeEditor()->textView();
    EXPECT_EQ(typing->plainText(), "r0c0z");
    EXPECT_FALSE(typing->textCursor().hasSelection());
    EXPECT_EQ(typing->textCursor().position(), 5);
}

TEST_F(TableCellEditingTest, CompactBodyCellsInsetTheEditorLessThanHeaders)
{
    FloatingTable table = textTable({"A"}, 1);
    table.style.compact = true;
    FloatingTableView &view = show(table);
    // Opens the editor on the given focus and returns its distance from the cell's top left
    // corner, rounded to whole pixels.
    const auto insetOf = [&](const TableFocus &focus) {
        view.openCellEditor(focus, focus.isHeader, nullptr, *view.cellRect(focus));
        const QRectF cell = *view.cellRect(focus);
        // The editor's geometry is in widget coordinates and the cell's rectangle in table
        // coordinates, so the frame's offset is taken away before the two are compared.
        const QRectF editor =
            QRectF(view.activeEditor()->geometry()).translated(-view.frameInWidget().topLeft());
        return QPointF(std::round(editor.left() - cell.left()),
                       std::round(editor.top() - cell.top()));
    };
    EXPECT_EQ(insetOf(TableFocus::body(table.rows[0].id, table.columns[0].id)), QPointF(8, 4));
    // The header keeps the wider inset although the table is compact: 11 and 7 against 8 and 4,
    // three pixels more each way.
    EXPECT_EQ(insetOf(TableFocus::header(table.columns[0].id)), QPointF(11, 7));
}

} // namespace
