/*
 * Checks which items the table menus offer, when they are enabled or checked, and what triggering
 * them does to the stored table and the undo step name. Most tests build one menu section at a
 * time through the fixture's helpers, while the last two make whole context menus and look at the
 * selection that results. Menus are snapshots of the table at the time they are made, so tests
 * build a new one after a change when titles or states matter.
 */
#include "TableViewFixture.h"

namespace {

class TableMenusTest : public TableViewTest
{
protected:
    // Null when the title is missing or has no submenu, which lets a test assert on the result.
    QMenu *submenu(const QMenu &menu, const QString &title)
    {
        QAction *found = item(menu, title);
        return found ? found->menu() : nullptr;
    }
    // The returned submenu belongs to the menu it was added to, so that outer menu is kept in
    // `menus` and outlives the call.
    QMenu *rowMenu(FloatingTableView &view, const QUuid &rowID)
    {
        menus.push_back(std::make_unique<QMenu>());
        view.addRowMenu(*menus.back(), rowID);
        return submenu(*menus.back(), QStringLiteral("Row"));
    }
    QMenu *columnMenu(FloatingTableView &view, const QUuid &columnID)
    {
        menus.push_back(std::make_unique<QMenu>());
        view.addColumnMenu(*menus.back(), columnID);
        return submenu(*menus.back(), QStringLiteral("Column"));
    }
    // The reference stays valid when `menus` grows, because the vector moves the pointers and not
    // the menus themselves.
    QMenu &tableMenu(FloatingTableView &view)
    {
        menus.push_back(std::make_unique<QMenu>());
        view.addTableMenuItems(*menus.back());
        return *menus.back();
    }

