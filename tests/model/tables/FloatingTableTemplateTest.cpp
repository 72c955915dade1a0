/*
 * Checks the tables that makeTable builds from a template, a position and a width. The tests cover
 * the grid of empty cells, the titles and types of the budget columns, the ids and the settled
 * geometry. Column titles are translated while the table is made and then stored in it as plain
 * text, so the translator only has to be installed during that call.
 */
#include "model/tables/FloatingTable.h"
#include "model/tables/FloatingTableTemplate.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Supplies translations from code, and only for two of the four budget titles, so that one test
// sees both translated and untranslated columns.
class GermanTitles : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Returning a null string tells Qt that this translator has no entry, so the lookup goes
        // on and ends at the source text.
        if (QLatin1StringView(context) != QLatin1StringView("FloatingTableTemplate"))
            return {};
        if (QLatin1StringView(source) == QLatin1StringView("Item"))
            return QStringLiteral("Posten");
        if (QLatin1StringView(source) == QLatin1StringView("Qty"))
            return QStringLiteral("Menge");
        return {};
    }
    // A QTranslator with no loaded file reports itself as empty. This one keeps its texts in code,
    // so it has to say otherwise.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(FloatingTableTemplateTest, TemplatesAndTheirGrids)
{
    EXPECT_EQ(Enums::allCases<FloatingTableTemplate>(),
              (QList{FloatingTableTemplate::blank2x2, FloatingTableTemplate::blank3x3,
                     FloatingTableTemplate::budget}));
    EXPECT_EQ(FloatingTableTemplates::title(FloatingTableTemplate::blank3x3),
              QStringLiteral("Blank 3 \u00D7 3"));

    // Expected grid for each template, columns before rows: the budget has four columns and three
    // rows, so swapping the two would show.
    const struct
    {
        FloatingTableTemplate tableTemplate;
        qsizetype columns, rows;
    } grids[] = {{FloatingTableTemplate::blank2x2, 2, 2},
                 {FloatingTableTemplate::blank3x3, 3, 3},
                 {FloatingTableTemplate::budget, 4, 3}};
    for (const auto &grid : grids) {
        const FloatingTable table =
            FloatingTableTemplates::makeTable(grid.tableTemplate, 10, 20, 300);
        ASSERT_EQ(table.columns.size(), grid.columns);
        ASSERT_EQ(table.rows.size(), grid.rows);
        for (const TableRow &row : table.rows)
            EXPECT_EQ(row.cells, QList<TableCell>(grid.columns));
        EXPECT_EQ(table.style, TableStyle());
        // Both stamps must hold the same instant, so a new table does not look as if it had been
        // edited since.
        EXPECT_EQ(table.createdAt, table.modifiedAt);
        EXPECT_EQ(table.x, 10);
        // The optional members start unset, the title included: the name of the template is not
        // put on the table.
        EXPECT_FALSE(table.title || table.caption || table.manualHeight || table.footnoteID);
    }

    const FloatingTable budget =
        FloatingTableTemplates::makeTable(FloatingTableTemplate::budget, 0, 0, 300);
    QStringList titles;
    QList<ColumnType> types;
    for (const TableColumn &column : budget.columns) {
        titles.append(column.title);
        types.append(column.type);
    }
    EXPECT_EQ(titles, (QStringList{"Item", "Cost", "Qty", "Total"}));
    EXPECT_EQ(types, (QList{ColumnType::text, ColumnType::currency, ColumnType::number,
                            ColumnType::currency}));
    // The text column starts at the leading edge, while the last currency column is trailing.
    EXPECT_EQ(budget.columns[0].alignment, ColumnAlignment::leading);
    EXPECT_EQ(budget.columns[3].alignment, ColumnAlignment::trailing);
}

TEST(FloatingTableTemplateTest, FreshIdsAndSettledGeometry)
{
    const auto make = [](double x, double y, double width) {
        return FloatingTableTemplates::makeTable(FloatingTableTemplate::blank2x2, x, y, width);
    };
    // Both calls get the same arguments, so differing ids can only come from being generated anew
    // for each table.
    const FloatingTable a = make(0, 0, 300);
    const FloatingTable b = make(0, 0, 300);
    EXPECT_NE(a.id, b.id);
    EXPECT_NE(a.columns[0].id, b.columns[0].id);
    EXPECT_NE(a.columns[0].id, a.columns[1].id);
    EXPECT_NE(a.rows[0].id, b.rows[0].id);

    // A position that is not finite falls back to 40 and 60, coordinate by coordinate.
    const FloatingTable unplaced = make(NAN, INFINITY, 300);
    EXPECT_EQ(unplaced.x, 40);
    EXPECT_EQ(unplaced.y, 60);
    // Positive widths are held between 220 and 880, so 100 becomes 220. Zero and negative widths
    // count as not given and become 300, not the minimum.
    EXPECT_EQ(make(0, 0, 100).width, 220);
    EXPECT_EQ(make(0, 0, 1000).width, 880);
    EXPECT_EQ(make(0, 0, 0).width, 300);
    EXPECT_EQ(make(0, 0, -4).width, 300);
}

TEST(FloatingTableTemplateTest, BudgetTitlesFollowTheLocaleWhenMade)
{
    GermanTitles german;
    // The translator is taken out again straight after the call, so other tests do not see its
    // titles and the expectations below read what the table itself stored.
    QCoreApplication::installTranslator(&german);
    const FloatingTable table =
        FloatingTableTemplates::makeTable(FloatingTableTemplate::budget, 0, 0, 300);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(table.columns[0].title, QStringLiteral("Posten"));
    // GermanTitles has no entry for this title, so the source text stands.
    EXPECT_EQ(table.columns[1].title, QStringLiteral("Cost"));
    EXPECT_EQ(table.columns[2].title, QStringLiteral("Menge"));
}
