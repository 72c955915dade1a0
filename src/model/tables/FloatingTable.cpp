/*
 * Describes how a table and its parts are read from stored members, and makes, repairs and copies
 * tables in memory. Reading takes each member by itself; settleAfterReading then restores the
 * rules that span several members, such as one cell per column. Tables made by the program go
 * through normalizeGeometry instead, which treats some bad widths differently from reading. Copies
 * get new identities before they are returned, so edits by id never reach from one table into the
 * other.
 */
#include "model/tables/FloatingTable.h"

#include "model/objects/RetainedFloatingObject.h"
#include "model/values/FieldRules.h"
#include "model/values/Identifier.h"

#include <QtCore/QSet>
#include <algorithm>
#include <cmath>

namespace {

std::optional<double> heldWidthFraction(double fraction)
{
    // 1.5 becomes 1, while 0, a negative share, infinity and NaN become no share at all.
    if (!std::isfinite(fraction) || fraction <= 0)
        return std::nullopt;
    return std::min(fraction, 1.0);
}

// A list keeps its first id; a later element with an id seen before gets a fresh one, so
// every row and column operation addresses exactly one element.
template<class T> void giveRepeatedIdsFreshOnes(QList<T> &items)
{
    QSet<QUuid> seen;
    seen.reserve(items.size());
    for (T &item : items) {
        if (seen.contains(item.id))
            item.id = Identifier::make();
        // Recorded after any replacement, so the set holds the id the element really ends up with:
        // A, A, B becomes A, new, B.
        seen.insert(item.id);
    }
}

} // namespace

// The id's default is given as a function, not a value, because one constant id would be shared by
// every column stored without one.
MIRVO_DEFINE_RETAINED_RECORD(TableColumn, retainedMember("id", &TableColumn::id, &Identifier::make),
                             retainedMember("title", &TableColumn::title, QString()),
                             retainedMember("type", &TableColumn::type, ColumnType::text),
                             retainedOptional("widthFraction", &TableColumn::widthFraction,
                                              &heldWidthFraction),
                             retainedMember("alignment", &TableColumn::alignment,
                                            ColumnAlignment::leading),
                             retainedMember("wrap", &TableColumn::wrap, false))

MIRVO_DEFINE_RETAINED_RECORD(TableCell, retainedMember("rawValue", &TableCell::rawValue, QString()),
                             retainedOptional("format", &TableCell::format),
                             retainedOptionalLenientList("hyperlinks", &TableCell::hyperlinks))

void TableCell::settleAfterReading()
{
    // Links are ranges of the text, so they can be checked only once both members have been read.
    hyperlinks = TextHyperlink::sanitized(hyperlinks, rawValue);
}

// The cell list is capped at the column limit here; matching it to the table's real column count
// has to wait for FloatingTable::settleAfterReading.
MIRVO_DEFINE_RETAINED_RECORD(TableRow, retainedMember("id", &TableRow::id, &Identifier::make),
                             retainedLenientList("cells", &TableRow::cells,
                                                 FloatingTable::maximumColumns))

MIRVO_DEFINE_RETAINED_RECORD(TableStyle,
                             retainedMember("showsHeader", &TableStyle::showsHeader, true),
                             retainedMember("compact", &TableStyle::compact, false),
                             retainedMember("showsGridLines", &TableStyle::showsGridLines, true),
                             retainedMember("showsTotalRow", &TableStyle::showsTotalRow, false))

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingTable, RetainedFloatingObject::colorAndID<FloatingTable>(),
    retainedOptional("title", &FloatingTable::title),
    retainedLenientList("columns", &FloatingTable::columns, FloatingTable::maximumColumns),
    retainedLenientList("rows", &FloatingTable::rows, FloatingTable::maximumRows),
    retainedMember("style", &FloatingTable::style, TableStyle()),
    RetainedFloatingObject::position<FloatingTable>(FloatingTable::defaultX,
                                                    FloatingTable::defaultY),
    retainedMember("width", &FloatingTable::width, FloatingTable::defaultWidth,
                   [](double width) { return std::optional(FloatingTable::readWidth(width)); }),
    retainedOptional("manualHeight", &FloatingTable::manualHeight,
                     &FloatingTable::heldManualHeight),
    retainedOptional("caption", &FloatingTable::caption),
    retainedMember("createdAt", &FloatingTable::createdAt, &Date::now),
    retainedMember("modifiedAt", &FloatingTable::modifiedAt, &Date::now),
    retainedOptional("footnoteID", &FloatingTable::footnoteID))

