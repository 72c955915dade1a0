/*
 * Computes where a divider lies in its text span, which part of it a point hits, how a drag moves
 * or resizes it, and which colours its two hairlines take. The functions keep no state: a drag
 * passes in its starting values with the total distance since then, and gets the next position
 * back. Positions from frame() and moveStep() pass through the shared clampedOrigin(), whereas
 * resizeStep() checks the span's edges itself.
 */
#include "objects/dividers/DividerGeometry.h"

#include "model/objects/FloatingDivider.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"

#include <algorithm>
#include <cmath>

namespace DividerGeometry {

namespace {

Point clampedOrigin(const Point &proposed, double width, const Span &span)
{
    return FloatingObjectsShared::clampedOrigin(proposed, {0, 0, width, viewHeight}, span);
}

double middleY(const Size &bounds)
{
    return bounds.height / 2;
}

// The plain weighted sum the dark-background test uses (not the WCAG luminance).
double luma(const Rgb &color)
{
    return 0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue;
}

} // namespace

double centerX(const Span &span)
{
    return (span.minX + span.maxX) / 2;
}

Rect frame(const FloatingDivider &record, const Span &span)
{
    const double left = span.minX;
    const double right = span.maxX;
    // A span narrower than minimumWidth, even a reversed one, still gives a divider of
    // minimumWidth.
    const double full = std::max(std::max(0.0, right - left), minimumWidth);
    double width = full;
    double x = left;
    if (record.widthPoints) {
        width = std::max(std::min(full, *record.widthPoints), minimumWidth);
        // A missing or non-finite x falls back to the left edge.
        const double stored = record.x && std::isfinite(*record.x) ? *record.x : left;
        // In a span from 0 to 300, a width of 100 and a stored x of 250 give 200, so the right end
        // meets the edge. If the divider is wider than the span, the left edge wins.
        x = std::min(std::max(left, right - width), std::max(stored, left));
    }
    const Point origin = clampedOrigin({x, record.y}, width, span);
    return {origin.x, origin.y, width, viewHeight};
}

Rect wrapRect(const Rect &frame)
{
    return {frame.minX() + lineInset, frame.midY() - 2,
            std::max(0.0, frame.width() - 2 * lineInset), 8};
}

bool isOnLine(const Size &bounds, const Point &point)
{
    return point.x >= 0 && point.x < bounds.width && point.y >= 0 && point.y < bounds.height &&
           std::abs(point.y - middleY(bounds)) <= lineHitDistance;
}

std::optional<ResizeEnd> resizeEndAt(const Size &bounds, const Point &point)
{
    const double midY = middleY(bounds);
    const auto near = [&](double centerX) {
        return std::hypot(point.x - centerX, point.y - midY) <= handleHitRadius;
    };
    // The left end is tested first, so it wins where the two circles overlap on a short divider.
    if (near(lineInset))
        return ResizeEnd::left;
    if (near(bounds.width - lineInset))
        return ResizeEnd::right;
    return std::nullopt;
}

MoveStep moveStep(const MoveStart &start, const Point &delta, const Span &span)
{
    MoveStep step{{start.origin.x, start.origin.y + delta.y}, start.snapped};
    if (!start.autoResize) {
        step.origin.x = start.origin.x + delta.x;
        const double centeredX = centerX(span) - start.width / 2;
        // Measured from the unsnapped position, so the pull to the centre does not add up over a
        // drag. With a span from 0 to 400, width 100 and x at 147, the centre is 197 and the
        // distance 3; once snapped, x becomes 150.
        const double distance = std::abs(step.origin.x + start.width / 2 - centerX(span));
        if (start.snapped) {
            step.snapped = distance <= unsnapDistance;
        } else {
            step.snapped = distance < snapDistance;
        }
        if (step.snapped)
            step.origin.x = centeredX;
    }
    step.origin = clampedOrigin(step.origin, start.width, span);
    // A divider that follows the text width moves only up and down, so any sideways shift made by
    // the clamping is undone.
    if (start.autoResize)
        step.origin.x = start.origin.x;
    return step;
}

std::optional<Span1D> resizeStep(ResizeEnd end, const Span1D &start, double dx,
                                 const Span1D &current, const Span &span)
{
    // For a start at x 50 and width 200, dx 30 on the right end gives width 230 with x unchanged.
    // On the left end it gives x 80 and width 170, so the right edge stays at 250.
    if (end == ResizeEnd::right) {
        const double width =
            std::max(std::min(span.maxX - start.x, start.width + dx), minimumHandleDragWidth);
        if (std::abs(width - current.width) <= stepTolerance)
            return std::nullopt;
        return Span1D{current.x, width};
    }
    const double width = start.width - dx;
    const double x = start.x + dx;
    // The left end refuses a step past a limit instead of clamping it, so the divider stays at its
    // last accepted size. The right end clamps the width.
    if (width < minimumHandleDragWidth || x < span.minX ||
        std::abs(width - current.width) <= stepTolerance)
        return std::nullopt;
    return Span1D{x, width};
}

// No hex gives no colour, while a hex that cannot be read gives mid-grey.
std::optional<Rgb> baseColor(const std::optional<QString> &foregroundHex)
{
    if (!foregroundHex)
        return std::nullopt;
    QString digits = *foregroundHex;
    digits.remove(QLatin1Char('#'));
    if (const std::optional<Rgb> color = Rgb::fromHex(digits))
        return color;
    return Rgb{0.5, 0.5, 0.5};
}

Hairlines hairlines(const std::optional<QString> &foregroundHex, const std::optional<Rgb> &paper)
{
    const std::optional<Rgb> base = baseColor(foregroundHex);
    // The paper decides when it is known. Otherwise a light text colour implies a dark background:
    // white has a luma of 1, above 0.6. With neither, the background counts as light.
    const bool dark = paper ? luma(*paper) < 0.5 : (base && luma(*base) > 0.6);
    const Rgb black{0, 0, 0};
    const Rgb white{1, 1, 1};
    // The base colour goes second on dark and first on light, with white or black in its place
    // when there is none.
    if (dark)
        return {black, 0.32, base.value_or(white), 0.22};
    return {base.value_or(black), 0.2, white, 0.55};
}

} // namespace DividerGeometry
