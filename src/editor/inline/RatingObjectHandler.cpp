/*
 * Gives star ratings in the text their width and their drawing through two callbacks. Both look
 * the record up by id in the view's rating controller when they run, so no copy of a rating is
 * kept here between calls. Drawing picks the hovered value or else the stored one, turns it into a
 * fill per star and paints the stars from left to right in the rectangles from RatingGeometry.
 */
#include "editor/inline/RatingObjectHandler.h"

#include "editor/host/FloatingAccentColor.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemHandler.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingGeometry.h"
#include "editor/textview/MirvoTextView.h"
#include "model/richtext/TextAttachment.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>
#include <numbers>

namespace {

const QColor ratingGoldStarColor = QColor::fromRgbF(0.98f, 0.72f, 0.16f);

// Ten corners 36 degrees apart alternate between the outer and the inner radius. The start at -90
// degrees puts the first tip straight up, because y grows downwards.
QPainterPath ratingStarPath(const QPointF &centre, double size)
{
    const double outer = size / 2;
    const double inner = outer * 0.48;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 == 0 ? outer : inner;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// One star filled to `fill` (0, 0.5 or 1) in the colour, its outline in the same colour.
void drawRatingStar(QPainter &painter, const QRectF &rect, double size, double fill,
                    const QColor &colour)
{
    // The outline's middle lies half its width inside the star's box.
    const double stroke = std::max(1.0, size * 0.08);
    const QPainterPath star = ratingStarPath(rect.center(), size - stroke);
    painter.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(star);
    if (fill <= 0)
        return;
    painter.save();
    const QRectF bounds = star.boundingRect();
    // The clip is cut from the star's own bounds, so half a fill ends at its vertical axis. Saving
    // and restoring keeps this clip from cutting the outlines of the stars drawn after it.
    painter.setClipRect(
        QRectF(bounds.left(), bounds.top(), bounds.width() * fill, bounds.height()));
    painter.fillPath(star, colour);
    painter.restore();
}

double ratingWidth(const MirvoTextView &view, const std::optional<QUuid> &id, double points)
{
    const InlineRating *rating = id ? view.inlineItems().ratingController().find(*id) : nullptr;
    return RatingGeometry::width(rating ? rating->maximum : 5, points);
}

void drawRating(QPainter &painter, const MirvoTextView &view, const QRectF &rect,
                const std::optional<QUuid> &id, const InlineItemFont &font)
{
    const RatingController &controller = view.inlineItems().ratingController();
    const InlineRating *known = id ? controller.find(*id) : nullptr;
    const InlineRating rating = known ? *known : InlineRating{};
    const QColor base = floatingObjectAccentColor(view);
    const QColor filled = rating.isGold ? ratingGoldStarColor : base;
    const double shown = rating.displayedValue();
    // The id test matters: without it, an object with no id would equal the empty hovered id.
    const std::optional<double> preview =
        id && controller.hoveredRatingID() == id ? controller.hoveredValue() : std::nullopt;
    // Strong at rest, weaker under a preview, and weakest when the hovered value equals the shown
    // one, where a click would clear the rating.
    const double activeAlpha = !preview ? 0.95 : *preview == shown ? 0.55 : 0.62;
    const double value = preview.value_or(shown);

    const double size = RatingGeometry::symbolSize(font.points);
    const QList<QRectF> stars =
        RatingGeometry::starRects(rating.maximum, font.points, rect.height());
    for (qsizetype i = 0; i < stars.size(); ++i) {
        // With a value of 3.5, stars 0 to 2 get an f of at least 1 and are full, star 3 gets 0.5
        // and is half full, and star 4 gets -0.5 and is empty.
        const double f = value - double(i);
        const double fill = f >= 1 ? 1 : f >= 0.5 ? 0.5 : 0;
        QColor colour = fill > 0 ? filled : base;
        colour.setAlphaF(float(fill > 0 ? activeAlpha : 0.3));
        drawRatingStar(painter, stars.at(i).translated(rect.topLeft()), size, fill, colour);
    }
}

} // namespace

InlineObjectHandler *makeRatingObjectHandler(MirvoTextView &view)
{
    return makeInlineItemHandler(
        view, {AttachmentKind::Rating,
               [&view](const std::optional<QUuid> &id, double points) {
                   return ratingWidth(view, id, points);
               },
               [&view](QPainter &painter, const QRectF &rect, const std::optional<QUuid> &id,
                       const InlineItemFont &font) {
                   drawRating(painter, view, rect, id, font);
               }});
}
