/*
 * Works out the colours and geometry of one badge and paints it. The methods taking a hover value
 * blend a resting and a hovered strength by it, and paint() layers the results: filled circle,
 * symbol, then ring. No state changes between calls, so the caller owns the hover progress.
 */
#include "windows/chrome/StatusBadgeLabel.h"

#include "model/appearance/ColorMath.h"
#include "model/note/record/NoteRecord.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <algorithm>

namespace {

// A straight blend with no clamping: 0.10 to 0.18 at hover 0.5 gives 0.14.
double between(double rest, double hovered, double hover)
{
    return rest + (hovered - rest) * hover;
}

} // namespace

QString badgeAccentHex(const NoteRecord &note)
{
    return note.textColorHex();
}

double StatusBadgeLabel::glyphAlpha(double hover) const
{
    return between(restingAlpha, hoverAlpha, hover);
}

Rgb StatusBadgeLabel::glyphColor(double hover) const
{
    return ColorMath::colorFromHex(baseHex).withAlpha(glyphAlpha(hover));
}

Rgb StatusBadgeLabel::ringColor(double hover) const
{
    // The ring follows the symbol at two fifths of its strength: a glyph alpha of 0.7 gives 0.28.
    return ColorMath::colorFromHex(baseHex).withAlpha(0.4 * glyphAlpha(hover));
}

Rgb StatusBadgeLabel::circleFill(double hover) const
{
    // White over dark paper, black over light.
    const double level = isDark ? 1 : 0;
    return {level, level, level, between(0.10, 0.18, hover)};
}

QRectF StatusBadgeLabel::box(const QRectF &frame) const
{
    QRectF result(0, 0, boxSide, boxSide);
    result.moveCenter(frame.center());
    // In a 28-point frame the box spans 4 to 24 from the top, or 3.5 to 23.5 with the title shown.
    if (titleShown)
        result.translate(0, -0.5);
    return result;
}

bool StatusBadgeLabel::hitTest(const QRectF &frame, const QPointF &point)
{
    const QPointF offset = point - frame.center();
    // Measured on the whole frame, so the target has a radius of 14 while the painted circle has
    // 10.
    const double radius = std::min(frame.width(), frame.height()) / 2;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void StatusBadgeLabel::paint(QPainter &painter, const QRectF &frame, double hover) const
{
    const QRectF circle = box(frame);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(circleFill(hover).toQColor());
    painter.drawEllipse(circle);
    // A name without a symbol leaves the circle and ring drawn and empty.
    if (const auto symbol = TitleGlyphs::symbolNamed(glyph))
        TitleGlyphs::draw(painter, *symbol, circle.center(), glyphSize,
                          glyphColor(hover).toQColor());
    QPen ring(ringColor(hover).toQColor(), 0.5);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    // A pen straddles its path, so insetting by half its 0.5 width keeps the ring's outer edge on
    // the circle's edge.
    painter.drawEllipse(circle.adjusted(0.25, 0.25, -0.25, -0.25));
    painter.restore();
}
