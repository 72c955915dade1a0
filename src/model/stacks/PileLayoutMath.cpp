/*
 * Computes sizes, steps and frames for piles of equally large members, front first and each
 * further member one step higher. A layout settles the member size, then the step from the height
 * left over, and hands both to placePile, which fits the pile to its screen. Other functions pick
 * the frame to lay out from, detect bands that are too tight, and carry a pile along when its
 * front changes.
 */
#include "model/stacks/PileLayoutMath.h"

#include <algorithm>
#include <cmath>

namespace PileLayoutMath {

namespace {

// Room a pile leaves on its screen for the menu bar and the stack chrome.
double freeHeight(double visibleHeight, double taken)
{
    return visibleHeight - 56 - 41.9 - taken;
}
constexpr double screenInset = 28;
constexpr double minimumBand = 20;
constexpr double defaultBand = 42.5;
constexpr double minimumStep = 17;

double nonNegativeFinite(double v)
{
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

double stackMemberHeight(int count, const Rect &visibleFrame, double band)
{
    const double height = nonNegativeFinite(visibleFrame.height());
    const double buried = std::max(count - 1, 0);
    // The floor of 130 is applied last and holds even when the screen is too low. Five members
    // with a band of 42.5 on a height of 800 have 532.1 free, so 0.6 of the height, 480, decides.
    return std::max(130.0, std::min({freeHeight(height, nonNegativeFinite(band) * buried),
                                     0.6 * height, 600.0}));
}

double titleBand(std::optional<double> titleBandHeight)
{
    return titleBandHeight ? std::max(*titleBandHeight, minimumBand) : defaultBand;
}

double pileTitleBandStep(int count, double visibleHeight, double frontHeight,
                         std::optional<double> titleBandHeight)
{
    const double band = titleBand(titleBandHeight);
    if (count <= 1)
        return band;
    const double step =
        std::min(band, std::max(0.0, freeHeight(visibleHeight, frontHeight)) / (count - 1));
    // With 800 visible and a front of 480, 222.1 remain: 5 members keep a 42.5 band, 10 get about
    // 24.7, and 20 would get 11.7 and are raised to 17, which placePile then has to fit.
    return step >= minimumStep ? step : minimumStep;
}

QList<Rect> placePile(int count, double step, const Rect &base, const Rect &visibleFrame)
{
    const Rect &v = visibleFrame;
    const double w = base.width();
    const double h = base.height();
    const double rise = std::max(count - 1, 0) * step;
    double top = base.maxY() + rise;
    // The top limit is applied first and the bottom one second, so a pile too tall for both insets
    // keeps its front above the bottom inset and runs over at the top.
    if (top > v.maxY() - screenInset)
        top = v.maxY() - screenInset;
    const double frontBottom = top - rise - h;
    if (frontBottom < v.minY() + screenInset)
        top += v.minY() + screenInset - frontBottom;
    const double low = v.minX() + screenInset;
    const double high = v.maxX() - screenInset - w;
    // std::clamp needs low <= high; a member too wide for both insets takes the left one.
    const double x = low <= high ? std::clamp(base.minX(), low, high) : low;
    const double frontTop = top - rise;
    QList<Rect> frames;
    for (int i = 0; i < count; ++i) {
        const double y = frontTop - h + i * step;
        // The last clamp works on each member: those that would pass the visible top all stop
        // there, and the bands between them shrink to nothing.
        frames.append({std::min(std::max(x, v.minX()), v.maxX() - w),
                       std::min(std::max(y, v.minY()), v.maxY() - h), w, h});
    }
    return frames;
}

std::optional<qsizetype> pileAnchorIndex(const QList<std::optional<Rect>> &frames)
{
    std::optional<qsizetype> anchor;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames.at(i) && (!anchor || frames.at(i)->minY() < frames.at(*anchor)->minY()))
            anchor = i;
    }
    return anchor;
}

QList<Rect> relaidPile(const QList<std::optional<Rect>> &frames, const Rect &frontWindowFrame,
                       const Rect &visibleFrame, std::optional<double> titleBandHeight)
{
    const int count = int(frames.size());
    const std::optional<qsizetype> anchor = pileAnchorIndex(frames);
    const Rect &source = anchor ? *frames.at(*anchor) : frontWindowFrame;
    const double step =
        pileTitleBandStep(count, visibleFrame.height(), source.height(), titleBandHeight);
    // The anchor stands its index in steps above the front: index 2 at a step of 40 moves the base
    // down 80.
    const Rect base = anchor ? source.offsetBy(0, -double(*anchor) * step) : source;
    return placePile(count, step, base, visibleFrame);
}

bool sameToHalfPoint(const Rect &current, const Rect &target)
{
    // Rounded values are compared, not the difference: 10.2 becomes 10 and 10.3 becomes 10.5, so
    // these two differ.
    const auto half = [](double v) { return std::round(v * 2) / 2; };
    return half(current.minX()) == half(target.minX()) &&
           half(current.minY()) == half(target.minY()) &&
           half(current.width()) == half(target.width()) &&
           half(current.height()) == half(target.height());
}

Size pileMemberSize(const Size &source, int count, const Rect &visibleFrame, double band)
{
    const double cap = std::min(0.35 * visibleFrame.width(), 360.0);
    const double memberHeight = stackMemberHeight(count, visibleFrame, band);
    // A dimension within its cap is kept as it is; on a visible width of 500 the cap is 175, so a
    // source width of 400 becomes 220.
    return {cap < source.width ? std::max(cap, 220.0) : source.width,
            memberHeight < source.height ? std::max(memberHeight, 52.0) : source.height};
}

QList<Rect> layoutPileAroundFrame(int count, const Rect &anchor, const Rect &visibleFrame,
                                  std::optional<double> titleBandHeight)
{
    if (count <= 0)
        return {};
    const Rect a = anchor.standardized();
    const Size size = pileMemberSize(a.size, count, visibleFrame, titleBand(titleBandHeight));
    const double step = pileTitleBandStep(count, visibleFrame.height(), size.height,
                                          titleBandHeight);
    // The front stands one step per buried member below the anchor's top.
    const double frontTop = a.maxY() - (count - 1) * step;
    return placePile(count, step, {a.minX(), frontTop - size.height, size.width, size.height},
                     visibleFrame);
}

std::optional<double> titleBandRefitStep(int count, const Rect &visibleFrame, const Rect &front,
                                         const Rect &second, std::optional<double> titleBandHeight)
{
    if (count < 2)
        return std::nullopt;
    const double expected =
        pileTitleBandStep(count, visibleFrame.height(), front.height(), titleBandHeight);
    // Only bands more than half a point too tight ask for a refit; wider ones are left.
    if (!(expected - 0.5 > second.maxY() - front.maxY()))
        return std::nullopt;
    return expected;
}

Rect clampedPileFrontFrame(const Rect &frame)
{
    const double width = std::round(std::clamp(frame.width(), 220.0, 16000.0));
    const double height = std::round(std::clamp(frame.height(), 130.0, 16000.0));
    // The top edge is held and the height changes from below: top 500.4 and height 100 give top
    // 500, height 130 and bottom 370.
    const double top = std::round(frame.maxY());
    return {std::round(frame.minX()), top - height, width, height};
}

QHash<QUuid, Rect> pileFramesFollowingFront(const QList<QUuid> &members,
                                            const QHash<QUuid, Rect> &oldFrames,
                                            const Rect &newFront)
{
    QHash<QUuid, Rect> frames;
    // Offsets are taken from the front's old top, so without that frame nothing can follow; a
    // member 40 above it stays 40 above the new top, before rounding.
    if (members.isEmpty() || !oldFrames.contains(members.constFirst()))
        return frames;
    const double oldFrontTop = oldFrames.value(members.constFirst()).maxY();
    for (const QUuid &id : members) {
        const auto old = oldFrames.constFind(id);
        if (old == oldFrames.cend())
            continue;
        const double top = newFront.maxY() + (old->maxY() - oldFrontTop);
        frames.insert(id, {std::round(newFront.minX()), std::round(top - newFront.height()),
                           std::round(newFront.width()), std::round(newFront.height())});
    }
    return frames;
}

} // namespace PileLayoutMath
