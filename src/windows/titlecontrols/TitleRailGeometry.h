#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

// The pure geometry of a note's title-controls rail, in the design's screen space (y up): where
// the pointer counts as over the title or on its way to the rail, and where the rail stands
// beside or above its note. No window is read here; callers pass the frames.
namespace TitleRailGeometry {

inline constexpr double railThickness = 40;
inline constexpr double railLength = 115.5;
inline constexpr double panelOutset = 3;
inline constexpr double gap = 7;
inline constexpr double inset = 4.75;
inline constexpr double nudge = 1;
inline constexpr double rowScreenMargin = 2;
inline constexpr double titleBandHeight = 56;
inline constexpr double hitZoneReach = 24;
inline constexpr double hitZoneInside = 21;
inline constexpr double sideStripMaxHeight = 163.5;
inline constexpr double sideStripTitleAllowance = 34;
inline constexpr double nearRailMargin = 10;
inline constexpr double pinnedEdgeTolerance = 1.5;
// The slide of a hiding or revealing rail toward its note.
inline constexpr double slideDistance = 16;

// The note's top band the title lives in.
Rect titleBand(const Rect &window);
// The area an arrow cursor covers below and to the right of its hot spot.
Rect cursorFootprint(Point pointer);

struct TitleHits
{
    // In the band above the note or in one of the strips across its top side edges.
    bool inHitZone = false;
    // The title band under the cursor footprint; empty when they do not meet.
    std::optional<Rect> bandUnderCursor;
};
TitleHits titleHits(const Rect &window, Point pointer);

// The top side strips of the title: how far down and how far in from each side edge they reach.
double sideStripHeight(const Rect &window);
double sideStripWidth(const Rect &window);
// Whether the pointer is in a side strip (the occlusion test is the caller's).
bool inTitleSideStrip(const Rect &window, Point pointer);

// The panel around a rail rect; a non-finite rect is returned as it is.
Rect railPanelFrame(const Rect &rail);
Size panelSize(bool row);

double leftColumnX(const Rect &window);
double rightColumnX(const Rect &window);
double columnTop(const Rect &window, bool titleShown);
double rowAboveY(const Rect &window);
double rowBelowY(const Rect &window);

// The column beside the note on the given side, clamped into the visible frame when known.
Rect columnRect(const Rect &window, const std::optional<Rect> &visible, bool left, bool titleShown);
// The row centred above or below a collapsed note.
Rect rowRect(const Rect &window, const std::optional<Rect> &visible, bool below);
// Whether a row above the note would leave the visible frame.
bool rowMustSitBelow(const Rect &window, const std::optional<Rect> &visible);

struct SideFit
{
    bool left = true;
    bool right = true;
};
SideFit sideFit(const Rect &window, const std::optional<Rect> &visible);
// The column's side from the preference and what fits; a side that would cover the note's
// open context popover is given up for the other when that one fits and stays clear.
bool chooseLeftSide(const Rect &window, const std::optional<Rect> &visible, bool preferLeft,
                    bool titleShown, const std::optional<Rect> &popover);

// A rail flush with the screen edge on its side, and the pointer pressed into that edge: the
// probe point just beyond the edge, or none when the pointer is not pinned there.
std::optional<Point> pinnedEdgeProbe(const Rect &panel, const Rect &screen, bool railLeft,
                                     Point pointer);

// What lies under a point, from the top of the window stack down.
enum class Surface { Owner, Ignored, Blocker, Desktop };
// Skips ignored windows; the first blocker occludes, the first owner or desktop does not. A
// list of ignored windows only does not occlude either.
bool unoccluded(const QList<Surface> &surfaces);

// 0 when no drag runs, 1 for a drag of this note, 2 for any other drag.
int dragTickCode(const QUuid &noteID, const std::optional<QUuid> &draggingNoteID, bool anyDrag);

} // namespace TitleRailGeometry
