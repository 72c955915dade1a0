/*
 * Lays out the six kinds of reference card: each factory gives a kind's measurements, and the
 * functions below derive rectangles and sizes from them without keeping state. bodyRect takes the
 * insets and strips off a frame, and the badge, caption and handle rectangles are placed from the
 * body it gives. resizedFrame does the reverse at the end of its work, adding the same strips back
 * around the resized body. Both must use the same marks, or the body would shift when a badge or
 * caption shows.
 */
#include "model/objects/cards/ReferenceCardGeometry.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/fonts/PresetFont.h"
#include "model/objects/cards/FloatingContactCard.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/cards/FloatingLinkPreview.h"
#include "model/values/FiniteOr.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <cmath>

ReferenceCardFrame ReferenceCardFrame::link()
{
    ReferenceCardFrame frame;
    frame.captionStrip = 20;
    // The record reads back no narrower than 180, so a resize stops there too.
    frame.minimumBody = {FloatingLinkPreview::minimumWidth, FloatingLinkPreview::minimumHeight};
    // Both limits come from the record's constants, so changing them there changes the resize
    // range too.
    frame.maximumBody = {FloatingLinkPreview::maximumWidth, FloatingLinkPreview::maximumHeight};
    return frame;
}

ReferenceCardFrame ReferenceCardFrame::noteReference()
{
    ReferenceCardFrame frame;
    frame.bodyInset = 8;
    // Equal to the inset, as in each of the six kinds, so a card without badges has the same
    // margin on both sides.
    frame.bareStrip = 8;
    frame.captionStrip = 20;
    frame.badgeHitMargin = 4;
    frame.captionSpansFrame = true;
    frame.cornerHitMargin = 4;
    frame.minimumBody = {48, 44};
    frame.maximumBody = {520, 280};
    return frame;
}

ReferenceCardFrame ReferenceCardFrame::contactCard()
{
    ReferenceCardFrame frame;
    // The record raises the minimum by its details (contactMinimumBody).
    frame.minimumBody = {160, 48};
    frame.maximumBody = {620, 180};
    return frame;
}

ReferenceCardFrame ReferenceCardFrame::fileAttachment()
{
    ReferenceCardFrame frame;
    frame.bodyInset = 3;
    frame.bareStrip = 3;
    // Badges at x 66 and 92 of the 66-point frame, 41 down.
    frame.badgeLead = 3;
    frame.badgeSide = 16;
    // The second badge starts one side and one gap after the first: 66 + 16 + 10 = 92.
    frame.badgeGap = 10;
    frame.badgeHitMargin = 4;
    frame.badgesBesideFrame = true;
    // The body ends 78 down (inset 3 + height 75), and 37 above that is 41.
    frame.badgeRise = 37;
    frame.cornerHandle = 0;
    frame.cornerHitMargin = 0;
    // Equal limits fix the size: clampedBody gives 60 by 75 whatever body it is handed.
    frame.minimumBody = {60, 75};
    frame.maximumBody = {60, 75};
    return frame;
}

ReferenceCardFrame ReferenceCardFrame::folderShortcut()
{
    ReferenceCardFrame frame;
    frame.bodyInset = 8;
    frame.bareStrip = 8;
    frame.badgeLead = 9;
    frame.badgeHitMargin = 4;
    frame.captionStrip = 20;
    frame.captionSpansFrame = true;
    frame.cornerHandle = 9;
    frame.cornerHitMargin = 4;
    frame.minimumBody = {88, 32};
    frame.maximumBody = {460, 160};
    return frame;
}

ReferenceCardFrame ReferenceCardFrame::shortcut()
{
    ReferenceCardFrame frame;
    frame.cornerHitMargin = 4;
    frame.minimumBody = {120, 44};
    frame.maximumBody = {520, 160};
    return frame;
}

