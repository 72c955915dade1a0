/*
 * Checks the card previews of tables and checklists. Helpers build small records, the preview
 * builder turns them into shortened display data, and the tests compare what is shown with totals
 * that still describe the whole object. For tables, display rows and cell links are parallel
 * lists, apart from a total row that has no links. For checklists, indentation decides which rows
 * are subtasks, and their parent carries the tally even when they are collapsed.
 */
#include "NoteRecordTestSupport.h"
#include "model/objects/FloatingChecklist.h"
#include "model/previews/kinds/ObjectPreviews.h"
#include "model/tables/FloatingTable.h"

using namespace NoteTesting;
using namespace ObjectPreviews;

namespace {

constexpr double columnInset = 21;
const QString address = QStringLiteral("https://example.com");

// Columns "C0"… of the given types; cell (r, c) holds "r.c", the first cell of each row a link.
FloatingTable tableOf(const QList<ColumnType> &types, int rowCount)
{
    FloatingTable table;
    table.id = uuid(1);
    for (qsizetype c = 0; c < types.size(); ++c) {
        TableColumn column;
        column.title = u'C' + QString::number(c);
        column.type = types.at(c);
        table.columns.append(column);
    }
    for (int r = 0; r < rowCount; ++r) {
        TableRow row;
        for (qsizetype c = 0; c < types.size(); ++c) {
            TableCell cell;
            cell.rawValue = QString::number(r) + u'.' + QString::number(c);
            // The link covers the first character of the typed text.
            if (c == 0)
                cell.hyperlinks = QList<TextHyperlink>{{0, 1, address}};
            row.cells.append(cell);
        }
        table.rows.append(row);
    }
    return table;
}

// An indent of 1 makes the row a subtask of the nearest row above it with a smaller indent.
InlineChecklistItem checklistItem(const QString &text, bool checked, int indent = 0)
{
    InlineChecklistItem row = InlineChecklistItem::make(text);
    row.isChecked = checked;
    row.indent = indent;
    return row;
}

StructuredCardPreview checklistPreview(const QList<InlineChecklistItem> &items)
{
    FloatingChecklist checklist;
    checklist.items = items;
    // The inputs hold no body rectangles and no reminders, with a 400 point column.
    return previewOfChecklist(checklist, {{}, {}, 400, columnInset});
}

} // namespace

TEST(TableChecklistPreviewsTest, ALargeTableShowsFourColumnsAndFiveRows)
{
    FloatingTable table = tableOf(QList<ColumnType>(6, ColumnType::text), 10);
    table.caption = QStringLiteral("  Costs \n");
    // The table's own id is in the reminder set, which is what turns on the reminder mark checked
    // below.
    StructuredCardPreview preview = previewOfTable(table, {{}, {table.id}, 400, columnInset});
    EXPECT_EQ(preview.kind, Kind::table);
    EXPECT_EQ(preview.columnTitles, (QList<QString>{"C0", "C1", "C2", "C3"}));
    ASSERT_EQ(preview.rows.size(), 5);
    // Row 4, column 3 is the last cell kept: the cut takes the first five rows and the first four
    // columns.
    EXPECT_EQ(preview.rows.at(4), (QList<QString>{"4.0", "4.1", "4.2", "4.3"}));
    // Totals count the full table, so a reader can work out that 5 rows and 2 columns are not
    // shown.
    EXPECT_EQ(preview.totalCount, 10);
    EXPECT_EQ(preview.tableTotalColumnCount, 6);
    EXPECT_FALSE(preview.tableHasTotalRow);
    ASSERT_EQ(preview.tableCellLinks.size(), 5);
    for (const auto &rowLinks : preview.tableCellLinks)
        EXPECT_EQ(rowLinks.size(), 4);
    // Spaces and line breaks around the caption are trimmed.
    EXPECT_EQ(preview.caption, QStringLiteral("Costs"));
    EXPECT_TRUE(preview.hasObjectReminder);

    // A total row joins the display rows but has no links of its own.
    table.columns[1].type = ColumnType::number;
    // A numeric column gives the total row something to add up.
    table.style.showsTotalRow = true;
    preview = previewOfTable(table, {{}, {}, 400, columnInset});
    // The total row comes on top of the five data rows, 5 + 1 = 6, so code that walks rows and
    // links together must stop at the links' size.
    ASSERT_EQ(preview.rows.size(), 6);
    EXPECT_TRUE(preview.tableHasTotalRow);
    // The total row is cut to the same four columns as the data rows.
    EXPECT_EQ(preview.rows.last().size(), 4);
    EXPECT_EQ(preview.rows.last().first(), QStringLiteral("Total"));
    EXPECT_EQ(preview.tableCellLinks.size(), 5);

    const FloatingTable empty = tableOf({ColumnType::text}, 0);
    preview = previewOfTable(empty, {{}, {}, 400, columnInset});
    EXPECT_TRUE(preview.rows.isEmpty());
    EXPECT_TRUE(preview.tableCellLinks.isEmpty());
    EXPECT_EQ(preview.totalCount, 0);
}

