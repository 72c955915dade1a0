/*
 * Builds one small table and checks how cells, titles and texts are found in it by row and column
 * id, where an empty row id stands for the header row. It then checks whether the content of an
 * open editor differs from what the table stores. The fixture's second row is shorter than the
 * header, so many checks turn on a cell that has a valid address but no stored value.
 */
#include "model/tables/TableCellLookup.h"
#include "tables/TableFormulaFixture.h"
#include "tables/TableTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

class TableCellLookups : public ::testing::Test
{
protected:
    PinnedTableEnvironment environment{"en_US"};
    FloatingTable table = [] {
        // The "Ink" row holds a single cell, so its Cost cell has valid ids but no storage.
        FloatingTable made = tableOf({"Item", "Cost"}, {{"Pens", "=2*3"}, {"Ink"}});
        made.columns[1].alignment = ColumnAlignment::trailing;
        made.columns[1].type = ColumnType::currency;
        made.rows[0].cells[0].hyperlinks = QList<TextHyperlink>{{0, 4, u"https://pens.example"_s}};
        return made;
    }();
    // Members initialise in declaration order, so these ids must stay below the table they are
    // read from.
    QUuid item = table.columns[0].id;
    QUuid cost = table.columns[1].id;
    QUuid pens = table.rows[0].id;
    QUuid ink = table.rows[1].id;
};

TEST_F(TableCellLookups, FindCellsTitlesAndTheirTexts)
{
    // Pointers are compared, so the lookup has to return the cell inside this table and not an
    // equal copy.
    EXPECT_EQ(TableCellLookup::storedCell(table, pens, cost), &table.rows[0].cells[1]);
    EXPECT_EQ(TableCellLookup::storedCell(table, ink, cost), nullptr) << "a short row";
    EXPECT_EQ(TableCellLookup::storedCell(table, std::nullopt, cost), nullptr) << "the header";
    EXPECT_EQ(TableCellLookup::storedCell(table, QUuid::createUuid(), cost), nullptr);

    EXPECT_EQ(TableCellLookup::columnAlignment(table, cost), ColumnAlignment::trailing);
    EXPECT_EQ(TableCellLookup::columnAlignment(table, QUuid::createUuid()),
              ColumnAlignment::leading);

    EXPECT_EQ(TableCellLookup::editableText(table, std::nullopt, cost), u"Cost");
    EXPECT_EQ(TableCellLookup::editableText(table, pens, cost), u"=2*3");
    EXPECT_EQ(TableCellLookup::editableText(table, ink, cost), u"");

    EXPECT_EQ(TableCellLookup::copiedText(table, std::nullopt, item), u"Item");
    // Copying gives the displayed result, 2*3 as $6.00 in a currency column, while editing the
    // same cell gives the raw formula.
    EXPECT_EQ(TableCellLookup::copiedText(table, pens, cost), u"$6.00");
    EXPECT_EQ(TableCellLookup::copiedText(table, ink, cost), u"");
    // An unknown row or column yields no value at all, unlike the short row above, which yields an
    // empty text.
    EXPECT_FALSE(TableCellLookup::copiedText(table, QUuid::createUuid(), item));
    EXPECT_FALSE(TableCellLookup::copiedText(table, std::nullopt, QUuid::createUuid()));
}

TEST_F(TableCellLookups, TellWhetherAnOpenEditorHoldsUnstoredEdits)
{
    // Outer white space is trimmed before comparing, and a caption that trims to nothing equals
    // having no caption.
    EXPECT_FALSE(TableCellLookup::captionEditIsPending(u"  Q3 \n"_s, u"Q3"_s));
    EXPECT_TRUE(TableCellLookup::captionEditIsPending(u"Q4"_s, u"Q3"_s));
    EXPECT_FALSE(TableCellLookup::captionEditIsPending(u" "_s, std::nullopt));

    EXPECT_FALSE(TableCellLookup::headerEditIsPending(table, cost, u"Cost"_s));
    EXPECT_TRUE(TableCellLookup::headerEditIsPending(table, cost, u"Price"_s));
    // An unknown column counts as pending even though the text matches a real title; a body cell
    // without storage, below, counts as not pending.
    EXPECT_TRUE(TableCellLookup::headerEditIsPending(table, QUuid::createUuid(), u"Cost"_s));

    const auto storedLinks = table.rows[0].cells[0].hyperlinks;
    EXPECT_FALSE(TableCellLookup::cellEditIsPending(table, pens, item, u"Pens"_s, storedLinks));
    EXPECT_TRUE(TableCellLookup::cellEditIsPending(table, pens, item, u"Pens"_s, std::nullopt))
        << "the link was removed";
    EXPECT_TRUE(TableCellLookup::cellEditIsPending(table, pens, item, u"Pencils"_s, storedLinks));
    EXPECT_FALSE(TableCellLookup::cellEditIsPending(table, pens, cost, u"=2*3"_s, std::nullopt));
    // Links that do not fit the editor's text are dropped before comparing.
    const QList<TextHyperlink> outside{{2, 9, u"https://x.example"_s}};
    EXPECT_FALSE(TableCellLookup::cellEditIsPending(table, pens, cost, u"=2*3"_s, outside));
    EXPECT_FALSE(TableCellLookup::cellEditIsPending(table, ink, cost, u"x"_s, std::nullopt))
        << "no stored cell";
    // Canonically equal texts are equal.
    FloatingTable accented = tableOf({"A"}, {{"caf\u00e9"}});
    // The stored text ends in one code point and the editor's in a letter plus a combining accent,
    // so a plain string comparison would report an edit.
    EXPECT_FALSE(TableCellLookup::cellEditIsPending(accented, accented.rows[0].id,
                                                    accented.columns[0].id, u"cafe\u0301"_s,
                                                    std::nullopt));
}

} // namespace
