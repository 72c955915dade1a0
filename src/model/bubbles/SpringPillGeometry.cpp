#include "model/bubbles/SpringPillGeometry.h"

#include "model/values/TimingCurves.h"

#include <QtCore/QEasingCurve>
#include <algorithm>
#include <cmath>

namespace SpringPillGeometry {

namespace {

constexpr double longPillFactor = 1.575;
constexpr double smallestScale = 1;
constexpr double largestScale = 1.6;
constexpr double pointsPerMillimetrePerScale = 5;
constexpr double smallestPlausibleMillimetres = 100;
constexpr double largestPlausibleMillimetres = 3000;
// The horizontal pill is a little longer than the zone's length; the vertical one is not.
constexpr double horizontalPillLength = 36;
constexpr double verticalPillLength = 34;
constexpr double pillThickness = 8;
constexpr double capsuleInset = 1.3;

} // namespace

double zoneLengthFactor(RevealPillSize size)
{
    return size == RevealPillSize::Long ? longPillFactor : 1;
}

Size zoneSize(double screenScale, RevealPillSize size, bool horizontal)
{
    const double thickness = zoneThickness * screenScale;
    const double length = zoneLength * screenScale * zoneLengthFactor(size);
    return horizontal ? Size{length, thickness} : Size{thickness, length};
}

double screenPillScale(double longestSidePoints, std::optional<double> longestMillimetres)
{
    if (!longestMillimetres || !(longestSidePoints > 0) ||
        !(*longestMillimetres >= smallestPlausibleMillimetres &&
          *longestMillimetres <= largestPlausibleMillimetres))
        return 1;
    return std::clamp(longestSidePoints / *longestMillimetres / pointsPerMillimetrePerScale,
                      smallestScale, largestScale);
}

Placement place(const Rect &zone, std::optional<double> drawnLengthFactor,
                const QList<Rect> &screenFrames)
{
    const double width = zone.width();
    const double height = zone.height();
    Placement placement;
    placement.scale = std::max(1.0, std::min(width, height) / zoneThickness);
    placement.lengthFactor =
        std::max(1.0, std::max(width, height) / (zoneLength * placement.scale));
    placement.horizontal = width > height;
    const double sizedFor = drawnLengthFactor ? std::max(placement.lengthFactor, *drawnLengthFactor)
                                              : placement.lengthFactor;
    const double longSide = std::round(panelLongSide * placement.scale * sizedFor);
    const double shortSide = std::round(panelShortSide * placement.scale);
    const Size size = placement.horizontal ? Size{longSide, shortSide} : Size{shortSide, longSide};
    const Point center{zone.midX(), zone.midY()};
    Rect frame(center.x - size.width / 2, center.y - size.height / 2, size.width, size.height);
    const auto screen = std::find_if(screenFrames.begin(), screenFrames.end(),
                                     [&](const Rect &s) { return s.contains(center); });
    if (screen != screenFrames.end())
        frame = frame.touchingIntersection(*screen).value_or(frame);
    const double left = std::round(frame.minX());
    const double bottom = std::round(frame.minY());
    placement.frame =
        Rect(left, bottom, std::round(frame.maxX()) - left, std::round(frame.maxY()) - bottom);
    placement.pillCenter = {center.x - left, center.y - bottom};
    return placement;
}

bool frameMatches(const Rect &current, const Rect &target)
{
    return std::abs(current.minX() - target.minX()) <= 1 &&
           std::abs(current.minY() - target.minY()) <= 1 &&
           std::abs(current.width() - target.width()) <= 0.5 &&
           std::abs(current.height() - target.height()) <= 0.5;
}

Rect capsule(Point center, bool horizontal, double scale, double drawnLengthFactor,
             double lengthFactor)
{
    Rect pill;
    if (horizontal) {
        const double length = horizontalPillLength * drawnLengthFactor * scale;
        const double thickness = pillThickness * scale;
        pill = Rect(center.x - length / 2, center.y - thickness / 2, length, thickness);
    } else {
        const double thickness = pillThickness * scale;
        const double bottom = center.y - (verticalPillLength * lengthFactor + 1) * scale / 2;
        pill = Rect(center.x - thickness / 2, bottom, thickness,
                    verticalPillLength * drawnLengthFactor * scale);
    }
    return pill.insetBy(capsuleInset * scale, capsuleInset * scale);
}

double capsuleRadius(const Rect &capsule)
{
    return std::max(0.0, std::min(capsule.width(), capsule.height()) / 2);
}

GlowShadow glowShadow(double glow, bool tourEmphasized, double scale)
{
    const double g = std::max(glow, tourEmphasized ? tourShadowGlowFloor : 0.0);
    return {(2.5 + 3.5 * g) * scale, 0.0891395 + 0.430861 * g};
}

PaintAlphas paintAlphas(double glow, bool tourEmphasized)
{
    const double g = std::max(glow, tourEmphasized ? tourDrawingGlowFloor : 0.0);
    return {0.252562 + 0.587438 * g, 0.178279 + 0.221721 * g, 0.126282 + 0.233718 * g,
            0.534838 + 0.465162 * g};
}

StrokeWidths strokeWidths(double scale)
{
    return {2.6 * scale, 1.7 * scale, 0.9 * scale};
}

double proximityGlow(double distance)
{
    return std::clamp(1 - distance / glowReach, 0.0, 1.0);
}

bool glowNeedsRedraw(double glow, double drawnGlow)
{
    return std::abs(glow - drawnGlow) > glowRedrawStep;
}

double tourPulseScale(double phase)
{
    static const QEasingCurve curve = easeInEaseOutCurve();
    const double t = std::clamp(phase, 0.0, 1.0);
    const double rise =
        t < tourPulsePeakAt
            ? curve.valueForProgress(t / tourPulsePeakAt)
            : 1 - curve.valueForProgress((t - tourPulsePeakAt) / (1 - tourPulsePeakAt));
    return 1 + (tourPulsePeakScale - 1) * rise;
}

} // namespace SpringPillGeometry