TEST(TableChecklistPreviewsTest, CellLinksOnlyWhereTheCellShowsWhatWasTyped)
{
    FloatingTable table = tableOf({ColumnType::text, ColumnType::number, ColumnType::text}, 2);
    // A link on a number cell must be dropped, because the column's type decides how the value is
    // displayed.
    table.rows[0].cells[1].hyperlinks = QList<TextHyperlink>{{0, 1, address}};
    table.rows[1].cells[0].rawValue = QStringLiteral("=1+2");
    // The link's range refers to the typed "=1+2", not to the result, so it must not be applied to
    // the "3" that is shown.
    table.rows[1].cells[0].hyperlinks = QList<TextHyperlink>{{0, 1, address}};
    // Row 1 now has two cells for three columns, to test a row shorter than the table.
    table.rows[1].cells.removeLast();
    const StructuredCardPreview preview = previewOfTable(table, {{}, {}, 400, columnInset});
    ASSERT_EQ(preview.tableCellLinks.size(), 2);
    // The text cell keeps its link; the number column has none.
    EXPECT_EQ(preview.tableCellLinks.at(0).at(0), (QList<TextHyperlink>{{0, 1, address}}));
    EXPECT_TRUE(preview.tableCellLinks.at(0).at(1).isEmpty());
    EXPECT_TRUE(preview.tableCellLinks.at(0).at(2).isEmpty());
    // A formula shows its result; a missing cell has nothing.
    EXPECT_EQ(preview.rows.at(1).at(0), QStringLiteral("3"));
    EXPECT_TRUE(preview.tableCellLinks.at(1).at(0).isEmpty());
    // The links are padded to the column count, so indexing by column works for short rows too.
    EXPECT_EQ(preview.tableCellLinks.at(1).size(), 3);
}

TEST(TableChecklistPreviewsTest, ChecklistRowsCountsAndCompletion)
{
    QList<InlineChecklistItem> eight;
    for (int i = 0; i < 8; ++i)
        eight.append(checklistItem(QString::number(i), true));
    StructuredCardPreview preview = checklistPreview(eight);
    // Five rows are shown, but the total and the completion check look at all eight.
    EXPECT_EQ(preview.items.size(), 5);
    EXPECT_EQ(preview.totalCount, 8);
    EXPECT_TRUE(preview.checklistIsComplete);
    EXPECT_EQ(preview.objectColorTheme, FloatingObjectColorTheme::followNote);

    // The collapsed parent's subtasks are neither shown nor counted, but their tally is.
    QList<InlineChecklistItem> grouped{
        checklistItem("Trip", false), checklistItem("Tickets", true, 1),
        checklistItem("Bags", false, 1), checklistItem("Call", true)};
    // Collapsing hides Tickets and Bags, the two rows indented under Trip, and leaves Trip and
    // Call.
    grouped[0].subtasksCollapsed = true;
    preview = checklistPreview(grouped);
    ASSERT_EQ(preview.items.size(), 2);
    EXPECT_EQ(preview.totalCount, 2);
    // One of the two hidden subtasks is checked, so Trip reads 1 of 2.
    EXPECT_EQ(preview.items.at(0).completedSubtaskCount, 1);
    EXPECT_EQ(preview.items.at(0).subtaskCount, 2);
    EXPECT_TRUE(preview.items.at(0).subtasksCollapsed);
    EXPECT_EQ(preview.items.at(1).subtaskCount, 0);
    // The hidden open subtask keeps the list from being complete.
    EXPECT_FALSE(preview.checklistIsComplete);

    preview = checklistPreview({});
    EXPECT_TRUE(preview.items.isEmpty());
    EXPECT_EQ(preview.totalCount, 0);
    // An empty list is not complete, although no row in it is open.
    EXPECT_FALSE(preview.checklistIsComplete);
}

