/*
 * Defines the stored form of a table and its parts, and the rule that holds a table's width within
 * limits. The records nest: a table lists columns and rows, and a row lists its cells, each with
 * keys and defaults of its own. The table's width goes through heldWidth as part of its record
 * definition.
 */
#include "model/objects/FloatingTable.h"

#include "model/values/Identifier.h"

#include <algorithm>
#include <cmath>

// For example, 150 is raised to 220, 1000 is lowered to 880, and -5 or an infinity gives 300.
double FloatingTable::heldWidth(double width)
{
    const double given =
        std::isfinite(width) && width > 0 ? std::min(width, 100'000.0) : defaultWidth;
    return std::clamp(given, minimumWidth, maximumWidth);
}

// Columns and rows carry ids, but a cell has none and is known only by its place in the row.
MIRVO_DEFINE_RETAINED_RECORD(TableColumn, retainedMember("id", &TableColumn::id, &Identifier::make),
                             retainedMember("title", &TableColumn::title, QString()))

MIRVO_DEFINE_RETAINED_RECORD(TableCell, retainedMember("rawValue", &TableCell::rawValue, QString()))

MIRVO_DEFINE_RETAINED_RECORD(TableRow, retainedMember("id", &TableRow::id, &Identifier::make),
                             retainedMember("cells", &TableRow::cells, QList<TableCell>()))

MIRVO_DEFINE_RETAINED_RECORD(
    FloatingTable,
    retainedMember("colorTheme", &FloatingTable::colorTheme, FloatingObjectColorTheme::followNote),
    retainedOptional("customColorHex", &FloatingTable::customColorHex),
    retainedMember("id", &FloatingTable::id, &Identifier::make),
    retainedOptional("title", &FloatingTable::title),
    retainedMember("columns", &FloatingTable::columns, QList<TableColumn>()),
    retainedMember("rows", &FloatingTable::rows, QList<TableRow>()),
    retainedMember("x", &FloatingTable::x, 40.0), retainedMember("y", &FloatingTable::y, 60.0),
    retainedMember("width", &FloatingTable::width, FloatingTable::defaultWidth,
                   [](double width) { return std::optional(FloatingTable::heldWidth(width)); }),
    retainedOptional("caption", &FloatingTable::caption),
    retainedOptional("footnoteID", &FloatingTable::footnoteID))
