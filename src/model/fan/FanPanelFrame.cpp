/*
 * Works out panel rectangles and origins by clamping, with y growing upward. A display's default
 * frame comes first; it then supplies the size, and for a remembered place also the lowest y, when
 * a stored or dropped place is brought within reach. Remembered origins come in relative to the
 * visible frame, while the returned places are in screen coordinates. Choosing the display for a
 * drop is a separate search through ranked rules.
 */
#include "model/fan/FanPanelFrame.h"

#include <algorithm>

namespace FanPanelFrame {

namespace {

// How far a fan of this height may rise past the top of the visible frame: a full-height fan
// 64 points, one 64 points shorter or more not at all.
double fanTopLift(double height)
{
    constexpr double fullLift = 64;
    // A fan 661.5 high may rise 64 points, one 621.5 high 24, and from 597.5 down none.
    const double shortfall = maximumHeight - height;
    return shortfall >= 0 ? std::max(fullLift - shortfall, 0.0) : fullLift;
}

// The panel's x for a wanted x, within the side overhang; centred when the display is too
// narrow for any.
double clampedFanX(double wanted, double width, const Rect &visible)
{
    const double minX = visible.minX() - sideOverhang;
    const double maxX = visible.maxX() - width + sideOverhang;
    // The bounds cross once the fan is more than 120 points wider than the visible frame, as with
    // 744 on 600.
    if (minX <= maxX)
        return std::min(std::max(wanted, minX), maxX);
    return visible.midX() - width / 2;
}

} // namespace

Rect fanFrame(const ScreenInfo &screen, double dockInset)
{
    const Rect &visible = screen.visibleFrame;
    // A strip kept at the bottom (a dock shown for good) leaves less of the fan below the edge.
    const double margin = visible.minY() - screen.frame.minY() > 4 ? -11 : -36;
    // The negative margin adds height: 600 visible points, a margin of -36 and no inset leave 618.
    // The minimum holds even when the room is less, so a fan can outgrow a small display.
    const double availableHeight =
        std::max(std::max(visible.height() - margin - 18 - dockInset, 0.0), minimumHeight);
    const double availableWidth = std::max(std::max(visible.width() - 64, 0.0), minimumWidth);
    const double width = std::min(availableWidth, maximumWidth);
    const double height = std::min(availableHeight, maximumHeight);
    return {{visible.minX() + (visible.width() - width) * 0.5, visible.minY() + margin + dockInset},
            {width, height}};
}

Rect positionedFanFrame(const Rect &frame, Point storedOrigin, const Rect &visibleFrame)
{
    const double x = clampedFanX(storedOrigin.x + visibleFrame.minX(), frame.width(), visibleFrame);
    const double top = fanTopLift(frame.height()) + visibleFrame.maxY() - frame.height();
    // On a short display the default y can already lie above the top limit; the default then wins,
    // and the clamp never runs with crossed bounds.
    const double y = frame.minY() <= top
                         ? std::min(std::max(storedOrigin.y + visibleFrame.minY(), frame.minY()), top)
                         : frame.minY();
    return {{x, y}, frame.size};
}

Point droppedFanOrigin(const Rect &frame, const Rect &dropped, const Rect &visibleFrame)
{
    // The centre is kept rather than the left edge, because the dropped panel may differ in width
    // from this display's fan.
    const double x = clampedFanX(dropped.midX() - frame.width() / 2, frame.width(), visibleFrame);
    const double top = fanTopLift(frame.height()) + visibleFrame.maxY() - frame.height();
    const double y = top >= visibleFrame.minY()
                         ? std::min(std::max(dropped.minY(), visibleFrame.minY()), top)
                         : visibleFrame.minY();
    return {x, y};
}

std::optional<qsizetype> droppedFanScreenIndex(const ScreenLayout &layout,
                                               const std::optional<QString> &targetName,
                                               Point panelCentre,
                                               const std::optional<QString> &panelScreenName)
{
    const QList<ScreenInfo> &screens = layout.screens;
    const auto firstWhere = [&screens](const auto &matches) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < screens.size(); ++i) {
            if (matches(screens.at(i)))
                return i;
        }
        return std::nullopt;
    };
    // An absent name matches no display, not even one that has no name itself.
    const auto named = [](const std::optional<QString> &name) {
        return [name](const ScreenInfo &screen) {
            return name && screen.name == *name;
        };
    };
    if (const auto target = firstWhere(named(targetName)))
        return target;
    if (const auto underPointer = firstWhere(
            [&layout](const ScreenInfo &screen) { return screen.frame.contains(layout.pointer); }))
        return underPointer;
    if (const auto holdingCentre = firstWhere(
            [panelCentre](const ScreenInfo &screen) { return screen.frame.contains(panelCentre); }))
        return holdingCentre;
    if (const auto own = firstWhere(named(panelScreenName)))
        return own;
    if (layout.mainScreen())
        return layout.mainIndex;
    if (!screens.isEmpty())
        return 0;
    return std::nullopt;
}

} // namespace FanPanelFrame
