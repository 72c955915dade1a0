/*
 * Converts between a text box's record, its view frame and the body inside it, and works out
 * corner drags and hits. viewFrame goes from record to frame, and body and bodyOfFrame go back. A
 * live resize can pass through resizedFrame, which enforces the minimum size, and
 * constrainedFrame, which also applies the band. Each conversion adds or removes the same inset
 * and badge strip, so the strip passed in must be the one the frame was built with.
 */
#include "objects/text/TextBoxGeometry.h"

#include "model/objects/FloatingTextBox.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace TextBoxGeometry {

double badgeStripWidth(int badges)
{
    if (badges <= 0)
        return 0;
    // One badge gives 20 + 8 + 0 + 4 = 32, two give 40 + 8 + 5 + 4 = 57.
    return badges * badgeSize + 8 + (badges - 1) * (badgeAdvance - badgeSize) + 4;
}

const CaptionMetrics &systemCaptionMetrics()
{
    // Built once, on the first call, which needs a running Qt GUI application because it measures
    // fonts.
    static const CaptionMetrics metrics = [] {
        const QFontMetricsF font(Fonts::system(11));
        CaptionMetrics made;
        made.twoLineHeight = std::ceil(2 * (font.ascent() + font.descent() + font.leading()));
        made.textHeight = [](const QString &caption, double width) {
            const QFontMetricsF measure(Fonts::system(11));
            return measure.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, caption)
                .height();
        };
        return made;
    }();
    return metrics;
}

double captionBand(const std::optional<QString> &caption, double width,
                   const CaptionMetrics &metrics)
{
    // Written as a negation so that a NaN width also gives no band.
    if (!caption || caption->isEmpty() || !(width > 0) || !metrics.textHeight)
        return 0;
    // With a two-line limit of 28, a caption measuring 41.2 is cut to 28 and its band is 34.
    const double h =
        std::min(metrics.twoLineHeight, std::ceil(metrics.textHeight(*caption, width)));
    return h > 0 ? h + 6 : 0;
}

Rect body(Size frameSize, double badgeStrip, double captionBand)
{
    const double width = std::max(frameSize.width - 2 * inset - badgeStrip, 0.0);
    double height = frameSize.height - 2 * inset;
    if (captionBand > 0)
        height -= captionBand;
    return {inset, inset, width, std::max(height, 0.0)};
}

Rect bodyOfFrame(const Rect &frame, double badgeStrip)
{
    // No caption band is taken off here, so the height needs storedHeight before it goes into a
    // record: 120 with a band of 20 is stored as 100.
    return {frame.minX() + inset, frame.minY() + inset,
            std::max(frame.width() - 2 * inset - badgeStrip, 0.0),
            std::max(frame.height() - 2 * inset, 0.0)};
}

Rect editorArea(const Rect &body, bool hasTitle)
{
    Rect area{body.minX() + editorMargin, body.minY() + editorMargin,
              std::max(body.width() - 2 * editorMargin, 0.0),
              std::max(body.height() - 2 * editorMargin, 0.0)};
    // The top moves down while the bottom stays: a 200 × 100 body has an editor 76 high, or 46
    // with a title.
    if (hasTitle)
        area = {area.minX(), area.minY() + titleShift, area.width(),
                std::max(area.height() - titleShift, 0.0)};
    return area;
}

double laidOutWidth(double width, double layoutWidth)
{
    // In a layout width of 300, a width of 500 shows as 318 and one of 50 as 80. In a layout width
    // of 60 the same two show as 78 and 60.
    return std::max(std::min(layoutWidth, minimumBodyWidth),
                    std::min(width, layoutWidth + widthOverhang));
}

