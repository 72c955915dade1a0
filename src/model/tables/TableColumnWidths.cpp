/*
 * Turns stored width shares into point widths and back. The layout step computes widths from the
 * shares; the edits start from that layout, or from the widths at the start of a drag, and store
 * the result as shares again. Rebalancing alters the table given to it, while dragging and fitting
 * return a changed copy.
 */
#include "model/tables/TableColumnWidths.h"

#include "model/tables/FloatingTable.h"
#include "model/tables/TableEdit.h"

#include <numeric>

namespace {

double sumOfWidths(const QList<double> &widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

bool hasWidthShare(const TableColumn &column)
{
    // A share of zero or less counts as none, so such a column gets part of the free width.
    return column.widthFraction && *column.widthFraction > 0;
}

// Every column's share set to its width over `whole`.
void setWidthShares(FloatingTable &table, const QList<double> &widths, double whole)
{
    for (qsizetype index = 0; index < table.columns.size() && index < widths.size(); ++index)
        table.columns[index].widthFraction = widths[index] / whole;
}

} // namespace

namespace TableColumnWidths {

QList<double> of(const QList<TableColumn> &columns, double available)
{
    if (columns.isEmpty())
        return {};
    const double base = qMax(available, double(columns.size()) * minimumWidth);
    QList<double> widths(columns.size(), 0.0);
    double shared = 0;
    qsizetype freeColumns = 0;
    for (qsizetype index = 0; index < columns.size(); ++index) {
        if (hasWidthShare(columns[index])) {
            widths[index] = qMax(*columns[index].widthFraction * base, minimumWidth);
            shared += widths[index];
        } else {
            ++freeColumns;
        }
    }
    if (freeColumns > 0) {
        // With 400 points and shares 0.5, none, none, the first column gets 200 and the others
        // (400 - 200) / 2 = 100 each. When the shares use up everything, the free columns still
        // get 56.
        const double freeWidth =
            qMax(qMax(base - shared, 0.0) / double(freeColumns), minimumWidth);
        for (qsizetype index = 0; index < columns.size(); ++index) {
            if (!hasWidthShare(columns[index]))
                widths[index] = freeWidth;
        }
    }
    const double total = sumOfWidths(widths);
    // Widths only shrink here: four free columns in 100 points start at 56 each, 224 in all, and
    // end at 25.
    if (available < total && total > 0) {
        for (double &width : widths)
            width *= available / total;
    }
    return widths;
}

void rebalance(FloatingTable &table, double available)
{
    if (!(available > 0) || table.columns.isEmpty())
        return;
    const QList<double> widths = of(table.columns, available);
    const double total = sumOfWidths(widths);
    // Dividing by the sum and not by `available` makes the shares add up to 1 even when the widths
    // do not fill the table.
    if (total > 0)
        setWidthShares(table, widths, total);
}

std::optional<FloatingTable> withDividerDragged(const FloatingTable &table,
                                                const QList<double> &startWidths,
                                                qsizetype left, double dx, double available)
{
    if (left < 0 || left >= startWidths.size() - 1 || !(available > 0))
        return std::nullopt;
    QList<double> widths = startWidths;
    const double pair = widths[left] + widths[left + 1];
    // Widths 100 and 80 with dx 50 have bounds 56 and 124, so they become 124 and 56. For a pair
    // of 80 the floor drops to 40; 56 would lie above the upper bound of 24.
    const double least = qMin(pair / 2, minimumWidth);
    widths[left] = qBound(least, widths[left] + dx, pair - least);
    widths[left + 1] = pair - widths[left];
    FloatingTable dragged = table;
    setWidthShares(dragged, widths, available);
    return dragged;
}

std::optional<TableEdit> autoFit(const FloatingTable &table, qsizetype column, double wanted,
                                 double available)
{
    if (column < 0 || column >= table.columns.size() || !(available > 0))
        return std::nullopt;
    QList<double> widths = of(table.columns, available);
    if (widths.size() < 2)
        return std::nullopt;
    const double others = sumOfWidths(widths) - widths[column];
    if (!(others > 0))
        return std::nullopt;
    // The minimum is applied last and wins over the cap: with 80 points the cap is 48, yet the
    // target is 56.
    const double target = qMax(minimumWidth, qMin(available * 0.6, wanted));
    const double delta = target - widths[column];
    for (qsizetype index = 0; index < widths.size(); ++index) {
        // Widths 100, 200, 100 with the first fitted to 160: delta is 60 and others 300, so the
        // rest become 160 and 80. Where the floor of 56 takes hold, the shares can add up to more
        // than 1, and the next layout shrinks the widths.
        if (index != column)
            widths[index] = qMax(minimumWidth, widths[index] - widths[index] / others * delta);
    }
    widths[column] = target;
    FloatingTable fitted = table;
    setWidthShares(fitted, widths, available);
    return TableEdit::named(std::move(fitted),
                            QT_TRANSLATE_NOOP("FloatingTableView", "Auto-Fit Table Column"));
}

} // namespace TableColumnWidths
