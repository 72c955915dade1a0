/*
 * Works out how many cards fit across the grid and which card an arrow key reaches. Left and right
 * use only the flat id list, while up and down rebuild the rows from the width, so the width must
 * be the one the grid is drawn with.
 */
#include "model/library/stacks/StackCardGrid.h"

#include <algorithm>
#include <cmath>

namespace StackCardGrid {

int columnCount(double width)
{
    // A NaN would pass through the clamp, and converting it to int is undefined.
    if (!std::isfinite(width))
        return 1;
    // One spacing is added because the last column has none after it: 900 wide gives 880 / 224 =
    // 3.93, so 3 columns.
    const double columns = std::trunc((width - 2 * padding + spacing) / (cardWidth + spacing));
    // Clamped before the conversion: a huge width must not overflow int.
    return int(std::clamp(columns, 1.0, 100'000.0));
}

std::optional<QUuid> nextCardID(Move move, const std::optional<QUuid> &current,
                                const QList<QUuid> &ids,
                                const std::optional<QList<QList<QUuid>>> &sections, double width)
{
    if (ids.isEmpty())
        return std::nullopt;
    if (!current)
        return ids.front();
    const qsizetype index = ids.indexOf(*current);
    if (index < 0)
        return ids.front();
    switch (move) {
    case Move::left:
        return ids[std::max<qsizetype>(index - 1, 0)];
    case Move::right:
        return ids[std::min(index + 1, ids.size() - 1)];
    case Move::up:
    case Move::down:
        break;
    }

    const qsizetype columns = columnCount(width);
    QList<QList<QUuid>> rows;
    for (const QList<QUuid> &section : sections.value_or(QList<QList<QUuid>>{ids})) {
        for (qsizetype start = 0; start < section.size(); start += columns)
            rows.append(section.mid(start, columns));
    }
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const qsizetype column = rows[row].indexOf(*current);
        if (column < 0)
            continue;
        const qsizetype target =
            move == Move::up ? std::max<qsizetype>(row - 1, 0) : std::min(row + 1, rows.size() - 1);
        // From column index 3 into a row of two cards, this takes index 1.
        return rows[target][std::min(column, rows[target].size() - 1)];
    }
    // Reached when the current card is in the id list but in no section.
    return current;
}

} // namespace StackCardGrid
