/*
 * Computes where the parts of an image view lie and what a drag does to them, from plain values
 * and with no state of its own. Layout starts from the picture's width and caption area, gets the
 * body's size and centre from them, and turns points about that centre to pass between body and
 * view space; the handles, the caption editor and the boxes of turned rectangles build on that.
 * frameForBodyOrigin() and bodyOrigin() link the body's place to the frame's in the parent. The
 * free functions measure captions, turn pointer positions into angles, offsets and widths, and map
 * a crop to source pixels.
 */
#include "objects/media/images/ImageViewGeometry.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QRectF>
#include <QtGui/QFontMetricsF>
#include <cmath>
#include <numbers>

namespace ImageViewGeometry {

namespace {

// With y pointing down, a positive angle turns clockwise on screen: a quarter turn takes (1, 0),
// to the right, to (0, 1), downwards.
Point bodyTurned(Point p, double angle)
{
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The footnote badge sits 7 pt from the picture's right edge, 6 pt above its bottom; the
// reminder badge 6 pt to the left of it, or in its place without a footnote.
constexpr double badgeRightInset = 7;
// Measured from the picture's bottom to the badge's top: the 16 of the badge plus the 6 below it.
constexpr double badgeBottomInset = 22;
// 7 to the footnote badge, its 16 and a gap of 6 make 29.
constexpr double reminderBesideFootnoteInset = 29;

// 6° to enter a snap and about 12.9° to leave it. The hold range must stay the wider one, or a
// pointer resting near the edge would flip in and out.
constexpr double snapEntry = std::numbers::pi / 30;
constexpr double snapHold = std::numbers::pi / 14;
constexpr double shiftStep = std::numbers::pi / 12;
constexpr double quarterTurn = std::numbers::pi / 2;

} // namespace

bool isUpright(double rotation)
{
    return std::abs(rotation) <= uprightTolerance;
}

double measureCaption(const QString &text, double width)
{
    const QFontMetricsF metrics(Fonts::system(captionFontPoints));
    const double line = metrics.ascent() + metrics.descent() + metrics.leading();
    // The height of 1e7 leaves the text practically unbounded, so the full wrapped height is
    // measured before the cut to two lines.
    const double wrapped = std::ceil(
        metrics
            .boundingRect(QRectF(0, 0, width, 1e7), Qt::TextWordWrap | Qt::TextWrapAnywhere, text)
            .height());
    return std::min(wrapped, std::ceil(2 * line));
}

double captionTextHeight(const std::optional<QString> &text, double width,
                         const CaptionMeasurer &measure)
{
    if (!text || text->isEmpty() || !(width > 0))
        return 0;
    return measure(*text, width);
}

double captionEditorHeight(const CaptionState &state, double width, const CaptionMeasurer &measure)
{
    const std::optional<QString> text =
        state.editorText.isEmpty() ? state.caption : std::optional(state.editorText);
    // The padding is added before the minimum applies: no text gives 4 and so 22, a text of 27
    // gives 31.
    return std::max(captionEditorMinimumHeight,
                    captionTextHeight(text, width, measure) + captionEditorPadding);
}

double captionAreaHeight(const CaptionState &state, double width, const CaptionMeasurer &measure)
{
    // While only the placeholder shows, the editor's height is not counted, so starting an edit
    // without a caption leaves the body's size alone.
    const double measured = state.editing && !state.editorShowsPlaceholder
                                ? captionEditorHeight(state, width, measure)
                                : captionTextHeight(state.caption, width, measure);
    return measured > 0 ? measured + captionGap : 0;
}

// The absolute values keep both terms positive in every quadrant: 200 × 100 at a quarter turn
// gives 100 × 200.
Size rotatedExtent(double width, double height, double rotation)
{
    const double c = std::abs(std::cos(rotation));
    const double s = std::abs(std::sin(rotation));
    return {c * width + s * height, s * width + c * height};
}

double Layout::imageHeight() const
{
    return natural.width > 0 ? width * natural.height / natural.width : width;
}

Size Layout::bodySize() const
{
    return {width, imageHeight() + captionArea};
}

Rect Layout::imageRect() const
{
    return {0, 0, width, imageHeight()};
}

// Takes off the gap that captionAreaHeight() added: an area of 33 leaves a caption 27 high,
// starting 6 below the picture.
Rect Layout::captionRect() const
{
    const double measured = captionArea - captionGap;
    if (!(measured > 0))
        return {};
    return {0, imageHeight() + captionGap, width, measured};
}

// During an edit the centre is counted from the saved origin. Half the bounds would move it as the
// frame grows with the text, and the picture would drift.
Point Layout::bodyCenter() const
{
    const Size body = bodySize();
    if (editingCaption && editingBodyOrigin)
        return {editingBodyOrigin->x + body.width / 2, editingBodyOrigin->y + body.height / 2};
    return {bounds.width / 2, (bounds.height - (cropping ? cropStripHeight : 0)) / 2};
}

Point Layout::bodyToView(Point body) const
{
    const Size size = bodySize();
    const Point centre = bodyCenter();
    const Point offset = bodyTurned({body.x - size.width / 2, body.y - size.height / 2}, rotation);
    return {centre.x + offset.x, centre.y + offset.y};
}

// Undoes bodyToView() by turning the offset from the same centre the other way, so both must use
// the same size and centre.
Point Layout::viewToBody(Point view) const
{
    const Size size = bodySize();
    const Point centre = bodyCenter();
    const Point offset = bodyTurned({view.x - centre.x, view.y - centre.y}, -rotation);
    return {offset.x + size.width / 2, offset.y + size.height / 2};
}

Rect Layout::bodyRectToView(const Rect &body) const
{
    // After a turn each of the four corners can be the outermost on some side, so two opposite
    // ones would not do.
    const Point corners[] = {
        bodyToView({body.minX(), body.minY()}), bodyToView({body.maxX(), body.minY()}),
        bodyToView({body.minX(), body.maxY()}), bodyToView({body.maxX(), body.maxY()})};
    double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Point &p : corners) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

Rect Layout::frameForBodyOrigin(Point bodyOrigin) const
{
    const double height = imageHeight();
    // The editor's height is counted here in place of the caption area, which can be 0 while a
    // placeholder shows; the frame then still has room for the editor.
    const double body = editingCaption ? editorHeight + captionGap + height : captionArea + height;
    const Size extent = rotatedExtent(width, body, rotation);
    // Turning about the centre leaves the centre in place, so the frame is laid around it. A 200 ×
    // 100 body at (0, 0), turned a quarter, has its centre at (100, 50) and an extent of 100 ×
    // 200; with the margin of 30 the frame is at (20, -80), 160 × 260.
    return {bodyOrigin.x + width / 2 - extent.width / 2 - margin,
            bodyOrigin.y + body / 2 - extent.height / 2 - margin, extent.width + 2 * margin,
            extent.height + 2 * margin};
}

// This is the top-left corner the body would have unturned, not where that corner appears on
// screen.
Point Layout::bodyOrigin(Point frameOrigin) const
{
    const Point centre = bodyCenter();
    const Size body = bodySize();
    return {frameOrigin.x + centre.x - body.width / 2, frameOrigin.y + centre.y - body.height / 2};
}

Rect Layout::captionEditorRect() const
{
    // Only the editor's centre follows the rotation; the rectangle around it is not turned.
    const Point centre = bodyToView({width / 2, imageHeight() + captionGap + editorHeight / 2});
    return {centre.x - width / 2, centre.y - editorHeight / 2, width, editorHeight};
}

Rect Layout::resizeHandleRect(Corner corner) const
{
    const Point at =
        bodyToView({isWestCorner(corner) ? 0 : width, isNorthCorner(corner) ? 0 : imageHeight()});
    return {at.x - handleSize / 2, at.y - handleSize / 2, handleSize, handleSize};
}

Rect Layout::rotationHandleRect() const
{
    const Point at = bodyToView({width / 2, -rotationHandleDistance});
    return {at.x - handleSize / 2, at.y - handleSize / 2, handleSize, handleSize};
}

Rect Layout::footnoteBadgeRect() const
{
    return {width - badgeRightInset - badgeSize, imageHeight() - badgeBottomInset, badgeSize,
            badgeSize};
}

Rect Layout::reminderBadgeRect(bool hasFootnote) const
{
    const double inset = hasFootnote ? reminderBesideFootnoteInset : badgeRightInset;
    return {width - inset - badgeSize, imageHeight() - badgeBottomInset, badgeSize, badgeSize};
}

RotationSnap snapRotation(double raw, bool shift, bool wasSnapped)
{
    if (shift)
        return {std::round(raw / shiftStep) * shiftStep, wasSnapped, false};
    // The nearest quarter turn, whichever it is. Coming in at 1.5 rad is 0.07 from π/2 and snaps;
    // going back to 1.4 (0.17 away) still holds, 1.3 (0.27 away) lets go. A drag that was not
    // snapped stays free at 1.4.
    const double cardinal = std::round(raw / quarterTurn) * quarterTurn;
    const double distance = std::abs(raw - cardinal);
    if (wasSnapped) {
        const bool holds = distance <= snapHold;
        return {holds ? cardinal : raw, holds, false};
    }
    if (distance < snapEntry)
        return {cardinal, true, true};
    return {raw, false, false};
}

double rotationAngle(Point centre, Point start, Point pointer, double startRotation)
{
    // Only the change in direction since the start counts, so grabbing the handle off its middle
    // causes no jump: with the pointer still at `start` the result is `startRotation`.
    return std::atan2(pointer.y - centre.y, pointer.x - centre.x) -
           std::atan2(start.y - centre.y, start.x - centre.x) + startRotation;
}

Point lockedOffset(Point offset, bool shift)
{
    if (!shift)
        return offset;
    if (std::abs(offset.x) >= std::abs(offset.y))
        return {offset.x, 0};
    return {0, offset.y};
}

double resizedWidth(double startWidth, Corner corner, Point offset, double rotation)
{
    // Projects the travel onto the picture's own horizontal axis: at a quarter turn, dragging an
    // east corner 20 down widens the picture by 20. No limit is applied, so a long inward drag can
    // give a width of 0 or less.
    const double along = offset.x * std::cos(rotation) + offset.y * std::sin(rotation);
    return startWidth + (isWestCorner(corner) ? -along : along);
}

QRectF cropSourceRect(const std::optional<Rect> &crop, const QSizeF &pixels)
{
    if (!crop || !(pixels.width() > 0) || !(pixels.height() > 0))
        return {QPointF(), pixels};
    // A crop with x 0.25 and width 0.5 on a picture 800 pixels wide starts at 200 and spans 400.
    return {crop->x() * pixels.width(), crop->y() * pixels.height(), crop->width() * pixels.width(),
            crop->height() * pixels.height()};
}

} // namespace ImageViewGeometry
