/*
 * Groups a pile's frames into columns and derives catcher strips from the difference in top edges
 * between a member and the one before it in its column. Columns are therefore expected front
 * first. The handle strip and the member strips take the same lastTucked: the first covers that
 * member and the second passes it over, so its band does not get two strips.
 */
#include "model/stacks/PileColumns.h"

#include <algorithm>
#include <cmath>

namespace PileColumns {

namespace {

// The band `member` shows above `inFront`, grown by the lift when it is the hovered one.
std::optional<Rect> bandStrip(const std::pair<QUuid, Rect> &member, const Rect &inFront,
                              const HoverLift &lift)
{
    const Rect &frame = member.second;
    const double band = frame.maxY() - inFront.maxY();
    // The unlifted band decides, so hovering cannot bring a thin band a strip; a member level with
    // or below the one in front ends here too.
    if (band <= thinnestBand)
        return std::nullopt;
    const double grown = lift.memberID == member.first ? lift.amount : 0;
    return Rect(frame.minX(), inFront.maxY(), frame.width(), band + grown);
}

} // namespace

QList<QList<QUuid>> groupByLeftEdge(const QList<QUuid> &ids, const QHash<QUuid, Rect> &frames,
                                    double tolerance)
{
    QList<double> edges;
    QList<QList<QUuid>> columns;
    for (const QUuid &id : ids) {
        const auto frame = frames.constFind(id);
        if (frame == frames.cend() || !isFinite(*frame))
            continue;
        const double left = frame->minX();
        const auto joined = std::find_if(edges.cbegin(), edges.cend(), [&](double edge) {
            // Edges stay those of the first members and do not drift: with a tolerance of 0.5,
            // edges 0, 0.4 and 0.8 give one column of 0 and 0.4 and another of 0.8.
            return std::abs(edge - left) < tolerance;
        });
        if (joined != edges.cend()) {
            columns[joined - edges.cbegin()].append(id);
        } else {
            edges.append(left);
            columns.append({id});
        }
    }
    return columns;
}

QSet<QUuid> columnHeads(const QList<Column> &columns)
{
    QSet<QUuid> heads;
    for (const Column &column : columns) {
        if (!column.isEmpty())
            heads.insert(column.constFirst().first);
    }
    return heads;
}

std::optional<Rect> handleStripFrame(const QList<Column> &columns, const QUuid &lastTucked,
                                     bool spansColumn, const HoverLift &lift)
{
    for (const Column &column : columns) {
        const auto at = std::find_if(column.cbegin(), column.cend(), [&](const auto &member) {
            return member.first == lastTucked;
        });
        if (at == column.cend())
            continue;
        if (at == column.cbegin())
            return std::nullopt;
        const Rect &deepest = at->second;
        if (!spansColumn)
            return bandStrip(*at, std::prev(at)->second, lift);
        const Rect &front = column.constFirst().second;
        const double left = std::min(front.minX(), deepest.minX());
        // With the front's top at 300 and the deepest at 340 the strip starts at 300 and is 47
        // high; a deepest member below the front still leaves the 7 of overhang.
        return Rect(left, front.maxY(), std::max(front.maxX(), deepest.maxX()) - left,
                    std::max(0.0, deepest.maxY() - front.maxY()) + compressedHandleOverhang);
    }
    return std::nullopt;
}

QHash<QUuid, Rect> memberStripFrames(const QList<Column> &columns,
                                     const std::optional<QUuid> &lastTucked, const HoverLift &lift)
{
    QHash<QUuid, Rect> frames;
    for (const Column &column : columns) {
        // Starts at 1 because the head has no member in front to measure a band from.
        for (qsizetype k = 1; k < column.size(); ++k) {
            if (column.at(k).first == lastTucked)
                continue;
            if (const std::optional<Rect> strip =
                    bandStrip(column.at(k), column.at(k - 1).second, lift))
                frames.insert(column.at(k).first, *strip);
        }
    }
    return frames;
}

} // namespace PileColumns
