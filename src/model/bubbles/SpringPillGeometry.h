#pragma once

#include "model/appearance/RevealPillSize.h"
#include "model/values/Geometry.h"

#include <QtCore/QList>
#include <optional>

// The rules of the reveal pill that marks where hovering a screen edge reveals the Spring or
// the fan bubble: the zone a display gets, the panel that holds the pill for a zone, the capsule
// drawn inside it, its glow and its tour pulse. Geometry is in the design's screen space; inside
// the panel the pill's centre and capsule are measured from the panel's bottom-left corner,
// y upward, as the zone is. The pill panel and the reveal owners call these.
namespace SpringPillGeometry {

// A zone is this many points thick and long for each unit of pill scale.
constexpr double zoneThickness = 5;
constexpr double zoneLength = 34;
// The panel at scale 1 and length 1.
constexpr double panelShortSide = 44;
constexpr double panelLongSide = 76;
// The pointer this far from a zone, or further, leaves the pill without glow.
constexpr double glowReach = 260;
// Glow changes up to this much are not redrawn.
constexpr double glowRedrawStep = 0.01;
// The glow the tour's emphasis never lets the drawing or the shadow fall below.
constexpr double tourDrawingGlowFloor = 0.38;
constexpr double tourShadowGlowFloor = 0.45;
// One breath of the tour pulse, its peak and where in the breath the peak lies.
constexpr double tourPulseSeconds = 1.35;
constexpr double tourPulsePeakScale = 1.1;
constexpr double tourPulsePeakAt = 0.46;
constexpr double lengthChangeSeconds = 0.3;

// How much longer than standard a zone is for the user's pill length.
double zoneLengthFactor(RevealPillSize size);
// The zone's size on a display of that pill scale: thick along the edge's normal, long along it.
Size zoneSize(double screenScale, RevealPillSize size, bool horizontal);

// The pill scale that suits a display whose frame's longer side is `longestSidePoints` and whose
// physical size's longer side is `longestMillimetres` (none when the display cannot be told):
// 1 unless the size is plausible (100 to 3000 mm), then points per millimetre over 5, held
// between 1 and 1.6.
double screenPillScale(double longestSidePoints, std::optional<double> longestMillimetres);

struct Placement
{
    // Whole points; cut by the screen that holds the zone's centre.
    Rect frame;
    bool horizontal = false;
    double scale = 1;
    // The pill's target length multiple (not the one the panel was sized for).
    double lengthFactor = 1;
    // The zone's centre within the panel.
    Point pillCenter;

    bool operator==(const Placement &) const = default;
};

// The panel for a zone. `drawnLengthFactor` is the length still being drawn while a length
// change runs: the panel is never made smaller than that pill. `screenFrames` are in the
// system's order.
Placement place(const Rect &zone, std::optional<double> drawnLengthFactor,
                const QList<Rect> &screenFrames);
// Whether a window standing at `current` already stands at `target`: its corner within 1 point
// and its size within half a point, so repeated placements do not move it.
bool frameMatches(const Rect &current, const Rect &target);

// The capsule drawn for a pill centred at `center`, at `drawnLengthFactor` on its way to
// `lengthFactor`: already inset for its strokes. A vertical pill grows from its bottom edge.
Rect capsule(Point center, bool horizontal, double scale, double drawnLengthFactor,
             double lengthFactor);
// The capsule's corner radius: half its shorter side.
double capsuleRadius(const Rect &capsule);

struct GlowShadow
{
    double radius = 0;
    double opacity = 0;
};
GlowShadow glowShadow(double glow, bool tourEmphasized, double scale);

// The pill's fill and its three strokes, outer first; the fill and the innermost stroke are
// the accent, the others black and white.
struct PaintAlphas
{
    double fill = 0;
    double blackStroke = 0;
    double whiteStroke = 0;
    double accentStroke = 0;
};
PaintAlphas paintAlphas(double glow, bool tourEmphasized);
struct StrokeWidths
{
    double black = 0;
    double white = 0;
    double accent = 0;
};
StrokeWidths strokeWidths(double scale);

// The glow for the pointer `distance` points from the zone (0 inside it).
double proximityGlow(double distance);
// A new glow differs enough from the one drawn to be drawn.
bool glowNeedsRedraw(double glow, double drawnGlow);

// The pill's size factor at `phase` (0 to 1) of one tour breath: eased up to the peak and
// back, each half with the standard ease-in-ease-out.
double tourPulseScale(double phase);

} // namespace SpringPillGeometry
