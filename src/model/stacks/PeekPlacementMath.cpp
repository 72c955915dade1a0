/*
 * Turns its input into fixed orders: displays by position, notes by how far forward their windows
 * stand.
 */
#include "model/stacks/PeekPlacementMath.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace PeekPlacementMath {

QList<ScreenInfo> otherDisplaysInOrder(const QList<ScreenInfo> &screens, const ScreenInfo &home)
{
    QList<ScreenInfo> others;
    for (const ScreenInfo &screen : screens) {
        // Two unnamed screens are not taken for the same display; an unnamed home is excluded by
        // equality alone.
        const bool sameDisplay = !home.name.isEmpty() && screen.name == home.name;
        if (screen != home && !sameDisplay)
            others.append(screen);
    }
    std::stable_sort(others.begin(), others.end(), [](const ScreenInfo &a, const ScreenInfo &b) {
        if (std::abs(a.frame.minX() - b.frame.minX()) <= displayColumnTolerance)
            return a.frame.minY() < b.frame.minY();
        return a.frame.minX() < b.frame.minX();
    });
    return others;
}

QList<QUuid> frontToBack(const QList<std::pair<QUuid, quint64>> &windows,
                         const QList<quint64> &frontFirst)
{
    const auto rank = [&frontFirst](quint64 number) {
        // Zero counts as not listed even if the list holds it, and an unlisted window ranks at the
        // list's size, behind the last index.
        const qsizetype index = number == 0 ? -1 : frontFirst.indexOf(number);
        return index < 0 ? frontFirst.size() : index;
    };
    QList<std::pair<QUuid, quint64>> sorted = windows;
    std::sort(sorted.begin(), sorted.end(), [&rank](const auto &a, const auto &b) {
        // The note id breaks ties, so unlisted windows come out the same whatever order they were
        // passed in.
        return std::tuple(rank(a.second), a.first) < std::tuple(rank(b.second), b.first);
    });
    QList<QUuid> ids;
    ids.reserve(sorted.size());
    for (const auto &[id, number] : sorted)
        ids.append(id);
    return ids;
}

} // namespace PeekPlacementMath
