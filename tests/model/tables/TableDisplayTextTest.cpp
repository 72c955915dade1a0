/*
 * Checks the text a cell shows once its formula is evaluated and its column type, cell format and
 * locale are applied. Helpers build one-row tables for single values, while larger tables exercise
 * references, cycles, nesting limits and total rows. The grid form must agree cell by cell with
 * displaying each cell alone. A pinned environment sets the locale before anything is displayed,
 * since separators and currency signs depend on it.
 */
#include "model/tables/TableCellFormat.h"
#include "model/tables/TableDisplayText.h"
#include "tables/TableFormulaFixture.h"

using namespace Qt::StringLiterals;

namespace {

// A one-row table with one column of each given type holding the raw texts.
FloatingTable typedTable(std::initializer_list<std::pair<ColumnType, const char *>> columns)
{
    FloatingTable table = tableOf({}, {{}});
    for (const auto &[type, raw] : columns) {
        // The size is read before the column is appended, so titles start at C0. Column and cell
        // are appended together, which keeps their indexes equal.
        TableColumn column{QUuid::createUuid(), u"C%1"_s.arg(table.columns.size())};
        column.type = type;
        table.columns.append(column);
        table.rows[0].cells.append({QString::fromUtf8(raw)});
    }
    return table;
}

// Without a format the column type alone decides how the value is shown.
QString shownAlone(ColumnType type, const char *raw,
                   std::optional<TableCellFormat> format = std::nullopt)
{
    FloatingTable table = typedTable({{type, raw}});
    table.rows[0].cells[0].format = format;
    return displayText(table, 0, 0);
}

class TableDisplayText : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
};

TEST_F(TableDisplayText, ShowsFormulasInATextColumn)
{
    // Quoted values compare as text, so '10' sorts before '9'. Outer spaces do not stop a formula
    // from being recognised, but an equals sign with nothing after it is shown as typed. 10 to the
    // power 400 exceeds the range of a double and shows as empty. Arguments are separated by
    // semicolons.
    const std::pair<const char *, const char *> cases[] = {
        {"=1/0", "#DIV/0!"},
        {"=IFERROR(1/0;'none')", "none"},
        {"=ROUND(-2.5)", "-3"},
        {"='10'<'9'", "TRUE"},
        {"=SUM(1;2)", "#NAME?"},
        {"=1/3", "0.3333333333333333"},
        {"=(1", "#ERROR!"},
        {"=B9", "#REF!"},
        {"=", "="},
        {"=   ", "=   "},
        {"  =1+1 ", "2"},
        {"=POWER(10;400)", ""},
    };
    for (const auto &[raw, expected] : cases)
        EXPECT_EQ(shownAlone(ColumnType::text, raw), QString::fromUtf8(expected)) << raw;
}

TEST_F(TableDisplayText, FormatsNumbersByColumnTypeAndCellFormat)
{
    using Kind = ColumnType;
    EXPECT_EQ(shownAlone(Kind::number, "1234.5"), u"1,234.5");
    EXPECT_EQ(shownAlone(Kind::text, "1234.5"), u"1234.5");
    // An explicit cell format applies even in a text column: 1234.5 times 100 gives 123,450%.
    EXPECT_EQ(shownAlone(Kind::text, "1234.5", TableCellFormat::percent(0)), u"123,450%");
    // Number and formula columns stop at four decimals here, where a text column shows the full
    // 0.3333333333333333.
    EXPECT_EQ(shownAlone(Kind::number, "=1/3"), u"0.3333");
    EXPECT_EQ(shownAlone(Kind::formula, "=2/3"), u"0.6667");
    EXPECT_EQ(shownAlone(Kind::currency, "=1/3"), u"$0.33");
    EXPECT_EQ(shownAlone(Kind::number, "twelve"), u"twelve");
    // Texts that name non-finite numbers show nothing, while an ordinary word such as "twelve" is
    // shown as typed.
    EXPECT_EQ(shownAlone(Kind::number, "nan"), u"");
    EXPECT_EQ(shownAlone(Kind::number, "inf"), u"");
    EXPECT_EQ(shownAlone(Kind::date, " 7 "), u" 7 ");
    // The integer format rounds halves away from zero, on both sides of it.
    EXPECT_EQ(shownAlone(Kind::text, "2.5", TableCellFormat::integer()), u"3");
    EXPECT_EQ(shownAlone(Kind::text, "-2.5", TableCellFormat::integer()), u"-3");
    EXPECT_EQ(shownAlone(Kind::text, "=POWER(10;15)", TableCellFormat::integer()),
              u"1000000000000000");
    // The requested 40 decimals are cut to 15.
    EXPECT_EQ(shownAlone(Kind::number, "2", TableCellFormat::decimal(40)), u"2.000000000000000");
    // A negative count of decimals acts as zero. The tie in 2.5 goes to the even 2 here, unlike in
    // the integer format, which gives 3.
    EXPECT_EQ(shownAlone(Kind::number, "2.5", TableCellFormat::decimal(-3)), u"2");
    EXPECT_EQ(shownAlone(Kind::number, "1234.5", TableCellFormat::scientific(2)), u"1.23E3");
    EXPECT_EQ(shownAlone(Kind::number, "1.005", TableCellFormat::currency(1)), u"$1.0");
    for (Kind kind :
         {Kind::text, Kind::number, Kind::currency, Kind::checkbox, Kind::date, Kind::formula}) {
        // Logical and text results ignore the column type, so each type has to show them alike.
        EXPECT_EQ(shownAlone(kind, "=1<2"), u"TRUE");
        EXPECT_EQ(shownAlone(kind, "='a'&1"), u"a1");
    }
}

