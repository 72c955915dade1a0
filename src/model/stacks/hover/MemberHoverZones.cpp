/*
 * Looks up the lifted member's column and measures its strip against the member just before it,
 * using the same band geometry as the search for buried titles.
 */
#include "model/stacks/hover/MemberHoverZones.h"

#include "model/stacks/hover/BuriedTitleBands.h"

#include <algorithm>

namespace MemberHoverZones {

std::optional<Rect> keepZone(const QList<PileColumns::Column> &columns, const QUuid &lifted,
                             double liftAmount)
{
    for (const PileColumns::Column &column : columns) {
        const auto at = std::find_if(column.cbegin(), column.cend(),
                                     [&](const auto &member) { return member.first == lifted; });
        if (at == column.cend())
            continue;
        // This also protects `std::prev` below, which must not be called on the first element.
        if (at == column.cbegin())
            return std::nullopt;
        // A lift of 4 raises the strip by 4 points, a lift of 20 by only 6.
        return BuriedTitleBands::bandAbove(at->second, std::prev(at)->second,
                                           std::min(raisedTitleAllowance, liftAmount));
    }
    return std::nullopt;
}

} // namespace MemberHoverZones
