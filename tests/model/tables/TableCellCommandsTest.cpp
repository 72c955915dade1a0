/*
 * Checks the commands that clear cells, format them and change columns. They leave the given table
 * alone and return a TableEdit holding the changed copy in record and the name of the step in
 * actionName. Commands that may have nothing to do, or may be given an unknown id, return an
 * optional that is empty in that case. The range commands return an edit without such a check.
 * Several tests feed the record of one edit into the next command.
 */
#include "model/tables/TableCellBounds.h"
#include "model/tables/TableCellClearing.h"
#include "model/tables/TableCellFormatting.h"
#include "model/tables/TableColumnCommands.h"
#include "model/tables/TableEdit.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

TEST(TableCellClearing, ARangeLosesTextFormatsAndTheLinksOfItsText)
{
    // The second row has only one cell, so the range below also covers a place where no cell
    // exists.
    FloatingTable table = tableOf({"A", "B"}, {{"x", ""}, {"y"}, {"keep", "keep"}});
    table.rows[0].cells[0] = richCell(u"x"_s);
    table.rows[0].cells[1] = richCell(QString());

    // Both ends of the range are included, so it covers the first two rows and columns and leaves
    // the third row alone.
    const TableEdit cleared = TableCellClearing::cells(table, {0, 1, 0, 1});
    EXPECT_EQ(cleared.actionName, u"Clear Table Cells");
    EXPECT_EQ(cleared.record.rows[0].cells[0], TableCell{});
    // An empty cell keeps its links; only text takes them along.
    EXPECT_EQ(cleared.record.rows[0].cells[1].hyperlinks, table.rows[0].cells[1].hyperlinks);
    EXPECT_FALSE(cleared.record.rows[0].cells[1].format);
    // The dash stands for the cell missing from the second row: clearing must not create it.
    EXPECT_EQ(columnTexts(cleared.record, 1), (QStringList{"", "-", "keep"})) << "never made";
    EXPECT_EQ(rowTexts(cleared.record, 2), (QStringList{"keep", "keep"}));

    const FloatingTable empty = tableOf({"A"}, {{""}});
    EXPECT_EQ(TableCellClearing::cells(empty, {0, 0, 0, 0}).record, empty) << "still a step";
}

TEST(TableCellClearing, OneCellOnlyWhenItHoldsSomething)
{
    FloatingTable table = tableOf({"A", "B"}, {{"text", ""}, {"", ""}});
    // This cell has no text, but a format alone is enough for it to count as holding something.
    table.rows[0].cells[1].format = TableCellFormat::integer();
    const QUuid a = table.columns[0].id;
    const QUuid b = table.columns[1].id;

    const auto text = TableCellClearing::cell(table, table.rows[0].id, a);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->actionName, u"Clear Table Cell");
    EXPECT_EQ(text->record.rows[0].cells[0].rawValue, u"");
    const auto format = TableCellClearing::cell(table, table.rows[0].id, b);
    ASSERT_TRUE(format);
    EXPECT_FALSE(format->record.rows[0].cells[1].format);

    // An empty cell without a format gives no edit, unlike the range form, which returns one even
    // when nothing changes.
    EXPECT_FALSE(TableCellClearing::cell(table, table.rows[1].id, a)) << "nothing to clear";
    // An unknown row and an unknown column are each refused, with the other id valid.
    EXPECT_FALSE(TableCellClearing::cell(table, QUuid::createUuid(), a));
    EXPECT_FALSE(TableCellClearing::cell(table, table.rows[0].id, QUuid::createUuid()));
}

TEST(TableCellFormatting, PresetsInMenuOrder)
{
    const QList<TableCellFormatting::Preset> presets = TableCellFormatting::presets();
    // The presets are checked by position, so moving one fails here as surely as changing its
    // title or format.
    ASSERT_EQ(presets.size(), 7);
    EXPECT_EQ(presets[0].title, u"Integer");
    EXPECT_EQ(presets[0].format, TableCellFormat::integer());
    EXPECT_EQ(presets[2].title, u"Decimal (4 places)");
    EXPECT_EQ(presets[2].format, TableCellFormat::decimal(4));
    EXPECT_EQ(presets[5].title, u"Currency");
    EXPECT_EQ(presets[5].format, TableCellFormat::currency(2));
    EXPECT_EQ(presets[6].format, TableCellFormat::scientific(2));
}