    std::vector<std::unique_ptr<QMenu>> menus;
};

TEST_F(TableMenusTest, RowItemsFollowTheTablesLimits)
{
    struct Case
    {
        int rows;
        bool adds;
        bool deletes;
    };
    // At 200 rows the table is full, so adding and duplicating are off; at 199 one more row still
    // fits. A single row cannot be deleted, though rows can be added to it.
    for (const Case &c : {Case{200, false, true}, Case{199, true, true}, Case{1, true, false}}) {
        const FloatingTable table = textTable({"A"}, c.rows);
        FloatingTableView &view = show(table);
        QMenu *rows = rowMenu(view, table.rows[0].id);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(titles(*rows), (QStringList{"Add Row Above", "Add Row Below", "Duplicate Row",
                                              "-", "Delete Row"}));
        for (const char *title : {"Add Row Above", "Add Row Below", "Duplicate Row"})
            EXPECT_EQ(item(*rows, title)->isEnabled(), c.adds) << c.rows << " " << title;
        EXPECT_EQ(item(*rows, "Delete Row")->isEnabled(), c.deletes) << c.rows;
    }
}

TEST_F(TableMenusTest, RowItemsInsertDuplicateAndDeleteAsNamedSteps)
{
    const FloatingTable table = textTable({"A"}, 2, true);
    FloatingTableView &view = show(table);
    item(*rowMenu(view, table.rows[0].id), "Add Row Above")->trigger();
    // The new row takes index 0 and pushes the original first row to index 1. Its id stays the
    // same, so the next menu can still address it.
    EXPECT_EQ(storedTable(table.id).rows[1].id, table.rows[0].id);
    EXPECT_EQ(lastStepName(), "Add Table Row");
    item(*rowMenu(view, table.rows[0].id), "Duplicate Row")->trigger();
    // The order is now new row, original, copy, last row, so the copied text is found at index 2.
    EXPECT_EQ(cellText(storedTable(table.id), 2, 0), "r0c0");
    EXPECT_EQ(lastStepName(), "Duplicate Table Row");
    item(*rowMenu(view, table.rows[1].id), "Delete Row")->trigger();
    // Two rows plus one added and one duplicated make four; deleting the last original leaves
    // three.
    EXPECT_EQ(storedTable(table.id).rows.size(), 3);
    EXPECT_EQ(lastStepName(), "Delete Table Row");
}

TEST_F(TableMenusTest, ColumnItemsFollowTheLimitsTheWrapAndTheAlignment)
{
    // Twelve columns fill the table, which is why all three items that would add one are disabled
    // below.
    FloatingTable table =
        textTable({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}, 1);
    table.columns[0].alignment = ColumnAlignment::trailing;
    FloatingTableView &view = show(table);
    QMenu *columns = columnMenu(view, table.columns[0].id);
    ASSERT_NE(columns, nullptr);
    EXPECT_EQ(titles(*columns),
              (QStringList{"Add Column Left", "Add Column Right", "Duplicate Column", "-",
                           "Wrap Text in Column", "Align", "-", "Delete Column"}));
    for (const char *title : {"Add Column Left", "Add Column Right", "Duplicate Column"})
        EXPECT_FALSE(item(*columns, title)->isEnabled()) << title;
    EXPECT_TRUE(item(*columns, "Wrap Text in Column")->isEnabled());
    QMenu *align = submenu(*columns, "Align");
    EXPECT_FALSE(item(*align, "Left")->isChecked());
    EXPECT_TRUE(item(*align, "Right")->isChecked());

    // Choosing the alignment it has records nothing; wrapping names the state it turns to.
    item(*align, "Right")->trigger();
    EXPECT_FALSE(undo().canUndo());
    item(*columns, "Wrap Text in Column")->trigger();
    EXPECT_EQ(lastStepName(), "Wrap Text in Column");
    // Built anew because the title depends on the wrap state when the menu is made; the earlier
    // menu still carries the old one.
    QMenu *wrapped = columnMenu(view, table.columns[0].id);
    item(*wrapped, "Disable Text Wrap")->trigger();
    EXPECT_EQ(lastStepName(), "Disable Text Wrap");
    EXPECT_FALSE(storedTable(table.id).columns[0].wrap);

    // The lower limit: the only column of a table cannot be deleted.
    const FloatingTable single = textTable({"A"}, 1);
    FloatingTableView &one = show(single);
    EXPECT_FALSE(item(*columnMenu(one, single.columns[0].id), "Delete Column")->isEnabled());
}

TEST_F(TableMenusTest, TheTableMenuShowsItsStateAndItsCaptionTitle)
{
    FloatingTable table = textTable({"A"}, 1);
    table.style.showsTotalRow = true;
    FloatingTableView &view = show(table);
    QMenu &menu = tableMenu(view);
    EXPECT_EQ(titles(menu),
              (QStringList{"Duplicate Table", "Copy & Export", "-", "Total Row", "Compact Spacing",
                           "Caption…", "Color", "-", "Insert Footnote…", "Set Reminder…", "-",
                           "Delete Table"}));
    EXPECT_TRUE(item(menu, "Total Row")->isChecked());
    EXPECT_FALSE(item(menu, "Compact Spacing")->isChecked());
    // Outside a note window there is no reminder to set.
    EXPECT_FALSE(item(menu, "Set Reminder…")->isEnabled());
    QMenu *copying = submenu(menu, "Copy & Export");
    EXPECT_EQ(titles(*copying), (QStringList{"Copy Table", "Copy as Markdown", "Export CSV…"}));

    // Both captions are set, but the first is an empty string and counts as no caption. The second
    // is a single space and already counts as one, so the title is not decided on trimmed text.
    for (const auto &[caption, title] :
         {std::pair<std::optional<QString>, QString>{QString(), "Caption…"},
          {QStringLiteral(" "), "Edit Caption…"}}) {
        FloatingTable captioned = view.record();
        captioned.caption = caption;
        view.setRecord(captioned);
        EXPECT_NE(item(tableMenu(view), title), nullptr) << title.toStdString();
    }
    // The table started with its total row shown, so one trigger turns it off in the stored
    // record.
    item(tableMenu(view), "Total Row")->trigger();
    EXPECT_FALSE(storedTable(table.id).style.showsTotalRow);
    EXPECT_EQ(lastStepName(), "Change Table Total Row");
}

TEST_F(TableMenusTest, LinkItemsOnlyForTextCellsAndOneSubmenuPerLinkWhenThereAreSeveral)
{
    FloatingTable table = textTable({"Text", "Amount"}, 5);
    table.columns[1].type = ColumnType::number;
    // No hyperlink is stored for this cell; the address in its plain text is enough to get the
    // link items.
    table.rows[0].cells[0].rawValue = QStringLiteral("see https://example.com");
    table.rows[1].cells[0].rawValue = QStringLiteral("go here or there");
    // Start and length pick "here" (3, 4) and "there" (11, 5) out of the text, and these words
    // become the submenu titles.
    table.rows[1].cells[0].hyperlinks = QList<TextHyperlink>{
        {3, 4, QStringLiteral("https://a.example")}, {11, 5, QStringLiteral("https://b.example")}};
    table.rows[2].cells[0].rawValue = QStringLiteral("=A1+1");
    table.rows[3].cells[0].rawValue = QStringLiteral("=");
    FloatingTableView &view = show(table);
    // Takes indexes into the local table and returns the titles of a throwaway menu; an empty list
    // means that no section was added, not even its closing separator.
    const auto linkItems = [&](qsizetype row, qsizetype column) {
        QMenu menu;
        view.addHyperlinkMenuItems(menu,
                                   TableFocus::body(table.rows[row].id, table.columns[column].id));
        return titles(menu);
    };
    EXPECT_EQ(linkItems(0, 0), (QStringList{"Open Link", "Copy Link", "Rename Hyperlink…",
                                            "Insert Hyperlink…", "-"}));
    EXPECT_EQ(linkItems(1, 0), (QStringList{"here", "there", "Insert Hyperlink…", "-"}));
    // A number column gets no link items, whatever its cells hold.
    EXPECT_TRUE(linkItems(0, 1).isEmpty());
    EXPECT_TRUE(linkItems(2, 0).isEmpty());
    // A lone equals sign is still text and takes a link, unlike the formula in row 2.
    EXPECT_EQ(linkItems(3, 0), (QStringList{"Insert Hyperlink…", "-"}));
    EXPECT_EQ(linkItems(4, 0), (QStringList{"Insert Hyperlink…", "-"}));
}

TEST_F(TableMenusTest, FormatNumberNeedsBodyCellsAndChecksTheActiveCellsFormat)
{
    FloatingTable table = textTable({"A"}, 2);
    // Only the second row has a format of its own, so the check mark reveals which cell of the
    // range is asked.
    table.rows[1].cells[0].format = TableCellFormat::percent(2);
    FloatingTableView &view = show(table);
    // Each format's title, with "*" after the checked one.
    const auto formatItems = [&] {
        QMenu menu;
        view.addNumberFormatMenu(menu);
        QStringList found;
        if (const QAction *formats = item(menu, "Format Number"))
            for (const QAction *action : formats->menu()->actions())
                found.append(action->text() + (action->isChecked() ? "*" : ""));
        return found;
    };
    // With nothing selected, and then with just a header selected, the menu is not added at all.
    EXPECT_TRUE(formatItems().isEmpty());
    view.setSelectedFocus(TableFocus::header(table.columns[0].id));
    EXPECT_TRUE(formatItems().isEmpty());
    // The range runs from row 0 to row 1 and its last cell is the active one, so the checked item
    // is that cell's percent format with 2 places.
    view.setSelection(
        TableSelection::range({TableFocus::body(table.rows[0].id, table.columns[0].id),
                               TableFocus::body(table.rows[1].id, table.columns[0].id)}));
    // The empty entry is the separator: this list takes the raw action text, where the titles
    // helper would give "-".
    EXPECT_EQ(formatItems(),
              (QStringList{"Default (use column)", "", "Integer", "Decimal (2 places)",
                           "Decimal (4 places)", "Percent (0 places)", "Percent (2 places)*",
                           "Currency", "Scientific"}));
}

TEST_F(TableMenusTest, TheRightClickMenuMakesItsTableTheOnlySelectedOne)
{
    FloatingTable first = textTable({"A"}, 1);
    FloatingTable second = textTable({"B"}, 1);
    // Moves the second table down so that the two do not start at the same place.
    second.y = first.y + 200;
    FloatingTableView &one = show(first);
    FloatingTableView &other = show(second);
    other.setSelected(true);
    // Making the menu is enough to change the selection; it is never shown. The caller owns the
    // result, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(
        one.makeContextMenu(one.currentLayout().cells[0].rect.center(), nullptr));
    EXPECT_TRUE(one.isSelected());
    EXPECT_FALSE(other.isSelected());
}