TEST_F(TableDisplayText, GivesNothingOutsideTheTable)
{
    FloatingTable table = typedTable({{ColumnType::text, "a"}, {ColumnType::text, "b"}});
    // Column 1 still exists but the row no longer reaches it, which separates a short row from an
    // index outside the table.
    table.rows[0].cells.removeLast();
    EXPECT_EQ(displayText(table, -1, 0), u"");
    EXPECT_EQ(displayText(table, 1, 0), u"");
    EXPECT_EQ(displayText(table, 0, 1), u"");
    EXPECT_EQ(displayText(table, 0, 2), u"");
    EXPECT_EQ(displayText(table, 0, 0), u"a");
}

TEST_F(TableDisplayText, ShowsCyclesChainsAndAggregates)
{
    EXPECT_EQ(displayText(tableOf({"A"}, {{"=A1+1"}}), 0, 0), u"#CYCLE!");
    // Every formula points to the cell below it and the last row holds 7. A chain of 64 formulas
    // still resolves; one more link gives #VALUE!.
    for (const auto &[formulas, expected] : {std::pair{64, u"7"}, std::pair{65, u"#VALUE!"}}) {
        FloatingTable chain = tableOf({"A"}, {});
        // Loop row 0 is A1 and refers to A2, hence the offset of 2. The extra row holds the plain
        // 7 that ends the chain.
        for (int row = 0; row < formulas + 1; ++row)
            chain.rows.append(
                {QUuid::createUuid(), {{row < formulas ? u"=A%1"_s.arg(row + 2) : u"7"_s}}});
        EXPECT_EQ(displayText(chain, 0, 0), QString::fromUtf16(expected)) << formulas;
    }
    // The text x is skipped by the sum, 1 + 3 = 4, and by the average, 4 / 2 = 2, but COUNT
    // includes it and gives 3.
    const FloatingTable table =
        tableOf({"A", "B"}, {{"1", "=SUM(A1:A3)"}, {"x", "=AVG(A1:A3)"}, {"3", "=COUNT(A1:A3)"}});
    EXPECT_EQ(displayText(table, 0, 1), u"4");
    EXPECT_EQ(displayText(table, 1, 1), u"2");
    EXPECT_EQ(displayText(table, 2, 1), u"3");
}

