/*
 * Checks sorting rows by one column, through the comparison of two keys and through the edit that
 * results. Keys are what cells show, so formulas count by their results, and the pinned locale
 * decides which texts read as numbers. Numbers come before texts when ascending, descending turns
 * that around, and blank keys stay at the end in both directions.
 */
#include "model/tables/TableEdit.h"
#include "model/tables/TableSort.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// The second column numbers the rows from 0 in their stored order, so after a sort it shows where
// each row came from, even among equal keys.
FloatingTable keyed(std::initializer_list<const char *> keys)
{
    FloatingTable table = tableOf({"Key", "Stored"}, {});
    int stored = 0;
    for (const char *key : keys) {
        TableRow row{QUuid::createUuid()};
        row.cells = {TableCell{QString::fromUtf8(key)}, TableCell{QString::number(stored++)}};
        table.rows.append(row);
    }
    return table;
}

// The stored positions of the rows after sorting by the key column.
QStringList sortedOrder(const FloatingTable &table, Qt::SortOrder order)
{
    const auto sorted = TableSort::rows(table, table.columns[0].id, order);
    // No edit means the order already stood, so the untouched table is the sorted one.
    return columnTexts(sorted ? sorted->record : table, 1);
}

class TableSorting : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
};

TEST_F(TableSorting, NumbersFirstThenTextsAndEmptyKeysLastBothWays)
{
    const FloatingTable table = keyed({"10", "9", "apple", "", "Banana"});
    const auto ascending = TableSort::rows(table, table.columns[0].id, Qt::AscendingOrder);
    ASSERT_TRUE(ascending);
    EXPECT_EQ(ascending->actionName, u"Sort Table");
    EXPECT_EQ(columnTexts(ascending->record, 0), (QStringList{"9", "10", "apple", "Banana", ""}));
    const auto descending = TableSort::rows(table, table.columns[0].id, Qt::DescendingOrder);
    ASSERT_TRUE(descending);
    // This is not the ascending list reversed, since the empty key stays last.
    EXPECT_EQ(columnTexts(descending->record, 0),
              (QStringList{"Banana", "apple", "10", "9", ""}));
}

TEST_F(TableSorting, EqualKeysKeepTheirStoredOrder)
{
    // "b" and "B" compare equal and keep the order 0, 1 in both directions. Reversing an ascending
    // result would wrongly give 1, 0 when descending.
    EXPECT_EQ(sortedOrder(keyed({"b", "B", "a"}), Qt::AscendingOrder), (QStringList{"2", "0", "1"}));
    EXPECT_EQ(sortedOrder(keyed({"b", "B", "a"}), Qt::DescendingOrder),
              (QStringList{"0", "1", "2"}));
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
        EXPECT_EQ(sortedOrder(keyed({"x", "1", "$1.00", "  ", ""}), order),
                  (order == Qt::AscendingOrder ? QStringList{"1", "2", "0", "3", "4"}
                                               : QStringList{"0", "1", "2", "3", "4"}));
}

TEST_F(TableSorting, ReadsNumbersAsTheTableDoesButOnlyFiniteOnes)
{
    // Parentheses mean a negative number, so -12 comes before -11.
    EXPECT_EQ(TableSort::compareKeys(u"(12)", u"-11"), -1);
    EXPECT_EQ(TableSort::compareKeys(u"1,234.5", u"999"), 1);
    EXPECT_EQ(TableSort::compareKeys(u"1", u"$1.00"), 0);
    // The percent sign does not divide: 50 is compared with 7, where 0.5 would have come first.
    EXPECT_EQ(TableSort::compareKeys(u"50 %", u"7"), 1);
    EXPECT_EQ(TableSort::compareKeys(u"9", u"apple"), -1);
    EXPECT_EQ(TableSort::compareKeys(u"apple", u"9"), 1);
    // Spellings of infinity and not-a-number are texts: after numbers, by the collation.
    EXPECT_EQ(TableSort::compareKeys(u"inf", u"1e308"), 1);
    EXPECT_EQ(TableSort::compareKeys(u"nan", u"5"), 1);
    EXPECT_EQ(TableSort::compareKeys(u"inf", u"nan"), -1);
    EXPECT_EQ(TableSort::compareKeys(u"1e999", u"5"), 1) << "beyond a double is no number";
    EXPECT_EQ(TableSort::compareKeys(u"apple", u"APPLE"), 0);
}

TEST(TableSortingInGermany, UsesTheLocalesSeparators)
{
    // The comma is the decimal separator here, so the keys read as 1234.5 and 2.5.
    PinnedTableEnvironment environment{"de_DE"};
    EXPECT_EQ(TableSort::compareKeys(u"1.234,5", u"999"), 1);
    EXPECT_EQ(TableSort::compareKeys(u"2,5", u"10"), -1);
}

TEST_F(TableSorting, SortsFormulasByTheirResultAndMovesRowsWhole)
{
    FloatingTable table = tableOf({"Value", "Note"}, {{"=2*5", "ten"}, {"=1+1", "two"}, {"3", "three"}});
    table.rows[0].cells[1] = richCell(u"ten"_s);
    const auto sorted = TableSort::rows(table, table.columns[0].id, Qt::AscendingOrder);
    ASSERT_TRUE(sorted);
    // The keys are 10, 2 and 3, but the cells keep their formulas and not the computed values.
    EXPECT_EQ(columnTexts(sorted->record, 0), (QStringList{"=1+1", "3", "=2*5"}));
    EXPECT_EQ(sorted->record.rows[2], table.rows[0]);

    // The keys can come from the view's cache of what cells show.
    const auto byCache = TableSort::rows(table, table.columns[1].id, Qt::DescendingOrder,
                                         [](qsizetype row, qsizetype) { return QString::number(row); });
    ASSERT_TRUE(byCache);
    EXPECT_EQ(columnTexts(byCache->record, 1), (QStringList{"three", "two", "ten"}));
}

TEST_F(TableSorting, CommitsNothingWhenTheOrderStands)
{
    const FloatingTable table = keyed({"1", "2", "3"});
    EXPECT_FALSE(TableSort::rows(table, table.columns[0].id, Qt::AscendingOrder));
    // A null id matches no column, and this table could not change order anyway with its single
    // row.
    EXPECT_FALSE(TableSort::rows(keyed({"1"}), {}, Qt::AscendingOrder)) << "no such column";
    const FloatingTable one = keyed({"x"});
    EXPECT_FALSE(TableSort::rows(one, one.columns[0].id, Qt::DescendingOrder));
    const FloatingTable none = keyed({});
    EXPECT_FALSE(TableSort::rows(none, none.columns[0].id, Qt::AscendingOrder));
}

} // namespace
