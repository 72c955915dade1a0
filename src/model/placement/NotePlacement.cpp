/*
 * Computes note window frames by plain arithmetic on a ScreenLayout; nothing here moves a window.
 * Most rules first settle on one visible frame through placementScreenFrame, then bound the size,
 * then the origin, because the origin's limits depend on the final size. Saved frames go through
 * frameOnVisibleScreen, which leaves them alone while enough of them shows and otherwise hands
 * them to fittedNoteFrame. New, bulk, copied and centred placements each have their own stepping
 * rule. Since y grows upward, stepping down the screen subtracts from y.
 */
#include "model/placement/NotePlacement.h"

#include "model/values/FiniteOr.h"
#include "model/values/ScreenLayout.h"
#include "model/values/UsableRect.h"

#include <cmath>

namespace NotePlacement {
namespace {

// Twice fitMargin: a note of the largest fitted width, 1384 on a 1400 wide screen, leaves exactly
// 8 points on each side, so the range for its origin is still not empty.
constexpr double screenSizeReserve = 16;
constexpr double fitMargin = 8;
constexpr double newNoteInset = 24;
constexpr double newNoteStep = 28;
constexpr double passShift = 14;
constexpr int cascadePasses = 3;
constexpr int slotsPerPass = 20;
constexpr double takenDistance = 12;

// CGRectIntersection: none when the rectangles do not meet; touching edges give a zero side.
std::optional<Rect> intersection(const Rect &a, const Rect &b)
{
    const double minX = std::max(a.minX(), b.minX());
    const double maxX = std::min(a.maxX(), b.maxX());
    const double minY = std::max(a.minY(), b.minY());
    const double maxY = std::min(a.maxY(), b.maxY());
    // Written as negations so that a NaN bound also counts as no overlap.
    if (!(minX <= maxX) || !(minY <= maxY))
        return {};
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// x inside [low, high] when that range is not empty, else low.
double clampIntoRange(double value, double low, double high)
{
    // std::clamp is undefined when low exceeds high, which happens when the minimum note size does
    // not fit the screen. The left or bottom margin is then kept and the far side runs over.
    return high >= low ? std::clamp(value, low, high) : low;
}

std::optional<Rect> visibleFrameUnderPointer(const ScreenLayout &layout)
{
    if (auto screen = layout.screenUnderPointer())
        return screen->visibleFrame;
    return {};
}

} // namespace

bool isValidScreenArea(const Rect &area)
{
    return isFinite(area) && area.width() > 0 && area.height() > 0;
}

Rect placementScreenFrame(const ScreenLayout &layout, std::optional<Rect> candidate)
{
    // The pointer's screen stands in only for a candidate that was not given. One that was given
    // but is not valid goes straight on to the main screen.
    if (!candidate)
        candidate = visibleFrameUnderPointer(layout);
    if (candidate && isValidScreenArea(*candidate))
        return *candidate;
    if (auto main = layout.mainScreen())
        return main->visibleFrame;
    if (!layout.screens.isEmpty())
        return layout.screens.constFirst().visibleFrame;
    return fallbackScreenArea;
}

Size defaultNoteSize(const ScreenLayout &layout, Size preferredSize, std::optional<Rect> area)
{
    const Rect screen = placementScreenFrame(layout, area);
    // The minimum is applied outside the screen limit, so a tiny screen still gives a note of 220
    // by 52. On a 1400 by 900 area the bounds are 600 and 800; a preferred size of 700 by NaN
    // becomes 600 by 480.
    const double widthBound =
        std::max(minimumNoteSize.width,
                 std::min(screen.width() - screenSizeReserve, maximumDefaultNoteSize.width));
    const double heightBound =
        std::max(minimumNoteSize.height,
                 std::min(screen.height() - screenSizeReserve, maximumDefaultNoteSize.height));
    const double width = finiteOr(preferredSize.width, fallbackNoteSize.width);
    const double height = finiteOr(preferredSize.height, fallbackNoteSize.height);
    return {std::min(widthBound, std::max(minimumNoteSize.width, width)),
            std::min(heightBound, std::max(minimumNoteSize.height, height))};
}

Rect fittedNoteFrame(const ScreenLayout &layout, Size preferredSize, const Rect &frame,
                     std::optional<Rect> area)
{
    const Rect screen = placementScreenFrame(layout, area);
    // Replaces only a side that is not finite or not positive; a usable side keeps its own length,
    // so one axis can be repaired without touching the other.
    const Size fallback = defaultNoteSize(layout, preferredSize, screen);
    const auto usable = [](double side) {
        return std::isfinite(side) && side > 0;
    };
    const double w = usable(frame.width()) ? frame.width() : fallback.width;
    const double h = usable(frame.height()) ? frame.height() : fallback.height;
    // No default-size cap here: an existing note may be larger than a new one.
    const double width =
        std::min(std::max(w, minimumNoteSize.width),
                 std::max(screen.width() - screenSizeReserve, minimumNoteSize.width));
    const double height =
        std::min(std::max(h, minimumNoteSize.height),
                 std::max(screen.height() - screenSizeReserve, minimumNoteSize.height));
    // A lost coordinate falls back to the first new-note position, 24 points in from the top left.
    // The height is subtracted because the origin is the bottom edge.
    const double proposedX = finiteOr(frame.x(), screen.minX() + newNoteInset);
    const double proposedY = finiteOr(frame.y(), screen.maxY() - newNoteInset - height);
    // In a 1400 wide area a note 330 wide at x 1300 moves to 1400 - 330 - 8 = 1062.
    const double x =
        clampIntoRange(proposedX, screen.minX() + fitMargin, screen.maxX() - width - fitMargin);
    const double y =
        clampIntoRange(proposedY, screen.minY() + fitMargin, screen.maxY() - height - fitMargin);
    return {x, y, width, height};
}

Rect nextNewNoteFrame(const ScreenLayout &layout, Size preferredSize,
                      const QList<Point> &takenOrigins)
{
    const Rect screen = placementScreenFrame(layout, visibleFrameUnderPointer(layout));
    const Size size = defaultNoteSize(layout, preferredSize, screen);
    const auto isTaken = [&](double x, double y) {
        return std::any_of(takenOrigins.begin(), takenOrigins.end(), [&](Point taken) {
            // Both axes must be close for a slot to count as taken; a window level with it but far
            // to the side does not block it.
            return std::abs(taken.x - x) < takenDistance && std::abs(taken.y - y) < takenDistance;
        });
    };
    // Each pass starts 14 points further right and down, half a slot step. That is more than
    // takenDistance, so windows standing exactly on one pass's slots do not block the next pass.
    // For a 330 by 480 note in the 1400 by 900 area, pass 0 starts at (24, 396) and has 14 slots
    // before the bottom inset ends it; pass 1 starts at (38, 382).
    for (int pass = 0; pass < cascadePasses; ++pass) {
        const double baseX = screen.minX() + newNoteInset + passShift * pass;
        const double topY = screen.maxY() - newNoteInset - size.height - passShift * pass;
        for (int slot = 0; slot < slotsPerPass; ++slot) {
            const double x = baseX + newNoteStep * slot;
            // Later slots only go further right and down, so the first one that does not fit ends
            // the pass.
            if (x + size.width > screen.maxX() - newNoteInset)
                break;
            const double y = topY - newNoteStep * slot;
            if (y < screen.minY() + newNoteInset)
                break;
            if (!isTaken(x, y))
                return {x, y, size.width, size.height};
        }
    }
    // With no free slot the first one is used again, on top of whatever stands there.
    return {screen.minX() + newNoteInset, screen.maxY() - newNoteInset - size.height, size.width,
            size.height};
}

Rect frameOnVisibleScreen(const ScreenLayout &layout, Size preferredSize, const Rect &frame)
{
    if (!isPlausibleNoteFrame(frame))
        return fittedNoteFrame(layout, preferredSize, frame);
    const QList<Rect> visible = layout.visibleFrames();
    // With no screens known there is nothing to judge by, so the frame is kept rather than moved
    // to the fallback area.
    if (visible.isEmpty())
        return frame;
    // A note 330 wide with only 50 points showing at a screen's edge fails the 80 point test and
    // is fitted to the screen under the pointer.
    if (frameIsOnScreens(visible, frame, 80, 40))
        return frame;
    return fittedNoteFrame(layout, preferredSize, frame, visibleFrameUnderPointer(layout));
}

bool isPlausibleNoteFrame(const Rect &frame)
{
    return isUsableWindowFrame(frame);
}

bool frameIsOnScreens(const QList<Rect> &screens, const Rect &frame, double minVisibleWidth,
                      double minVisibleHeight)
{
    if (!isFinite(frame) || !(frame.width() > 0) || !(frame.height() > 0))
        return false;
    if (std::isnan(minVisibleWidth) || std::isnan(minVisibleHeight) || minVisibleWidth < 0 ||
        minVisibleHeight < 0)
        return false;
    for (const Rect &screen : screens) {
        if (!isValidScreenArea(screen))
            continue;
        const auto overlap = intersection(screen, frame);
        if (!overlap)
            continue;
        // The thresholds are capped by the frame's own sides: a note 52 high needs 40 points
        // showing, one 30 high needs all 30. The overlap must be reached on a single screen; parts
        // on two screens are not added up.
        if (overlap->width() >= std::min(frame.width(), minVisibleWidth) &&
            overlap->height() >= std::min(frame.height(), minVisibleHeight))
            return true;
    }
    return false;
}

std::optional<qsizetype> screenIndexForFrame(const QList<Rect> &screens,
                                             std::optional<qsizetype> preferredIndex,
                                             const Rect &frame)
{
    std::optional<qsizetype> best;
    double bestArea = 0;
    if (isValidScreenArea(frame)) {
        for (qsizetype i = 0; i < screens.size(); ++i) {
            if (!isValidScreenArea(screens.at(i)))
                continue;
            const auto overlap = intersection(screens.at(i), frame);
            if (!overlap || !(overlap->width() > 0) || !(overlap->height() > 0))
                continue;
            const double area = overlap->width() * overlap->height();
            // Equal overlap goes to the preferred screen, otherwise to the earlier one. A frame
            // split evenly over screens 0 and 1 gives 1 when 1 is preferred, else 0.
            const bool takesTie = area == bestArea && preferredIndex && best != preferredIndex &&
                                  i == *preferredIndex;
            if (!best || area > bestArea || takesTie) {
                best = i;
                bestArea = area;
            }
        }
    }
    if (best)
        return best;
    // Reached when the frame is invalid or shares no area with a valid screen; the preferred index
    // is then checked only against the list's range.
    if (preferredIndex && *preferredIndex >= 0 && *preferredIndex < screens.size())
        return preferredIndex;
    return {};
}

Rect cascadeSlotFrame(int index, const Rect &visibleFrame, Size maximumSize)
{
    const double width = std::min(0.9 * visibleFrame.width(), maximumSize.width);
    const double height = std::min(0.9 * visibleFrame.height(), maximumSize.height);
    const double step = newNoteStep * std::clamp(index, 0, 20);
    const double x = std::min(visibleFrame.maxX() - width - newNoteInset,
                              visibleFrame.minX() + newNoteInset + step);
    // The bottom inset wins over the step. In a 1400 by 900 frame with a 330 by 480 note, index 3
    // gives (108, 312), while index 20 would give y -164 and stays at 24.
    const double y = std::max(visibleFrame.maxY() - newNoteInset - height - step,
                              visibleFrame.minY() + newNoteInset);
    return {x, y, width, height};
}

Rect copiedNoteFrame(const ScreenLayout &layout, const Rect &frame)
{
    constexpr double offset = 22;
    constexpr double inset = 12;
    // The screen is chosen by full frames but the copy is placed in the visible frame. The index
    // is used on layout.screens, so frames() must keep the same order.
    const auto index = screenIndexForFrame(layout.frames(), {}, frame);
    std::optional<ScreenInfo> screen =
        index ? std::optional(layout.screens.at(*index)) : layout.screenUnderPointer();
    const Rect visible = screen ? screen->visibleFrame : fallbackScreenArea;
    // A copy of a note at (100, 300) goes to (122, 278), with its size unchanged. The outer min
    // decides when the note is too large for the insets, which keeps its right and top edges
    // inside.
    const double x = std::min(visible.maxX() - frame.width() - inset,
                              std::max(frame.minX() + offset, visible.minX() + inset));
    const double y = std::min(visible.maxY() - frame.height() - inset,
                              std::max(frame.minY() - offset, visible.minY() + inset));
    return {x, y, frame.width(), frame.height()};
}

QList<Point> centredCascadeOrigins(const Rect &visibleFrame, qsizetype count, Size firstSize)
{
    constexpr double margin = 72;
    QList<Point> origins;
    if (count <= 0)
        return origins;
    // Avoids dividing by zero for a single window, whose step is never applied.
    const double steps = count > 1 ? double(count - 1) : 1.0;
    // The steps shrink as the count grows, but not below 8 and 4, so a very long cascade can
    // outgrow the visible frame.
    const double dx =
        std::clamp((visibleFrame.width() - firstSize.width - margin) / steps, 8.0, 46.0);
    const double dy =
        std::clamp((visibleFrame.height() - firstSize.height - margin) / steps, 4.0, 16.0);
    const double spanX = dx * double(count - 1) + firstSize.width;
    const double spanY = dy * double(count - 1);
    // Origins are bottom edges, so the middle is lowered by half a height. Three 330 by 480
    // windows in 1400 by 900 step by 46 and 16 and stand at (489, 226), (535, 210) and (581, 194).
    const Point centre{visibleFrame.midX(), visibleFrame.midY() - firstSize.height / 2};
    const Point start{centre.x - spanX / 2, centre.y - spanY / 2};
    const Point end{centre.x + spanX / 2, centre.y + spanY / 2};
    origins.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        origins.append({start.x + dx * double(i), end.y - dy * double(i)});
    return origins;
}

} // namespace NotePlacement
