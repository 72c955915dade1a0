/*
 * Computes a block card's rectangles, hit tests and sizes from plain numbers, holding no state.
 * layout derives the caption, handles and footer controls from the card rectangle, and handleAt
 * tests a point against that result. The other functions stand alone and take the body, the title,
 * the height or the drag they need as arguments.
 */
#include "objects/code/CodeBlockCardGeometry.h"

#include <cmath>

namespace CodeBlockCardGeometry {

Layout layout(const Input &input)
{
    Layout out;
    out.body = input.body;
    const double band = input.hasCaption ? CodeBlockGeometry::captionHeight : 0;
    out.card = QRectF(input.body.x(), input.body.y(), input.body.width(),
                      std::max(input.body.height() - band, 0.0));
    const QRectF &card = out.card;
    // Filled in even without a caption; the card then takes the whole body and this rectangle
    // falls below it.
    out.caption = QRectF(card.left(), card.bottom() + 4, card.width(), 16);
    const auto handle = [](QPointF corner) {
        return QRectF(corner.x() - handleSide / 2, corner.y() - handleSide / 2, handleSide,
                      handleSide);
    };
    // The order must match the values of Corner, because handleAt indexes this array by corner.
    out.handles = {handle(card.topLeft()), handle(card.topRight()), handle(card.bottomLeft()),
                   handle(card.bottomRight())};
    const double rowY = card.bottom() - 22;
    out.menu = QRectF(card.right() - 27, rowY, controlSide, controlSide);
    out.copy = out.menu.translated(-controlSpacing, 0);
    // Tracks the leftmost control so that no gap stays. With the card's right edge at 300, menu
    // starts at 273, copy at 249 and the footnote at 225; the reminder takes 201, or 225 without a
    // footnote.
    QRectF last = out.copy;
    if (input.hasFootnote) {
        out.footnote = last.translated(-controlSpacing, 0);
        last = *out.footnote;
    }
    if (input.hasReminder)
        out.reminder = last.translated(-controlSpacing, 0);
    return out;
}

QRectF grown(const QRectF &rect, double by)
{
    return rect.adjusted(-by, -by, by, by);
}

std::optional<Corner> handleAt(const Layout &layout, const QPointF &point)
{
    for (const Corner corner : allCorners) {
        // The 12-pt square becomes a 32-pt zone. On a small card zones can overlap, and the first
        // in allCorners wins.
        if (grown(layout.handles[size_t(corner)], handleHitGrowth).contains(point))
            return corner;
    }
    return std::nullopt;
}

QRectF titleRect(const QRectF &body, double shownTitleWidth, bool editing)
{
    const double available = std::max(body.width() - 24, 20.0);
    // Rounding up keeps a fractional text width from being cut short.
    const double width = editing ? available : std::min(available, std::ceil(shownTitleWidth));
    return {body.left() + 12, body.top() + 7, width, 18};
}

QRectF titleHitRect(const QRectF &title)
{
    return title.adjusted(-4, -5, 4, 5);
}

QRectF moveStrip(const QRectF &body)
{
    return {body.left(), body.top(), body.width(), moveStripHeight};
}

int maxPreviewLines(double cardHeight, bool textBlock)
{
    // A height of 120 leaves 84 for code, or 4 full lines, and 53.5 for a text block, or 3.
    const double available = cardHeight - 10 - 8 - 18 - (textBlock ? 30.5 : 0);
    return std::max(int(std::floor(std::max(available, 0.0) / previewLineHeight)), 1);
}

QRectF resizedCard(const QRectF &start, Corner corner, QPointF travel, bool symmetric)
{
    const bool west = isWestCorner(corner);
    const bool north = isNorthCorner(corner);
    // Flips the sign on west and north corners so that a positive value means outward, hence
    // larger, for each corner.
    const double dx = west ? -travel.x() : travel.x();
    const double dy = north ? -travel.y() : travel.y();
    if (symmetric) {
        const double width = std::max(start.width() + 2 * dx, minimumCardWidth);
        const double height = std::max(start.height() + 2 * dy, minimumCardHeight);
        return {start.center().x() - width / 2, start.center().y() - height / 2, width, height};
    }
    const double width = std::max(start.width() + dx, minimumCardWidth);
    const double height = std::max(start.height() + dy, minimumCardHeight);
    // The origin follows from the limited size, so the opposite edge holds even at the minimum.
    // Dragging the west edge of a card spanning 100 to 400 right by 150 gives width 220 and left
    // 180.
    return {west ? start.right() - width : start.left(),
            north ? start.bottom() - height : start.top(), width, height};
}

double pressFactor(bool pressed, bool hovering, bool dragging, bool resizing, bool hoveringHandle)
{
    // Tested first, so a press outweighs hovering, dragging and resizing.
    if (pressed)
        return 0.68;
    if (hovering && !dragging && !resizing && !hoveringHandle)
        return 0.78;
    return 1;
}

} // namespace CodeBlockCardGeometry