TEST_F(TableMenusTest, TheRightClickMenuSelectsWhatLiesUnderThePointer)
{
    const FloatingTable table = textTable({"A", "B"}, 2);
    FloatingTableView &view = show(table);
    const FloatingTableView::Layout &layout = view.currentLayout();
    std::unique_ptr<QMenu> onHeader(view.makeContextMenu(layout.headers[1].rect.center(), nullptr));
    EXPECT_TRUE(view.isSelected());
    EXPECT_EQ(view.selection(), TableSelection::cell(TableFocus::header(table.columns[1].id)));
    EXPECT_EQ(titles(*onHeader).mid(0, 2), (QStringList{"Column", "-"}));
    // With two columns, index 3 is row 1, column 1. The selection moves there from the header, and
    // the menu gains the items that need a body cell.
    std::unique_ptr<QMenu> onCell(view.makeContextMenu(layout.cells[3].rect.center(), nullptr));
    EXPECT_EQ(view.selection(),
              TableSelection::cell(TableFocus::body(table.rows[1].id, table.columns[1].id)));
    EXPECT_EQ(titles(*onCell).mid(0, 6),
              (QStringList{"Insert Hyperlink…", "-", "Row", "Column", "Format Number", "-"}));
    // This point hits neither a header nor a cell, so the row and column sections are left out and
    // the table's own items come first.
    std::unique_ptr<QMenu> outside(view.makeContextMenu(QPointF(5, 5), nullptr));
    EXPECT_EQ(titles(*outside).value(0), "Duplicate Table");

    // The accessibility menu of a header cell: the column, then the table.
    QMenu *shown = nullptr;
    // Hands the finished menu to the test in place of showing it. The test then has to delete it,
    // as it does after each use.
    view.popUpMenu = [&shown](QMenu *menu, const QPoint &) {
        shown = menu;
    };
    ASSERT_TRUE(view.accessibilityShowCellMenu(TableFocus::header(table.columns[0].id)));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(titles(*shown).mid(0, 3), (QStringList{"Column", "-", "Duplicate Table"}));
    delete shown;
    // A body cell's lists its items in the order the pointer's menu does.
    ASSERT_TRUE(
        view.accessibilityShowCellMenu(TableFocus::body(table.rows[1].id, table.columns[1].id)));
    EXPECT_EQ(titles(*shown).mid(0, 6), titles(*onCell).mid(0, 6));
    delete shown;
    // A random id matches no column, so the call reports failure.
    EXPECT_FALSE(view.accessibilityShowCellMenu(TableFocus::header(QUuid::createUuid())));
}

} // namespace
