#include "model/stacks/hover/MemberHoverZones.h"

#include <algorithm>

namespace MemberHoverZones {

Rect titleStrip(const Rect &member, const Rect &inFront)
{
    return {member.minX(), inFront.maxY(), member.width(),
            std::max(0.0, member.maxY() - inFront.maxY())};
}

std::optional<Rect> keepZone(const QList<PileColumns::Column> &columns, const QUuid &lifted,
                             double liftAmount)
{
    for (const PileColumns::Column &column : columns) {
        const auto at = std::find_if(column.cbegin(), column.cend(),
                                     [&](const auto &member) { return member.first == lifted; });
        if (at == column.cend())
            continue;
        if (at == column.cbegin())
            return std::nullopt;
        Rect zone = titleStrip(at->second, std::prev(at)->second);
        zone.size.height += std::min(raisedTitleAllowance, liftAmount);
        return zone;
    }
    return std::nullopt;
}

std::optional<QUuid> stripMemberAt(const QList<PileColumns::Column> &columns, Point point)
{
    for (const PileColumns::Column &column : columns) {
        for (qsizetype index = 1; index < column.size(); ++index) {
            if (titleStrip(column.at(index).second, column.at(index - 1).second).contains(point))
                return column.at(index).first;
        }
    }
    return std::nullopt;
}

} // namespace MemberHoverZones
