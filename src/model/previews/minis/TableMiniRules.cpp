/*
 * Decides which part of a table preview is drawn, what the footer says about the rest, and the
 * colours. Column counting starts from the widest of titles and rows; the shown and hidden counts
 * both build on it, so they agree with each other. The colours draw on two separate optional
 * sources, a palette and an object surface, and fall back to faint shades of the accent for either
 * one that is absent.
 */
#include "model/previews/minis/TableMiniRules.h"

#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/StructuredCardPreview.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/MiniTexts.h"
#include "model/richtext/TextHyperlink.h"
#include "model/tables/TablePalette.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QStringList>
#include <algorithm>
#include <limits>

namespace TableMiniRules {

int columnCount(const StructuredCardPreview &preview)
{
    // Rows may differ in length, so each is measured. The lower bound of 1 gives even an empty
    // table one column.
    qsizetype longest = preview.columnTitles.size();
    for (const QList<QString> &row : preview.rows)
        longest = std::max(longest, row.size());
    return int(std::clamp<qsizetype>(longest, 1, std::numeric_limits<int>::max()));
}

int shownColumns(const StructuredCardPreview &preview)
{
    return std::min(columnCount(preview), maximumShownColumns);
}

bool showsHeader(const StructuredCardPreview &preview)
{
    return std::any_of(preview.columnTitles.cbegin(), preview.columnTitles.cend(),
                       [](const QString &title) { return !title.trimmed().isEmpty(); });
}

int hiddenColumns(const StructuredCardPreview &preview)
{
    // Cannot go negative, as the shown columns never exceed columnCount. With 5 columns carried, 7
    // in the whole table and 3 shown, 4 are hidden.
    return std::max(columnCount(preview), preview.tableTotalColumnCount) - shownColumns(preview);
}

bool isTotalRow(const StructuredCardPreview &preview, qsizetype row)
{
    // The total row is the last one carried, so the index must count within preview.rows, without
    // the header.
    return preview.tableHasTotalRow && row == preview.rows.size() - 1;
}

QString cellText(const QList<QString> &cells, qsizetype column)
{
    if (column >= 0 && column < cells.size() && !cells[column].isEmpty())
        return cells[column];
    return QStringLiteral(" ");
}

std::optional<QList<TextHyperlink>> cellLinks(const StructuredCardPreview &preview, qsizetype row,
                                              qsizetype column)
{
    // Links sit in a list separate from the rows and may cover fewer rows or cells, so both
    // indexes are checked against that list. A cell whose stored list is empty returns the empty
    // list, not none.
    if (row < 0 || row >= preview.tableCellLinks.size())
        return std::nullopt;
    const QList<QList<TextHyperlink>> &cells = preview.tableCellLinks[row];
    if (column < 0 || column >= cells.size())
        return std::nullopt;
    return cells[column];
}

std::optional<QString> footerText(const StructuredCardPreview &preview)
{
    QStringList parts;
    // The rows come from the shared count, which leaves the total row out, so a hidden row is not
    // masked by it.
    if (const int rows = MiniTexts::previewHiddenCount(preview); rows >= 1)
        parts.append(QCoreApplication::translate("FanCard", "+%1 rows").arg(rows));
    if (const int columns = hiddenColumns(preview); columns >= 1)
        parts.append(QCoreApplication::translate("FanCard", "+%1 cols").arg(columns));
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(QStringLiteral(" \u00B7 "));
}

std::optional<TablePalette> palette(const MiniColorInputs &inputs)
{
    const std::optional<Rgb> paper = MiniColors::noteColor(inputs.noteBottomHex);
    if (!paper)
        return std::nullopt;
    return TablePalette::make(MiniColors::miniAccent(inputs), paper, inputs.noteTheme);
}

TableMiniColors colors(const MiniColorInputs &inputs)
{
    const Rgb accent = MiniColors::miniAccent(inputs);
    const std::optional<TablePalette> table = palette(inputs);
    const std::optional<EmbeddedObjectSurface> surface = MiniColors::objectSurface(inputs);
    const Rgb gridLine = table ? table->gridLine : accent.withAlpha(0.22);
    TableMiniColors colors;
    colors.gridBackground = surface ? surface->background : accent.withAlpha(0.05);
    // Without a palette the border takes the grid line's colour, so both are the accent at 0.22.
    colors.border = table ? table->surfaceStroke : gridLine;
    colors.gridLine = gridLine;
    colors.headerBackground = accent.withAlpha(0.07);
    colors.headerText = accent.withAlpha(0.9);
    colors.bodyText = accent.withAlpha(0.82);
    colors.footer = accent.withAlpha(0.5);
    // Links read against what lies under the cells; without paper that is unknown, so grey.
    colors.link = TextHyperlink::linkColor(MiniColors::linkPaper(inputs));
    // The shadow depends on the object surface, not on the palette.
    colors.shadowOpacity = surface ? 0.06 : 0;
    return colors;
}

} // namespace TableMiniRules
