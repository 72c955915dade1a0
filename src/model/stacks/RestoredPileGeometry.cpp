#include "model/stacks/RestoredPileGeometry.h"

#include <algorithm>
#include <cmath>

namespace RestoredPileGeometry {

namespace {

constexpr double margin = 28;
constexpr double reservedHeight = 56 + 41.9;
constexpr double minimumStep = 17;

double band(std::optional<double> titleBand)
{
    return titleBand ? std::max(*titleBand, 20.0) : 42.5;
}

} // namespace

bool isRegularPile(const QList<Rect> &frames, double tolerance, double step)
{
    if (frames.size() < 2)
        return false;
    const Rect &first = frames.first();
    std::optional<double> firstRise;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const Rect &frame = frames.at(i);
        if (std::abs(frame.minX() - first.minX()) > tolerance ||
            std::abs(frame.width() - first.width()) > tolerance ||
            std::abs(frame.height() - first.height()) > tolerance)
            return false;
        if (i == 0)
            continue;
        const double rise = frame.maxY() - frames.at(i - 1).maxY();
        if (!(rise >= step - 0.5))
            return false;
        if (!firstRise)
            firstRise = rise;
        else if (std::abs(rise - *firstRise) > tolerance)
            return false;
    }
    return true;
}

double pileTitleBandStep(int memberCount, double visibleHeight, double frontHeight,
                         std::optional<double> titleBand)
{
    const double b = band(titleBand);
    if (memberCount <= 1)
        return b;
    const double shared =
        std::min(b, std::max(0.0, visibleHeight - reservedHeight - frontHeight) / (memberCount - 1));
    return std::isfinite(shared) && shared >= minimumStep ? shared : minimumStep;
}

QList<Rect> placePile(const Rect &base, int memberCount, double step, const Rect &visible)
{
    const double w = base.width();
    const double h = base.height();
    const double rise = (memberCount - 1) * step;
    double top = base.maxY() + rise;
    top = std::min(top, visible.maxY() - margin);
    // The bottom margin wins over the top one.
    const double frontBottom = top - rise - h;
    if (frontBottom < visible.minY() + margin)
        top += visible.minY() + margin - frontBottom;
    const double low = visible.minX() + margin;
    const double high = visible.maxX() - margin - w;
    const double x = high < low ? low : std::clamp(base.minX(), low, high);
    const double frontTop = top - rise;
    QList<Rect> frames;
    for (int i = 0; i < memberCount; ++i) {
        const double y = frontTop - h + i * step;
        frames.append(Rect(std::clamp(x, visible.minX(), std::max(visible.minX(), visible.maxX() - w)),
                           std::clamp(y, visible.minY(), std::max(visible.minY(), visible.maxY() - h)),
                           w, h));
    }
    return frames;
}

} // namespace RestoredPileGeometry