TEST(TableChecklistPreviewsTest, RowsSharingAnIdKeepTheirOwnPlaces)
{
    QList<InlineChecklistItem> items{checklistItem("A", false), checklistItem("A1", true, 1),
                                     checklistItem("B", false), checklistItem("B1", false, 1)};
    // A and B now share an id, so a tally looked up by id would give both parents the same
    // numbers. Each parent must be matched by its position in the list.
    items[2].id = items[0].id;
    const StructuredCardPreview preview = checklistPreview(items);
    ASSERT_EQ(preview.items.size(), 4);
    // A1 is checked and B1 is not, so A reads 1 of 1 and B reads 0 of 1.
    EXPECT_EQ(preview.items.at(0).completedSubtaskCount, 1);
    EXPECT_EQ(preview.items.at(2).text, QStringLiteral("B"));
    EXPECT_EQ(preview.items.at(2).completedSubtaskCount, 0);
    EXPECT_EQ(preview.items.at(2).subtaskCount, 1);
    EXPECT_EQ(preview.items.at(3).indent, 1);
}

TEST(TableChecklistPreviewsTest, ProgressOfARow)
{
    // The fraction is capped at 1, while the text keeps the real numbers: 5 of 3 fills the bar but
    // reads "5/3". A percentage is rounded, 1 / 3 giving "33%", and a total of 0 gives 0 instead
    // of a division by zero. Worked-on progress shows just the current count. With progress
    // disabled there is neither a fraction nor a text.
    struct Case
    {
        bool enabled;
        ChecklistProgressType type;
        int current, total;
        std::optional<double> fraction;
        std::optional<QString> value;
    } cases[] = {
        {true, ChecklistProgressType::percent, 1, 3, 1.0 / 3, QStringLiteral("33%")},
        {true, ChecklistProgressType::percent, 1, 0, 0.0, QStringLiteral("0%")},
        {true, ChecklistProgressType::goalCount, 5, 3, 1.0, QStringLiteral("5/3")},
        {true, ChecklistProgressType::workedOn, 7, 4, 1.0, QStringLiteral("7")},
        {false, ChecklistProgressType::goalCount, 2, 4, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        InlineChecklistItem row = checklistItem("Run", false);
        row.progressEnabled = c.enabled;
        row.progressType = c.type;
        row.progressCurrent = c.current;
        row.progressTotal = c.total;
        // value(0) returns a default item if the list is empty, so a missing row shows up as
        // failed checks rather than an out-of-range access.
        const auto shown = checklistPreview({row}).items.value(0);
        // This must pass before the values are compared, since the expected fraction decides
        // whether the shown one is dereferenced.
        ASSERT_EQ(shown.progressFraction.has_value(), c.fraction.has_value());
        if (c.fraction) {
            EXPECT_DOUBLE_EQ(*shown.progressFraction, *c.fraction);
        }
        EXPECT_EQ(shown.progressValue, c.value);
        EXPECT_EQ(shown.progressSubtitle.has_value(), c.enabled);
    }
}
