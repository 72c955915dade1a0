/*
 * Fills rows greedily in item order, then measures the result. The rows that rows() returns are
 * the input of fittingSize and rowStart, which rely on each row's width already including the
 * spacing between its items.
 */
#include "model/popover/FlowRows.h"

#include <algorithm>

namespace FlowRows {

QList<Row> rows(const QList<Size> &itemSizes, double availableWidth, double spacing)
{
    QList<Row> result;
    Row row;
    for (int index = 0; index < itemSizes.size(); ++index) {
        const Size item = itemSizes[index];
        // With width 100 and spacing 10, items of 40 and 50 share a row because 10 + 40 + 50 is
        // exactly 100; an item of 51 would wrap.
        if (!row.indices.isEmpty() && spacing + row.width + item.width > availableWidth) {
            result.append(row);
            row = {};
        }
        const double gap = row.indices.isEmpty() ? 0 : spacing;
        row.indices.append(index);
        row.width += item.width + gap;
        row.height = std::max(row.height, item.height);
    }
    if (!row.indices.isEmpty())
        result.append(row);
    return result;
}

Size fittingSize(const QList<Row> &rows, double availableWidth, double lineSpacing)
{
    if (rows.isEmpty())
        return {0, 0};
    double widest = 0;
    double height = lineSpacing * double(rows.size() - 1);
    for (const Row &row : rows) {
        widest = std::max(widest, row.width);
        height += row.height;
    }
    return {std::min(availableWidth, widest), height};
}

double rowStart(const Row &row, double minX, double width, Alignment alignment)
{
    // A row of 60 in a width of 100 leaves 40, so it starts at minX + 20 when centred and minX +
    // 40 when trailing.
    const double slack = std::max(0.0, width - row.width);
    switch (alignment) {
    case Alignment::trailing:
        return minX + slack;
    case Alignment::center:
        return minX + slack * 0.5;
    case Alignment::leading:
        break;
    }
    return minX;
}

} // namespace FlowRows
