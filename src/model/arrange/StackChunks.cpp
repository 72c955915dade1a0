#include "model/arrange/StackChunks.h"

#include "model/stacks/ArrangeLayoutMath.h"
#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackDropMath.h"
#include "model/values/FiniteOr.h"

#include <algorithm>
#include <cmath>

namespace StackChunks {

namespace {

constexpr double smallestWidth = 220;
constexpr double smallestHeight = 130;
constexpr double widestColumn = 360;
constexpr double columnShareOfScreen = 0.35;
constexpr double screenMargin = 28;

} // namespace

QList<QList<QUuid>> stackChunks(const QList<QUuid> &members, int capacity)
{
    if (members.size() < 2 || capacity < 2)
        return {};
    QList<QList<QUuid>> groups;
    for (qsizetype start = 0; start < members.size(); start += capacity)
        groups.append(members.mid(start, capacity));
    if (groups.size() > 1 && groups.constLast().size() == 1) {
        QList<QUuid> &before = groups[groups.size() - 2];
        if (before.size() < 3)
            return {};
        groups.last().prepend(before.takeLast());
    }
    return groups;
}

double columnWidthBound(const Rect &visible)
{
    const double bound = std::min(columnShareOfScreen * visible.width(), widestColumn);
    return std::max(finiteOr(bound, smallestWidth), smallestWidth);
}

double columnWidth(double bound, double frontWidth)
{
    return std::min(bound, std::max(smallestWidth, finiteOr(frontWidth, smallestWidth)));
}

QHash<QUuid, Rect> newPileFrames(const QList<PileMember> &members, const Rect &visible,
                                 std::optional<double> titleBand, std::optional<double> columnX)
{
    const double band = PileLayoutMath::titleBand(titleBand);
    const double widthCap = std::min(columnShareOfScreen * visible.width(), widestColumn);
    const double heightCap = PileLayoutMath::stackMemberHeight(int(members.size()), visible, band);
    Size largest{smallestWidth, smallestHeight};
    if (std::isfinite(widthCap) && std::isfinite(heightCap))
        largest = {std::max(widthCap, smallestWidth), std::max(heightCap, smallestHeight)};

    QList<ArrangeLayoutMath::StackInput> inputs;
    inputs.reserve(members.size());
    for (const PileMember &member : members) {
        const double width = std::max(finiteOr(member.size.width, smallestWidth), smallestWidth);
        const double height =
            std::max(finiteOr(member.size.height, smallestHeight), smallestHeight);
        inputs.append(
            {member.id, {std::min(width, largest.width), std::min(height, largest.height)}});
    }
    QHash<QUuid, Rect> frames = ArrangeLayoutMath::pileFrames(inputs, visible, screenMargin, band);

    if (columnX && !frames.isEmpty()) {
        double minX = INFINITY;
        double maxWidth = 0;
        for (const Rect &frame : std::as_const(frames)) {
            minX = std::min(minX, frame.minX());
            maxWidth = std::max(maxWidth, frame.width());
        }
        const double left = visible.minX() + screenMargin;
        const double right = std::max(left, visible.maxX() - screenMargin - maxWidth);
        const double dx = std::min(std::max(left, *columnX), right) - minX;
        for (Rect &frame : frames)
            frame = frame.offsetBy(dx, 0);
    }
    return StackDropMath::integralFrames(frames);
}

} // namespace StackChunks