TEST_F(TableDisplayText, ShowsTheWholeGridAsEachCellAlone)
{
    // The displays of a grid share what the cells hold, never a display's cache, cycle
    // guard or budget: own-cell cycles, references, failing cells and a block whose sums
    // nest until each display's budget is spent all show as they do alone.
    FloatingTable table =
        tableOf({"A", "B", "C", "D"}, {{"1", "=SUM(A1:B3)", "=A1*2", "=SUM(D1:D40)"},
                                       {"x", "=B1+C1", "=1/0", "=SUM(A)"},
                                       {" 3 ", "=COUNTIF(A;'x')", "=IFERROR(C2;'none')", ""}});
    // Brings the table to 40 rows. Loop row 3 is spreadsheet row 4, so each D formula sums a range
    // that starts at its own cell.
    for (int row = 3; row < 40; ++row)
        table.rows.append(
            {QUuid::createUuid(),
             {{u"%1"_s.arg(row)}, {}, {}, {u"=SUM(D%1:D40)+SUM(A1:D40)"_s.arg(row + 1)}}});
    // Row index 3 is spreadsheet row 4, so this cell refers directly to itself.
    table.rows[3].cells[2].rawValue = u"=C4"_s;
    // Leaves a row with only its first cell, so the grid must still supply an entry for each
    // remaining column.
    table.rows[5].cells.resize(1);
    const QList<QStringList> grid = displayTextGrid(table);
    ASSERT_EQ(grid.size(), table.rows.size());
    QSet<QString> shown;
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        ASSERT_EQ(grid[row].size(), table.columns.size());
        for (qsizetype column = 0; column < table.columns.size(); ++column) {
            EXPECT_EQ(grid[row][column], displayText(table, row, column)) << row << ", " << column;
            shown.insert(grid[row][column]);
        }
    }
    // Agreement alone could also come from a grid full of blanks, so this confirms that the
    // intended outcomes occurred. For example, 781 is the sum of column A: 1 + 3 plus the numbers
    // 3 to 39, which make 777.
    for (const char *text : {"5", "7", "781", "#CYCLE!", "#VALUE!", "#DIV/0!", "none"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
}

TEST_F(TableDisplayText, TotalsNumberAndCurrencyColumns)
{
    FloatingTable table = tableOf(
        {"Item", "Qty", "Price", "Note"},
        {{"Pens", "2", "1.5", "a"}, {"Ink", "=1+2", "=1/0", "b"}, {"Pads", "TRUE", "2", "c"}});
    table.columns[1].type = ColumnType::number;
    table.columns[2].type = ColumnType::currency;
    // Without the style flag the result is an empty list, not a list of empty texts.
    EXPECT_TRUE(totalRowTexts(table).isEmpty());

    table.style.showsTotalRow = true;
    // The failing formula is left out; the text TRUE is no number.
    EXPECT_EQ(totalRowTexts(table), QStringList({u"Total"_s, u"5"_s, u"$3.50"_s, u""_s}));

    // A formula that yields a logical value counts as 1, so the quantity becomes 2 + 3 + 1 = 6,
    // unlike the typed text TRUE. The price formula now yields a blank text, which is left out
    // just as the error was.
    table.rows[2].cells[1].rawValue = u"=TRUE"_s;
    table.rows[1].cells[2].rawValue = u"=' '"_s;
    EXPECT_EQ(totalRowTexts(table), QStringList({u"Total"_s, u"6"_s, u"$3.50"_s, u""_s}));

    FloatingTable numeric = tableOf({"A", "B"}, {{"x", "1"}, {"y", "2"}});
    numeric.style.showsTotalRow = true;
    // A number column in first place does not get the "Total" label. With only x and y in it, its
    // total is empty.
    numeric.columns[0].type = ColumnType::number;
    numeric.columns[1].type = ColumnType::number;
    EXPECT_EQ(totalRowTexts(numeric), QStringList({u""_s, u"3"_s}));
}

TEST(TableDisplayTextLocales, FollowTheLocale)
{
    struct Case
    {
        const char *locale;
        const char16_t *third;
        const char16_t *grouped;
        const char16_t *currencyThird;
        const char16_t *percent;
    };
    const Case cases[] = {
        {"en_US", u"0.3333333333333333", u"1,234.5", u"$0.33", u"12.5%"},
        {"de_DE", u"0,3333333333333333", u"1.234,5", u"0,33\u00A0€", u"12,5\u00A0%"},
        {"fr_FR", u"0,3333333333333333", u"1\u202F234,5", u"0,33\u00A0€", u"12,5\u00A0%"},
    };
    for (const Case &c : cases) {
        // Built anew in each pass, so the locale holds for that pass's calls only.
        PinnedTableEnvironment environment(c.locale);
        EXPECT_EQ(shownAlone(ColumnType::text, "=1/3"), QString::fromUtf16(c.third)) << c.locale;
        const QString typed = QString::fromUtf16(c.grouped);
        // The number is typed with the locale's own separators and must come back unchanged. The
        // temporary byte array lives until the end of the full expression, long enough for the
        // call.
        EXPECT_EQ(shownAlone(ColumnType::number, typed.toUtf8().constData()), typed) << c.locale;
        EXPECT_EQ(shownAlone(ColumnType::currency, "=1/3"), QString::fromUtf16(c.currencyThird))
            << c.locale;
        EXPECT_EQ(shownAlone(ColumnType::number, "=1/8", TableCellFormat::percent(1)),
                  QString::fromUtf16(c.percent))
            << c.locale;

        // Formulas keep the decimal point in every locale. 1234 + 0.5 gives the grouped number
        // used above, and the text x leaves the price total at one third.
        FloatingTable totals =
            tableOf({"Item", "Qty", "Price"}, {{"a", "=1234", "=1/3"}, {"b", "=0.5", "x"}});
        totals.columns[1].type = ColumnType::number;
        totals.columns[2].type = ColumnType::currency;
        totals.style.showsTotalRow = true;
        EXPECT_EQ(totalRowTexts(totals),
                  QStringList({u"Total"_s, typed, QString::fromUtf16(c.currencyThird)}))
            << c.locale;
    }
}

} // namespace