namespace ReferenceCardGeometry {

namespace {

Point cornerPoint(const Rect &body, Corner corner)
{
    return {isWestCorner(corner) ? body.minX() : body.maxX(),
            isNorthCorner(corner) ? body.minY() : body.maxY()};
}

Rect grown(const Rect &rect, double by)
{
    // Grows on all four sides, so the width and height gain twice the amount.
    return {rect.minX() - by, rect.minY() - by, rect.width() + 2 * by, rect.height() + 2 * by};
}

Rect badgeAt(const ReferenceCardFrame &frame, const Rect &body, int slot)
{
    // Slots count from 0 at the body's right edge. With the default measurements, slot 0 starts 8
    // past the edge and slot 1 starts 34 past it (8 + 18 + 8).
    const double x = body.maxX() + frame.badgeLead + slot * (frame.badgeSide + frame.badgeGap);
    const double y =
        frame.badgeRise > 0 ? body.maxY() - frame.badgeRise : body.midY() - frame.badgeSide / 2;
    return {x, y, frame.badgeSide, frame.badgeSide};
}

} // namespace

double badgeStripWidth(const ReferenceCardFrame &frame, int badgeCount)
{
    // Badges beside the frame take no room inside it, so their number does not change the body's
    // width.
    if (badgeCount <= 0 || frame.badgesBesideFrame)
        return frame.bareStrip;
    // With the default measurements one badge takes 8 + 18 + 4 = 30, and two take 8 + 36 + 8 + 4 =
    // 56.
    return frame.badgeLead + badgeCount * frame.badgeSide + (badgeCount - 1) * frame.badgeGap +
           frame.badgeEnd;
}

double captionStripHeight(const ReferenceCardFrame &frame, bool captioned)
{
    return captioned ? frame.captionStrip : 0;
}

Rect bodyRect(const ReferenceCardFrame &frame, Size frameSize, const ReferenceCardMarks &marks)
{
    const double inset = frame.bodyInset;
    // A link frame of 300 by 100 with one badge and a caption leaves a body of 264 (300 - 6 - 30)
    // by 68 (100 - 12 - 20). A frame smaller than its strips gives 0 rather than a negative size.
    return {inset, inset,
            std::max(0.0, frameSize.width - inset - badgeStripWidth(frame, marks.badgeCount())),
            std::max(0.0, frameSize.height - 2 * inset -
                              captionStripHeight(frame, marks.captioned))};
}

std::optional<Rect> captionLineRect(const ReferenceCardFrame &frame, Size frameSize,
                                    const ReferenceCardMarks &marks)
{
    // A kind without a caption strip has no room for the line, even when its marks say captioned.
    if (!marks.captioned || frame.captionStrip <= 0)
        return std::nullopt;
    const Rect body = bodyRect(frame, frameSize, marks);
    const double y = body.maxY() + captionGap;
    // This width ignores the badge strip, so the line stays as long when a badge appears, although
    // the body gets narrower.
    if (frame.captionSpansFrame)
        return Rect{frame.bodyInset, y, std::max(0.0, frameSize.width - 2 * frame.bodyInset),
                    captionLineHeight};
    return Rect{body.minX(), y, body.width(), captionLineHeight};
}

std::optional<Rect> reminderBadgeRect(const ReferenceCardFrame &frame, const Rect &body,
                                      const ReferenceCardMarks &marks)
{
    if (!marks.reminder)
        return std::nullopt;
    return badgeAt(frame, body, 0);
}

std::optional<Rect> footnoteBadgeRect(const ReferenceCardFrame &frame, const Rect &body,
                                      const ReferenceCardMarks &marks)
{
    if (!marks.footnote)
        return std::nullopt;
    // Without a reminder the footnote moves up to the first slot, so no gap is left. The strip
    // width relies on this, as it counts badges and not which ones they are.
    return badgeAt(frame, body, marks.reminder ? 1 : 0);
}

Rect handleRect(const ReferenceCardFrame &frame, const Rect &body, Corner corner)
{
    const Point centre = cornerPoint(body, corner);
    const double side = frame.cornerHandle;
    return {centre.x - side / 2, centre.y - side / 2, side, side};
}

std::optional<Corner> cornerAt(const ReferenceCardFrame &frame, const Rect &body, Point point)
{
    // A hit margin would make a pressable square even of a handle with side 0, so such a card is
    // turned away before the loop.
    if (frame.cornerHandle <= 0)
        return std::nullopt;
    // Where the grown squares of a small body overlap, the first corner in allCorners wins.
    for (const Corner corner : allCorners)
        if (grown(handleRect(frame, body, corner), frame.cornerHitMargin).contains(point))
            return corner;
    return std::nullopt;
}

Rect resizedFrame(const ReferenceCardFrame &frame, const Rect &startFrame, Corner corner,
                  Point offset, const ReferenceCardMarks &marks)
{
    const double inset = frame.bodyInset;
    const double strip = badgeStripWidth(frame, marks.badgeCount());
    const double caption = captionStripHeight(frame, marks.captioned);
    const Size lo = frame.minimumBody;
    const Size hi = frame.maximumBody;
    const double dx = finiteOr(offset.x, 0);
    const double dy = finiteOr(offset.y, 0);
    // The body's edges at the press, found by taking the strips off the frame as bodyRect does.
    // The limits apply to the body, not the frame.
    const double l = startFrame.minX() + inset;
    const double t = startFrame.minY() + inset;
    const double r = startFrame.maxX() - strip;
    const double b = startFrame.maxY() - inset - caption;
    double left = l;
    double top = t;
    double right = r;
    double bottom = b;
    // Only one vertical edge moves, and its limits are measured from the other. For a shortcut
    // body from 0 to 200, dragging the west edge by 150 stops at 80 (width 120), and by -400 stops
    // at -320 (width 520). The minimum is applied last, so it wins if the two limits ever cross.
    if (isWestCorner(corner))
        left = std::min(std::max(l + dx, r - hi.width), r - lo.width);
    else
        right = std::max(std::min(r + dx, l + hi.width), l + lo.width);
    if (isNorthCorner(corner))
        top = std::min(std::max(t + dy, b - hi.height), b - lo.height);
    else
        bottom = std::max(std::min(b + dy, t + hi.height), t + lo.height);
    // Puts the strips back around the new body. In a west drag the right side comes to right +
    // strip, which is where the frame's right side was at the press.
    return {left - inset, top - inset, strip + (right - left) + inset,
            caption + (bottom - top) + 2 * inset};
}

Size clampedBody(const ReferenceCardFrame &frame, Size body)
{
    const Size lo = frame.minimumBody;
    const Size hi = frame.maximumBody;
    // std::clamp needs its upper bound to be no less than its lower one, so a minimum raised above
    // the maximum also lifts the maximum.
    return {std::clamp(finiteOr(body.width, lo.width), lo.width, std::max(lo.width, hi.width)),
            std::clamp(finiteOr(body.height, lo.height), lo.height,
                       std::max(lo.height, hi.height))};
}

Size frameSize(const ReferenceCardFrame &frame, Size body, bool captioned)
{
    const Size held = clampedBody(frame, body);
    // The right side gets the plain inset. As bareStrip equals bodyInset in each kind, bodyRect
    // gives this same body back while no badge shows.
    return {held.width + 2 * frame.bodyInset,
            held.height + 2 * frame.bodyInset + captionStripHeight(frame, captioned)};
}

double measuredTitleWidth(const QString &title, NoteFontStyle style)
{
    const QFontMetricsF metrics(presetSystemFont(style, 13, QFont::DemiBold));
    // An advance of 200.3 rounds up to 201 and gives 242. The upper bound of 520 equals the note
    // embed's maximum body width and has to change with it.
    return std::clamp(std::ceil(metrics.horizontalAdvance(title)) + 41, 100.0, 520.0);
}

double preferredNameWidth(const QString &name, NoteFontStyle style)
{
    const QFontMetricsF metrics(presetSystemFont(style, 16, QFont::Medium));
    // Both bounds lie inside the folder card's resize limits of 88 and 460, so a fitted card can
    // still be made narrower or wider.
    return std::clamp(metrics.horizontalAdvance(name) + 50, 132.0, 320.0);
}

Size folderFrameSize(const FloatingFolderShortcut &card, NoteFontStyle style)
{
    const ReferenceCardFrame frame = ReferenceCardFrame::folderShortcut();
    const auto positive = [](const std::optional<double> &value) {
        // NaN fails the comparison as well and counts as no stored size.
        return value && *value > 0 ? value : std::nullopt;
    };
    // value_or evaluates its argument first, so the name is measured even when a stored width is
    // used.
    const double width =
        positive(card.widthPoints).value_or(preferredNameWidth(card.displayName, style));
    const double height = positive(card.heightPoints).value_or(44);
    const bool captioned = card.caption && !card.caption->isEmpty();
    // A fitted width of 132 without a caption gives a frame of 148 by 60; a caption makes it 80
    // high.
    return {width + 2 * frame.bodyInset,
            height + 2 * frame.bodyInset + captionStripHeight(frame, captioned)};
}

Size contactMinimumBody(const FloatingContactCard &card)
{
    const int details = int(card.extraPhone.has_value()) + int(card.extraEmail.has_value()) +
                        int(card.address.has_value());
    // Five pills need 160 + 3 * 40 = 280, and a phone with an address needs 48 + 2 * 17 = 82. The
    // base of 160 by 48 repeats the minimum in contactCard(), so the two must change together.
    return {160 + 40.0 * std::max(card.extraDetailCount() - 2, 0), 48 + 17.0 * details};
}

} // namespace ReferenceCardGeometry
