/*
 * Offers ready-made number formats with translated titles, and writes one format, or none, onto
 * the held cells of a copied table that becomes a named edit.
 */
#include "model/tables/TableCellFormatting.h"

#include "model/tables/TableCellBounds.h"
#include "model/tables/TableEdit.h"

#include <QtCore/QCoreApplication>

namespace TableCellFormatting {

QList<Preset> presets()
{
    // Titles are looked up on each call, so they follow the translators installed at that moment.
    // QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup finds it only if its
    // context equals TableEdit::translationContext.
    const auto titled = [](const char *title, TableCellFormat format) {
        return Preset{QCoreApplication::translate(TableEdit::translationContext, title), format};
    };
    return {
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Integer"), TableCellFormat::integer()),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Decimal (2 places)"),
               TableCellFormat::decimal(2)),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Decimal (4 places)"),
               TableCellFormat::decimal(4)),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Percent (0 places)"),
               TableCellFormat::percent(0)),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Percent (2 places)"),
               TableCellFormat::percent(2)),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Currency"), TableCellFormat::currency(2)),
        titled(QT_TRANSLATE_NOOP("FloatingTableView", "Scientific"),
               TableCellFormat::scientific(2)),
    };
}

TableEdit apply(const FloatingTable &table, const TableCellBounds &range,
                const std::optional<TableCellFormat> &format)
{
    FloatingTable formatted = table;
    // An empty optional is assigned like any other value, which removes a format the cell had.
    range.forEachHeldCell(formatted.rows, [&format](TableCell &cell) { cell.format = format; });
    return TableEdit::named(std::move(formatted),
                            format ? QT_TRANSLATE_NOOP("FloatingTableView", "Format Cell")
                                   : QT_TRANSLATE_NOOP("FloatingTableView", "Clear Cell Format"));
}

} // namespace TableCellFormatting
