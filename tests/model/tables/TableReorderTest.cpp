/*
 * Checks dragging columns and rows to a new place, in two stages. The drop functions turn a
 * pointer position into a gap index, from 0 before the first item to the item count after the
 * last. The reorder functions take an item's id and such a gap, counted while the item is still in
 * its old place, and return an edit, or nothing if the order would not change.
 */
#include "model/tables/TableEdit.h"
#include "model/tables/TableReorder.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

namespace {

QStringList columnTitles(const FloatingTable &table)
{
    QStringList titles;
    for (const TableColumn &column : table.columns)
        titles.append(column.title);
    return titles;
}

TEST(TableReorderTargets, DropBeforeTheFirstMiddlePastThePointer)
{
    // Headers 100 wide from x 14: middles at 64, 164, 264.
    const QList<double> middles{64, 164, 264};
    // The index equals the number of middles at or left of the pointer: 200 has passed 64 and 164,
    // which gives 2. A pointer exactly on a middle counts as past it.
    EXPECT_EQ(TableReorder::columnDropIndex(middles, 10), 0);
    EXPECT_EQ(TableReorder::columnDropIndex(middles, 64), 1);
    EXPECT_EQ(TableReorder::columnDropIndex(middles, 200), 2);
    EXPECT_EQ(TableReorder::columnDropIndex(middles, 300), 3);
    EXPECT_FALSE(TableReorder::columnDropIndex({}, 10));

    // Rows 30 high under a 27-point header: middles at 42, 72, 102.
    EXPECT_EQ(TableReorder::rowDropIndex(3, 30, 27, 41.9), 0);
    // The first middle is 27 + 30 / 2 = 42, so 42 already drops after the first row while 41.9
    // drops before it.
    EXPECT_EQ(TableReorder::rowDropIndex(3, 30, 27, 42), 1);
    EXPECT_EQ(TableReorder::rowDropIndex(3, 30, 27, 110), 3);
    EXPECT_FALSE(TableReorder::rowDropIndex(0, 30, 27, 10));
}

TEST(TableReorderColumns, MoveTheColumnWithItsCellsAndSettings)
{
    FloatingTable table = tableOf({"A", "B", "C"}, {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}});
    // Width and wrap are changed from their defaults so that comparing whole columns below also
    // proves the settings travel along.
    table.columns[0].widthFraction = 0.5;
    table.columns[0].wrap = true;
    const QUuid a = table.columns[0].id;

    const auto last = TableReorder::column(table, a, 3);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->actionName, u"Reorder Table Column");
    EXPECT_EQ(columnTitles(last->record), (QStringList{"B", "C", "A"}));
    EXPECT_EQ(rowTexts(last->record, 1), (QStringList{"b2", "c2", "a2"}));
    EXPECT_EQ(last->record.columns[2], table.columns[0]);

    const auto first = TableReorder::column(table, table.columns[2].id, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(columnTitles(first->record), (QStringList{"C", "A", "B"}));

    EXPECT_FALSE(TableReorder::column(table, a, 0)) << "its own place";
    EXPECT_FALSE(TableReorder::column(table, a, 1)) << "left of B's middle is still its place";
    EXPECT_FALSE(TableReorder::column(table, QUuid::createUuid(), 2));
}

TEST(TableReorderColumns, AShortRowKeepsEveryCellUnderItsOwnColumn)
{
    const FloatingTable table = tableOf({"A", "B", "C"}, {{"a1", "b1", "c1"}, {"a2", "b2"}});
    // The missing third cell has to be filled in before the move. Without that, "a2" would end up
    // second, under C, instead of third under A.
    const auto moved = TableReorder::column(table, table.columns[0].id, 3);
    ASSERT_TRUE(moved);
    EXPECT_EQ(rowTexts(moved->record, 0), (QStringList{"b1", "c1", "a1"}));
    EXPECT_EQ(rowTexts(moved->record, 1), (QStringList{"b2", "", "a2"}));
}

TEST(TableReorderRows, MoveTheRowWhole)
{
    FloatingTable table = tableOf({"A"}, {{"1"}, {"2"}, {"3"}});
    table.rows[2].cells[0] = richCell(QStringLiteral("3"));

    const auto up = TableReorder::row(table, table.rows[2].id, 0);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->actionName, u"Reorder Table Row");
    EXPECT_EQ(columnTexts(up->record, 0), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(up->record.rows[0], table.rows[2]);

    const auto down = TableReorder::row(table, table.rows[0].id, 3);
    ASSERT_TRUE(down);
    EXPECT_EQ(columnTexts(down->record, 0), (QStringList{"2", "3", "1"}));

    // Gap 2 lies directly below row 1, so dropping there leaves the row where it is.
    EXPECT_FALSE(TableReorder::row(table, table.rows[1].id, 2));
    EXPECT_FALSE(TableReorder::row(table, QUuid::createUuid(), 0));
}

} // namespace
