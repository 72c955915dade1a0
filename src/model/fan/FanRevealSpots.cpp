#include "model/fan/FanRevealSpots.h"

#include "model/bubbles/SpringPillGeometry.h"
#include "model/stacks/BubbleGeometry.h"

namespace {

constexpr double revealCornerInset = 10;
// A visible frame this far above the full frame's bottom leaves room for a Dock.
constexpr double dockThreshold = 12;
// A base-length pill starts this much lower than one centred on the bubble.
constexpr double pillDrop = 11.5;
// The trigger runs from the edge to this far past the pill's inner side, and as far beyond
// its ends.
constexpr double triggerWidth = 18;
constexpr double triggerMargin = 10;

} // namespace

Point fanCornerOrigin(const ScreenInfo &screen, bool leftSide)
{
    const Rect &visible = screen.visibleFrame;
    const Rect &base =
        visible.minY() - screen.frame.minY() > dockThreshold ? screen.frame : visible;
    const double x = leftSide ? visible.minX() + revealCornerInset
                              : visible.maxX() - BubbleGeometry::footprint - revealCornerInset;
    return {x, base.minY() + revealCornerInset};
}

bool fanRevealOnLeftSide(const Rect &homeVisibleFrame, const Rect &panelFrame)
{
    return homeVisibleFrame.midX() > panelFrame.midX();
}

SpringRevealSpot fanRevealSpot(const FanRevealDisplay &display, bool leftSide,
                               RevealPillSize pillSize)
{
    const Rect &visible = display.screen.visibleFrame;
    const double s = display.pillScale;
    const Point corner = fanCornerOrigin(display.screen, leftSide);
    const double centreY = corner.y + BubbleGeometry::centerOffset;
    // The pill lies one thickness in from the edge.
    const double inset = SpringPillGeometry::zoneThickness * s;
    const Size size = SpringPillGeometry::zoneSize(s, pillSize, false);
    const Rect zone(Point{leftSide ? visible.minX() + inset : visible.maxX() - inset - size.width,
                          centreY - SpringPillGeometry::zoneLength / 2 * s - pillDrop},
                    size);
    const Rect trigger(leftSide ? visible.minX() : visible.maxX() - triggerWidth * s,
                       zone.y() - triggerMargin * s, triggerWidth * s,
                       zone.height() + 2 * triggerMargin * s);
    return {corner, zone, trigger, display.screen.frame};
}

QList<SpringRevealSpot> fanRevealSpots(const QList<FanRevealDisplay> &displays, bool leftSide,
                                       RevealPillSize pillSize)
{
    QList<SpringRevealSpot> spots;
    spots.reserve(displays.size());
    for (const FanRevealDisplay &display : displays)
        spots.append(fanRevealSpot(display, leftSide, pillSize));
    return spots;
}

std::optional<Rect> fanRevealCurrentScreenFrame(const QList<SpringRevealSpot> &spots,
                                                const QList<Rect> &screenFrames,
                                                const Rect &panelFrame)
{
    const Point centre{panelFrame.midX(), panelFrame.midY()};
    for (const SpringRevealSpot &spot : spots) {
        if (spot.screenFrame.contains(centre))
            return spot.screenFrame;
    }
    for (const Rect &frame : screenFrames) {
        if (frame.intersects(panelFrame))
            return frame;
    }
    return std::nullopt;
}
