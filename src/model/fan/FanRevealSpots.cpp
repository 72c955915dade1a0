/*
 * Works out, for each display, the spot in a bottom corner where the fan's bubble can be revealed,
 * and finds which display the bubble is on. The side is an input to every spot, so
 * fanRevealOnLeftSide has to settle it first. Each finished spot stores its display's frame, which
 * fanRevealCurrentScreenFrame later reads back.
 */
#include "model/fan/FanRevealSpots.h"

#include "model/bubbles/RevealSpotGeometry.h"
#include "model/bubbles/SpringPillGeometry.h"

Point fanCornerOrigin(const ScreenInfo &screen, bool leftSide)
{
    return RevealSpotGeometry::bottomCornerOrigin(RevealSpotGeometry::usableArea(screen), leftSide);
}

bool fanRevealOnLeftSide(const Rect &homeVisibleFrame, const Rect &panelFrame)
{
    // A panel centred exactly on the middle counts as right: with the display's middle at 720, a
    // panel middle of 719 gives left and 720 gives right.
    return homeVisibleFrame.midX() > panelFrame.midX();
}

SpringRevealSpot fanRevealSpot(const FanRevealDisplay &display, bool leftSide,
                               RevealPillSize pillSize)
{
    const double s = display.pillScale;
    const Point corner = fanCornerOrigin(display.screen, leftSide);
    const RevealSpotGeometry::PillArea pill =
        RevealSpotGeometry::pillArea(RevealSpotGeometry::usableArea(display.screen), leftSide,
                                     RevealSpotGeometry::pillBottomBeside(corner.y, s), s,
                                     SpringPillGeometry::zoneLengthFactor(pillSize));
    return {corner, pill.zone, pill.trigger, display.screen.frame};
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
    // Reached when the panel's centre lies in no spot's display, for example when more than half
    // of it hangs past an edge. List order decides here, not the size of the overlap.
    for (const Rect &frame : screenFrames) {
        if (frame.intersects(panelFrame))
            return frame;
    }
    return std::nullopt;
}