double FloatingTable::heldWidth(double width)
{
    // 100 gives 220, 5000 gives 880, and -5, 0 or infinity gives 300.
    const double given =
        std::isfinite(width) && width > 0 ? std::min(width, 100'000.0) : defaultWidth;
    return std::clamp(given, minimumWidth, maximumWidth);
}

double FloatingTable::readWidth(double width)
{
    // A negative or zero width is finite and so is clamped: -5 reads as 220 here, where heldWidth
    // would give 300.
    return std::isfinite(width) ? std::clamp(width, minimumWidth, maximumWidth) : defaultWidth;
}

std::optional<double> FloatingTable::heldManualHeight(double height)
{
    return FieldRules::optionalSize(height, maximumManualHeight);
}

void FloatingTable::normalizeGeometry()
{
    x = FieldRules::clampedCoordinate(x, defaultX);
    y = FieldRules::clampedCoordinate(y, defaultY);
    width = heldWidth(width);
    // An absent height stays absent, and a present one may become absent when it can't be held.
    if (manualHeight)
        manualHeight = heldManualHeight(*manualHeight);
}

TableColumn FloatingTable::newColumn(const QString &title)
{
    TableColumn column;
    column.id = Identifier::make();
    column.title = title;
    return column;
}

QList<TableColumn> FloatingTable::defaultColumns()
{
    return {newColumn(), newColumn()};
}

TableRow FloatingTable::emptyRow(qsizetype columnCount)
{
    // The parentheses call the constructor that takes a count, which fills the list with that many
    // default cells.
    return TableRow{Identifier::make(), QList<TableCell>(columnCount), {}};
}

QList<TableRow> FloatingTable::defaultRows(const QList<TableColumn> &columns)
{
    return {emptyRow(columns.size()), emptyRow(columns.size())};
}

void FloatingTable::settleAfterReading()
{
    // Columns are settled first, since both the default rows and the resizing below take their
    // cell count from them.
    if (columns.isEmpty())
        columns = defaultColumns();
    if (rows.isEmpty())
        rows = defaultRows(columns);
    // With 3 columns, a row of 5 cells loses its last two and a row of 1 gains two empty ones.
    // Every column index is then valid in every row.
    for (TableRow &row : rows)
        row.cells.resize(columns.size());
    giveRepeatedIdsFreshOnes(columns);
    giveRepeatedIdsFreshOnes(rows);
}

FloatingTable FloatingTable::duplicated(double newX, double newY) const
{
    FloatingTable copy = *this;
    copy.id = Identifier::make();
    // Columns and rows are matched to cells by position, so new ids leave the grid's contents in
    // place.
    for (TableColumn &column : copy.columns)
        column.id = Identifier::make();
    for (TableRow &row : copy.rows)
        row.id = Identifier::make();
    // One reading of the clock serves both dates, so a new copy counts as created and modified at
    // the same moment.
    copy.createdAt = copy.modifiedAt = Date::now();
    copy.footnoteID.reset();
    copy.x = newX;
    copy.y = newY;
    // Runs after the new position is set, so the caller's coordinates are clamped too.
    copy.normalizeGeometry();
    return copy;
}

QString FloatingTable::searchableText() const
{
    QStringList lines;
    const auto appendLine = [&lines](const QString &line) {
        if (!line.isEmpty())
            lines.append(line);
    };
    // Empty texts are dropped before joining, as they would otherwise leave doubled spaces between
    // the values.
    const auto nonEmptyJoined = [](const QStringList &texts) {
        QStringList kept;
        for (const QString &text : texts)
            if (!text.isEmpty())
                kept.append(text);
        return kept.join(u' ');
    };
    appendLine(title.value_or(QString()));
    appendLine(caption.value_or(QString()));
    QStringList columnTitles;
    for (const TableColumn &column : columns)
        columnTitles.append(column.title);
    // For the title "Budget", no caption, the columns "Item" and "" and a row "Rent", "", "900",
    // the result is "Budget", "Item" and "Rent 900" on three lines.
    appendLine(nonEmptyJoined(columnTitles));
    for (const TableRow &row : rows) {
        QStringList values;
        for (const TableCell &cell : row.cells)
            values.append(cell.rawValue);
        appendLine(nonEmptyJoined(values));
    }
    return lines.join(u'\n');
}