TEST(TableCellFormatting, FormatsEveryHeldCellOfTheRange)
{
    FloatingTable table = tableOf({"A", "B", "C"}, {{"1", "2", "3"}, {"4"}});
    // The link is there to show that formatting changes the format only and leaves the rest of the
    // cell as it was.
    table.rows[0].cells[0].hyperlinks = QList<TextHyperlink>{{0, 1, u"https://a.example"_s}};

    const TableEdit percent = TableCellFormatting::apply(table, {0, 1, 0, 1},
                                                         TableCellFormat::percent(2));
    EXPECT_EQ(percent.actionName, u"Format Cell");
    EXPECT_EQ(percent.record.rows[0].cells[1].format, TableCellFormat::percent(2));
    EXPECT_EQ(percent.record.rows[1].cells[0].format, TableCellFormat::percent(2));
    // The range reaches a second column that this row does not have. The row is not padded to make
    // room for the format.
    EXPECT_EQ(percent.record.rows[1].cells.size(), 1);
    EXPECT_FALSE(percent.record.rows[0].cells[2].format);
    EXPECT_EQ(percent.record.rows[0].cells[0].hyperlinks, table.rows[0].cells[0].hyperlinks);

    // Passing no format removes the one that is set, and the step gets a different name. It runs
    // on the earlier record because the original table has no format to remove.
    const TableEdit cleared = TableCellFormatting::apply(percent.record, {0, 0, 0, 0}, std::nullopt);
    EXPECT_EQ(cleared.actionName, u"Clear Cell Format");
    EXPECT_FALSE(cleared.record.rows[0].cells[0].format);
}

TEST(TableColumnCommands, WrapAlignAndSpacing)
{
    const FloatingTable table = tableOf({"A", "B"}, {{"1", "2"}});
    const QUuid a = table.columns[0].id;

    const auto wrapped = TableColumnCommands::toggleWrap(table, a);
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->actionName, u"Wrap Text in Column");
    EXPECT_TRUE(wrapped->record.columns[0].wrap);
    // The toggle goes by the state of the column it is given, so it needs the wrapped record to
    // switch back. The name tells which way it went.
    const auto unwrapped = TableColumnCommands::toggleWrap(wrapped->record, a);
    ASSERT_TRUE(unwrapped);
    EXPECT_EQ(unwrapped->actionName, u"Disable Text Wrap");
    EXPECT_FALSE(TableColumnCommands::toggleWrap(table, QUuid::createUuid()));

    // Columns start out leading, so this would change nothing and no edit is made.
    EXPECT_FALSE(TableColumnCommands::align(table, a, ColumnAlignment::leading)) << "already so";
    const auto centred = TableColumnCommands::align(table, a, ColumnAlignment::center);
    ASSERT_TRUE(centred);
    EXPECT_EQ(centred->actionName, u"Align Table Column");
    EXPECT_EQ(centred->record.columns[0].alignment, ColumnAlignment::center);
    EXPECT_EQ(centred->record.columns[1].alignment, ColumnAlignment::leading);

    // The record holds one centred and one leading column. Once both are trailing, the same
    // command has nothing left to change and returns nothing.
    const auto right = TableColumnCommands::alignAll(centred->record, ColumnAlignment::trailing);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->actionName, u"Align Table Columns");
    EXPECT_FALSE(TableColumnCommands::alignAll(right->record, ColumnAlignment::trailing));

    // Spacing belongs to the whole table, so there is no id to miss and the edit is returned
    // directly instead of as an optional.
    const TableEdit compact = TableColumnCommands::toggleCompactSpacing(table);
    EXPECT_EQ(compact.actionName, u"Change Table Spacing");
    EXPECT_TRUE(compact.record.style.compact);
}

} // namespace
