/*
 * Checks the rules that turn a stored table preview into a small table: how many columns it shows,
 * what the footer counts as left out, when the header appears, what a cell holds and which colours
 * apply. The tests build a StructuredCardPreview through one fixture helper, change single fields
 * where a case needs it, and pass it to the static TableMiniRules functions. The colour test wraps
 * the preview in MiniColorInputs and compares the result with a palette and surface computed from
 * the same paper colour.
 */
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"
#include "model/previews/minis/TableMiniRules.h"
#include "model/richtext/TextHyperlink.h"
#include "model/tables/TablePalette.h"

#include <gtest/gtest.h>

class TableMiniRulesTest : public ::testing::Test
{
protected:
    // The stored content can be smaller than the table it stands for: titles are capped at five,
    // while totalCount and tableTotalColumnCount keep the full sizes. Asking for 7 columns, 12
    // data rows, 5 shown rows and a total row stores five titles and six rows of five cells.
    static StructuredCardPreview table(int columns, int dataRows, int shownRows, bool totalRow)
    {
        StructuredCardPreview preview;
        preview.kind = StructuredCardPreview::Kind::table;
        for (int column = 0; column < std::min(columns, 5); ++column)
            preview.columnTitles.append(QStringLiteral("C%1").arg(column));
        // The total row is stored as one extra row after the data rows and is not counted in
        // totalCount.
        for (int row = 0; row < shownRows + (totalRow ? 1 : 0); ++row)
            preview.rows.append(QList<QString>(preview.columnTitles.size(), QStringLiteral("x")));
        preview.tableHasTotalRow = totalRow;
        preview.totalCount = dataRows;
        preview.tableTotalColumnCount = columns;
        return preview;
    }
};

TEST_F(TableMiniRulesTest, WideLongTableShowsThreeColumnsAndCountsWhatIsLeftOut)
{
    // The preview carries five of the seven columns; the footer counts against all seven.
    const StructuredCardPreview preview = table(7, 12, 5, true);
    EXPECT_EQ(TableMiniRules::columnCount(preview), 5);
    // Three of the seven columns are shown, so 7 - 3 = 4 are hidden, the two that were never
    // stored included.
    EXPECT_EQ(TableMiniRules::shownColumns(preview), 3);
    EXPECT_EQ(TableMiniRules::hiddenColumns(preview), 4);
    // Six rows are stored, but the last is the total row, so only five of the twelve data rows
    // count as present: 12 - 5 = 7.
    EXPECT_EQ(MiniTexts::previewHiddenCount(preview), 7);
    EXPECT_TRUE(TableMiniRules::isTotalRow(preview, 5));
    EXPECT_FALSE(TableMiniRules::isTotalRow(preview, 4));
    EXPECT_EQ(TableMiniRules::footerText(preview), QStringLiteral("+7 rows \u00B7 +4 cols"));
}

