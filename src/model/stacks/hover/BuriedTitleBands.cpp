/*
 * Derives the strips by which members stick out above the one before them in their column, and
 * finds the strip under a point. Nothing is cached: each lookup builds the bands again from the
 * columns it is given.
 */
#include "model/stacks/hover/BuriedTitleBands.h"

#include <algorithm>

namespace BuriedTitleBands {

Rect bandAbove(const Rect &member, const Rect &inFront, double reach)
{
    // With tops at 300 and 280 and a reach of 7 the band starts at 280 and is 27 high; with the
    // tops swapped the sum is -13, so 0.
    return {member.minX(), inFront.maxY(), member.width(),
            std::max(member.maxY() - inFront.maxY() + reach, 0.0)};
}

QList<Band> ofColumn(const PileColumns::Column &column, double deepestReach)
{
    QList<Band> bands;
    // Starting at 1 keeps `j - 1` valid and gives an empty or single-member column no bands.
    for (qsizetype j = 1; j < column.size(); ++j) {
        const double reach = j == column.size() - 1 ? deepestReach : 0;
        bands.append({column[j].first, bandAbove(column[j].second, column[j - 1].second, reach)});
    }
    return bands;
}

std::optional<QUuid> memberAt(const QList<PileColumns::Column> &columns, Point point,
                              double deepestReach)
{
    for (const PileColumns::Column &column : columns) {
        for (const Band &band : ofColumn(column, deepestReach)) {
            if (band.frame.contains(point))
                return band.memberID;
        }
    }
    return std::nullopt;
}

} // namespace BuriedTitleBands
