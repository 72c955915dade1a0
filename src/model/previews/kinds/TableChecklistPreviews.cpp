#include "model/inline/InlineChecklist.h"
#include "model/objects/FloatingChecklist.h"
#include "model/previews/kinds/ObjectPreviewBasics.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextAttributes.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TableDisplayText.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

namespace ObjectPreviews {

namespace {

constexpr qsizetype tableColumnLimit = 4;
constexpr qsizetype tableRowLimit = 5;
constexpr qsizetype checklistRowLimit = 5;

StructuredCardPreview::ChecklistItemPreview checklistRow(const InlineChecklistItem &item,
                                                         qsizetype position,
                                                         const QList<InlineChecklistItem> &items)
{
    StructuredCardPreview::ChecklistItemPreview row;
    row.id = item.id;
    row.text = item.text;
    row.isChecked = item.isChecked;
    row.subtasksCollapsed = item.subtasksCollapsed;
    row.indent = item.indent > 0 ? 1 : 0;
    if (const auto subtasks = InlineChecklist::subtaskProgress(position, items)) {
        row.completedSubtaskCount = int(std::max<qsizetype>(0, subtasks->checked));
        row.subtaskCount = int(std::max<qsizetype>(0, subtasks->total));
    }
    if (item.progressEnabled) {
        const int total = item.progressTotal;
        row.progressFraction =
            total < 1 ? 0.0 : std::clamp(double(item.progressCurrent) / total, 0.0, 1.0);
        row.progressValue = item.progressShortLabel();
        row.progressSubtitle = item.progressLabel();
    }
    return row;
}

} // namespace

QList<QList<TextHyperlink>> tableRowCellLinks(qsizetype rowIndex, const TableRow &row,
                                              const QList<TableColumn> &columns,
                                              const QList<QList<QString>> &displayRows)
{
    QList<QList<TextHyperlink>> links;
    links.reserve(columns.size());
    for (qsizetype column = 0; column < columns.size(); ++column) {
        QList<TextHyperlink> cellLinks;
        const bool shown = rowIndex >= 0 && rowIndex < displayRows.size() &&
                           column < displayRows.at(rowIndex).size() && column < row.cells.size();
        // A formula or a formatted value shows other text than the links were set on.
        if (shown && columns.at(column).type == ColumnType::text &&
            displayRows.at(rowIndex).at(column) == row.cells.at(column).rawValue) {
            const TableCell &cell = row.cells.at(column);
            const AttributedText text = TextHyperlink::attributedText(
                cell.rawValue, cell.hyperlinks, TextAttributes(), std::nullopt);
            cellLinks = TextHyperlink::collected(text).value_or(QList<TextHyperlink>());
        }
        links.append(cellLinks);
    }
    return links;
}

StructuredCardPreview previewOfTable(const FloatingTable &table, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(Kind::table, table, note);
    setFootnote(preview, table.footnoteID);
    preview.sourceX = centredSourceX(table.x, table.width, note);
    preview.title = table.title;
    preview.caption =
        table.caption ? std::optional(TextCharacters::trimmedWhitespaceAndNewlines(*table.caption))
                      : std::nullopt;

    const QList<TableColumn> columns =
        table.columns.first(std::min(tableColumnLimit, table.columns.size()));
    for (const TableColumn &column : columns)
        preview.columnTitles.append(column.title);
    const qsizetype shownRows = std::min(tableRowLimit, table.rows.size());
    for (qsizetype row = 0; row < shownRows; ++row) {
        QList<QString> texts;
        for (qsizetype column = 0; column < columns.size(); ++column)
            texts.append(displayText(table, row, column));
        preview.rows.append(texts);
    }
    for (qsizetype row = 0; row < shownRows; ++row)
        preview.tableCellLinks.append(
            tableRowCellLinks(row, table.rows.at(row), columns, preview.rows));

    const QStringList totals = totalRowTexts(table);
    preview.tableHasTotalRow = !totals.isEmpty();
    if (preview.tableHasTotalRow) {
        QList<QString> totalRow;
        for (qsizetype column = 0; column < columns.size(); ++column)
            totalRow.append(column < totals.size() ? totals.at(column) : QString());
        preview.rows.append(totalRow);
    }
    preview.totalCount = int(table.rows.size());
    preview.tableTotalColumnCount = int(table.columns.size());
    return preview;
}

StructuredCardPreview previewOfChecklist(const FloatingChecklist &checklist, const NoteInputs &note)
{
    StructuredCardPreview preview = startedPreview(
        {Kind::checklist, checklist.id, checklist.y, FloatingObjectColorTheme::followNote, {}},
        note);
    setFootnote(preview, checklist.footnoteID);
    preview.sourceX = centredSourceX(checklist.x, checklist.width, note);
    preview.title = checklist.title;
    preview.caption = checklist.caption;
    preview.checklistColorTheme = checklist.colorTheme;
    preview.checklistCustomColorHex = checklist.customColorHex;
    preview.checklistCompletionWaveEnabled = checklist.completionWaveEnabled;
    preview.checklistCompletionStyle = checklist.completionStyle;
    preview.checklistShowsBackground = checklist.showsBackground;

    const QList<InlineChecklistItem> items = InlineChecklist::normalizedIndents(checklist.items);
    const QList<InlineChecklistItem> visible = InlineChecklist::visibleItems(items);
    // The visible rows are the rows in order with some left out, so each one's place is found
    // by walking on from the last one's; two rows that share an id keep their own places.
    qsizetype position = 0;
    for (const InlineChecklistItem &item :
         visible.first(std::min(checklistRowLimit, visible.size()))) {
        while (position < items.size() && items.at(position).id != item.id)
            ++position;
        preview.items.append(checklistRow(item, position, items));
        ++position;
    }
    preview.totalCount = int(visible.size());
    preview.checklistIsComplete =
        !items.isEmpty() && std::ranges::all_of(items, &InlineChecklistItem::isChecked);
    return preview;
}

} // namespace ObjectPreviews
