#include "model/stacks/hover/BuriedTitleBands.h"

#include <algorithm>

namespace BuriedTitleBands {

QList<Band> ofColumn(const PileColumns::Column &column, double deepestReach)
{
    QList<Band> bands;
    for (qsizetype j = 1; j < column.size(); ++j) {
        const Rect &inFront = column[j - 1].second;
        const Rect &member = column[j].second;
        const double reach = j == column.size() - 1 ? deepestReach : 0;
        const double height = std::max(member.maxY() - inFront.maxY() + reach, 0.0);
        bands.append(
            {column[j].first, Rect(member.minX(), inFront.maxY(), member.width(), height)});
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