Rect viewFrame(const FloatingTextBox &box, double layoutWidth, double badgeStrip,
               const FloatingObjectsShared::ContentBand &band, const CaptionMetrics &metrics)
{
    const double w = laidOutWidth(box.width, layoutWidth);
    const double h = box.height;
    // Measured at the shown width, not the stored one, since that is where the caption wraps.
    const double caption = captionBand(box.caption, w, metrics);
    const Point origin = FloatingObjectsShared::clampedOrigin({box.x - inset, box.y - inset},
                                                              {inset, inset, w, h}, band);
    return {origin.x, origin.y, w + 2 * inset + badgeStrip, h + caption + 2 * inset};
}

Rect constrainedFrame(const Rect &proposed, double badgeStrip,
                      const FloatingObjectsShared::ContentBand &band)
{
    double left = proposed.minX() + inset;
    const double proposedWidth = proposed.maxX() - inset - badgeStrip - left;
    double top = proposed.minY() + inset;
    const double bottom = proposed.maxY() - inset;

    // A band narrower than 80 cannot hold the minimum body, so the body keeps 80 and sticks out.
    const double available = band.maxX - band.minX;
    const double width = available >= minimumBodyWidth
                             ? std::clamp(proposedWidth, minimumBodyWidth, available)
                             : minimumBodyWidth;
    if (left < band.minX)
        left = band.minX;
    // Comes after the left limit, so the right edge wins: in a band from 0 to 60 the body starts
    // at -20. Downward there is no limit.
    if (left + width > band.maxX)
        left = band.maxX - width;
    const double height = std::max(bottom - top, minimumBodyHeight);
    if (top < band.minY)
        top = band.minY;
    return {left - inset, top - inset, width + 2 * inset + badgeStrip, height + 2 * inset};
}

Rect resizedFrame(const Rect &startFrame, double badgeStrip, Corner corner, Point delta)
{
    const double l = startFrame.minX() + inset;
    const double t = startFrame.minY() + inset;
    const double r = startFrame.maxX() - inset - badgeStrip;
    const double b = startFrame.maxY() - inset;
    const bool west = isWestCorner(corner);
    const bool north = isNorthCorner(corner);
    // The dragged edge stops at the minimum size instead of crossing the fixed one. With a body
    // from 100 to 300, dragging the west edge by 150 stops at 220.
    const double left = west ? std::min(l + delta.x, r - minimumBodyWidth) : l;
    const double right = west ? r : std::max(r + delta.x, l + minimumBodyWidth);
    const double top = north ? std::min(t + delta.y, b - minimumBodyHeight) : t;
    const double bottom = north ? b : std::max(b + delta.y, t + minimumBodyHeight);
    return {left - inset, top - inset, right - left + 2 * inset + badgeStrip,
            bottom - top + 2 * inset};
}

Rect cornerSquare(const Rect &rect, Corner corner)
{
    const bool west = isWestCorner(corner);
    const bool north = isNorthCorner(corner);
    return {(west ? rect.minX() : rect.maxX()) - 6, (north ? rect.minY() : rect.maxY()) - 6, 12,
            12};
}

std::optional<Corner> cornerAt(const Rect &body, Point point)
{
    for (const Corner corner : allCorners) {
        const Rect square = cornerSquare(body, corner);
        // Reaches 10 to each side of the corner.
        const Rect grown{square.minX() - 4, square.minY() - 4, 20, 20};
        if (holds(grown, point))
            return corner;
    }
    return std::nullopt;
}

Point axisLocked(Point delta)
{
    if (std::abs(delta.y) <= std::abs(delta.x))
        return {delta.x, 0};
    return {0, delta.y};
}

bool passesMoveThreshold(Point delta)
{
    // Compares squares, which spares the root: (3, 3) gives 18 and passes, (4, 0) gives 16 and
    // does not.
    return delta.x * delta.x + delta.y * delta.y > moveThresholdSquared;
}

bool holds(const Rect &rect, Point point)
{
    return point.x >= rect.minX() && point.x < rect.maxX() && point.y >= rect.minY() &&
           point.y < rect.maxY();
}

double storedHeight(double bodyHeight, double captionBand)
{
    return std::max(bodyHeight - captionBand, minimumBodyHeight);
}

} // namespace TextBoxGeometry