TEST_F(TableMiniRulesTest, FooterShowsOnlyTheCountsThatExist)
{
    struct Case
    {
        int columns, dataRows, shownRows;
        std::optional<QString> footer;
    };
    // Three columns fit, so {3, 4, 3} reports only the row 4 - 3 = 1 and {4, 2, 2} only the column
    // 4 - 3 = 1. With nothing hidden the footer is nullopt, not an empty string.
    const Case cases[] = {
        {3, 3, 3, std::nullopt},
        {3, 4, 3, QStringLiteral("+1 rows")},
        {4, 2, 2, QStringLiteral("+1 cols")},
        {1, 0, 0, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TableMiniRules::footerText(table(c.columns, c.dataRows, c.shownRows, false)),
                  c.footer)
            << c.columns << " " << c.dataRows;
}

TEST_F(TableMiniRulesTest, ColumnCountTakesTheLongestRowAndNeverFallsBelowOne)
{
    StructuredCardPreview preview = table(0, 0, 0, false);
    // No titles and no rows are stored, yet one column is reported. A total of 1 equals that
    // single shown column, so no footer appears.
    preview.tableTotalColumnCount = 1;
    EXPECT_EQ(TableMiniRules::columnCount(preview), 1);
    EXPECT_EQ(TableMiniRules::shownColumns(preview), 1);
    EXPECT_FALSE(TableMiniRules::showsHeader(preview));
    EXPECT_FALSE(TableMiniRules::footerText(preview));

    preview.columnTitles = {QStringLiteral("A")};
    // Rows may be uneven: one title, a row of two cells and an empty row give two columns.
    preview.rows = {{QStringLiteral("1"), QStringLiteral("2")}, {}};
    preview.totalCount = 2;
    EXPECT_EQ(TableMiniRules::columnCount(preview), 2);
}

TEST_F(TableMiniRulesTest, HeaderShowsWhenAnyTitleIsNotBlank)
{
    StructuredCardPreview preview = table(5, 1, 1, false);
    preview.columnTitles = {QStringLiteral(" "), QStringLiteral("\n"), QString(),
                            QStringLiteral("\t")};
    EXPECT_FALSE(TableMiniRules::showsHeader(preview));
    // A title past the shown columns still turns the header on.
    preview.columnTitles.append(QStringLiteral(" Notes "));
    EXPECT_TRUE(TableMiniRules::showsHeader(preview));
}

TEST_F(TableMiniRulesTest, EmptyAndMissingCellsShowASpace)
{
    // A null cell, an index past the end and an empty list all read as one space.
    const QList<QString> cells{QStringLiteral("a"), QString()};
    EXPECT_EQ(TableMiniRules::cellText(cells, 0), QStringLiteral("a"));
    EXPECT_EQ(TableMiniRules::cellText(cells, 1), QStringLiteral(" "));
    EXPECT_EQ(TableMiniRules::cellText(cells, 2), QStringLiteral(" "));
    EXPECT_EQ(TableMiniRules::cellText({}, 0), QStringLiteral(" "));
}

TEST_F(TableMiniRulesTest, CellLinksExistOnlyWhereTheyAreStored)
{
    StructuredCardPreview preview = table(2, 2, 2, false);
    const TextHyperlink link{0, 1, QStringLiteral("https://example.com")};
    // Links are indexed by row, then column: row 0 has an empty list for its first cell and one
    // link for its second.
    preview.tableCellLinks = {{{}, {link}}};
    EXPECT_EQ(TableMiniRules::cellLinks(preview, 0, 1), QList<TextHyperlink>{link});
    // A stored empty list comes back as an empty list, while a row or column outside the stored
    // ones, a negative row included, gives no value.
    EXPECT_EQ(TableMiniRules::cellLinks(preview, 0, 0), QList<TextHyperlink>{});
    EXPECT_FALSE(TableMiniRules::cellLinks(preview, 0, 2));
    EXPECT_FALSE(TableMiniRules::cellLinks(preview, 1, 0));
    EXPECT_FALSE(TableMiniRules::cellLinks(preview, -1, 0));
}

TEST_F(TableMiniRulesTest, ColoursFollowThePaperWhenThereIsOne)
{
    MiniColorInputs inputs;
    inputs.preview = table(2, 1, 1, false);
    inputs.textColor = Rgb{0.1, 0.2, 0.3, 1};
    const Rgb accent = inputs.textColor;

    // Without a paper colour there is no palette, and apart from the link colour each colour is
    // the text colour at a fixed opacity.
    const TableMiniColors plain = TableMiniRules::colors(inputs);
    EXPECT_FALSE(TableMiniRules::palette(inputs));
    EXPECT_EQ(plain.gridBackground, accent.withAlpha(0.05));
    EXPECT_EQ(plain.gridLine, accent.withAlpha(0.22));
    EXPECT_EQ(plain.border, accent.withAlpha(0.22));
    EXPECT_EQ(plain.shadowOpacity, 0);
    EXPECT_EQ(plain.link, TextHyperlink::linkColor(PreviewColors::fallbackText));
    EXPECT_EQ(plain.headerBackground, accent.withAlpha(0.07));
    EXPECT_EQ(plain.headerText, accent.withAlpha(0.9));
    EXPECT_EQ(plain.bodyText, accent.withAlpha(0.82));
    EXPECT_EQ(plain.footer, accent.withAlpha(0.5));

    inputs.noteBottomHex = QStringLiteral("#F2E688");
    const TableMiniColors papered = TableMiniRules::colors(inputs);
    const TablePalette palette =
        TablePalette::make(accent, Rgb::fromBytes(0xF2, 0xE6, 0x88), std::nullopt);
    // Dereferencing relies on a surface existing once noteBottomHex holds a readable colour.
    const EmbeddedObjectSurface surface = *MiniColors::objectSurface(inputs);
    EXPECT_EQ(TableMiniRules::palette(inputs), palette);
    EXPECT_EQ(papered.gridBackground, surface.background);
    EXPECT_EQ(papered.gridLine, palette.gridLine);
    EXPECT_EQ(papered.border, palette.surfaceStroke);
    EXPECT_EQ(papered.shadowOpacity, 0.06);
    EXPECT_EQ(papered.link, TextHyperlink::linkColor(surface.background));
    // The header tint stays the same with or without paper.
    EXPECT_EQ(papered.headerBackground, plain.headerBackground);
}
