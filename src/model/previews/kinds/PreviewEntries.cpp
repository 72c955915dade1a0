#include "model/previews/kinds/PreviewEntries.h"

#include <algorithm>
#include <cmath>

namespace ObjectPreviews {

QList<PreviewEntry> cutPreviewEntries(QList<PreviewEntry> entries, qsizetype limit, bool unlimited)
{
    // NaN compares false both ways, which would break the sort's ordering.
    std::ranges::stable_sort(entries, [](const PreviewEntry &a, const PreviewEntry &b) {
        if (std::isnan(a.sortKey) || std::isnan(b.sortKey))
            return !std::isnan(a.sortKey) && std::isnan(b.sortKey);
        return a.sortKey < b.sortKey;
    });
    if (!unlimited && entries.size() > limit)
        entries.resize(std::max<qsizetype>(0, limit));
    return entries;
}

} // namespace ObjectPreviews
