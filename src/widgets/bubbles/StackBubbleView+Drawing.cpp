/*
 * Paints the bubble from m_look and works out the region that painting covers. paintEvent lays
 * down the disc, the glyph, the pill and the x in that order under one overall opacity.
 * visibleShape goes through the disc, pill and x under matching conditions, so a change to what is
 * drawn, or when, has to be made in both places or the window's shape will cut the drawing.
 */
#include "widgets/bubbles/StackBubbleView.h"

#include "model/appearance/SurfaceColors.h"
#include "widgets/bubbles/BubblePill.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

namespace {

// The art squares of the glyphs: a 20-point semibold symbol over the disc, a 9-point bold lock.
constexpr double glyphSide = 24;
constexpr double lockSide = 10;

// A negative amount grows the rect, which is how visibleShape applies its margin.
QRectF inset(const QRectF &rect, double amount)
{
    return rect.adjusted(amount, amount, -amount, -amount);
}

} // namespace

// A stack's pill holds its count, a note's its lock: a note bubble has no count to show and a
// stack bubble is never locked, so the pill holds one of them, centred.
QRectF StackBubbleView::pillRect() const
{
    return BubblePill::frame(isNoteBubble() ? lockSide : BubblePill::countWidth(m_countText));
}

QRegion StackBubbleView::visibleShape(double margin) const
{
    // The disc's bounds depend on the highlight and the press, which is why the setters of those
    // two emit shapeChanged.
    const StackBubbleLook::Disc disc =
        StackBubbleLook::disc(m_look.isDropHighlighted, m_look.isPressed);
    QRegion shape(inset(viewRect(disc.bounds), -margin).toAlignedRect(), QRegion::Ellipse);
    if (m_pillShown && m_pillAlpha > 0) {
        QPainterPath pill;
        // The corner radius grows with the margin, so the widened outline runs parallel to the
        // pill's own edge.
        pill.addRoundedRect(inset(pillRect(), -margin), BubblePill::cornerRadius + margin,
                            BubblePill::cornerRadius + margin);
        shape += QRegion(pill.toFillPolygon().toPolygon());
    }
    if (!m_removeX.hidden && m_removeX.alpha > 0)
        shape += QRegion(inset(m_removeX.frame, -margin).toAlignedRect(), QRegion::Ellipse);
    return shape;
}

void StackBubbleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pill and the x multiply their own alphas into this one: a bubble at 0.5 with its pill at
    // 0.4 draws the pill at 0.2.
    painter.setOpacity(alpha());
    paintDisc(painter, StackBubbleLook::discDrawing(m_look));
    paintGlyph(painter);
    if (m_pillShown && m_pillAlpha > 0)
        paintPill(painter);
    m_removeX.paint(painter);
}

void StackBubbleView::paintDisc(QPainter &painter,
                                const StackBubbleLook::DiscDrawing &drawing) const
{
    const QRectF disc = viewRect(drawing.disc.bounds);
    painter.setPen(Qt::NoPen);
    if (drawing.gradient) {
        QLinearGradient gradient(disc.topLeft(), disc.bottomLeft());
        gradient.setColorAt(0, drawing.gradient->first.toQColor());
        gradient.setColorAt(1, drawing.gradient->second.toQColor());
        painter.setBrush(gradient);
    } else {
        painter.setBrush(drawing.themeFill.toQColor());
    }
    painter.drawEllipse(disc);
    if (drawing.tint) {
        painter.setBrush(drawing.tint->toQColor());
        painter.drawEllipse(inset(disc, 4));
    }
    painter.setBrush(Qt::NoBrush);
    if (drawing.outline) {
        painter.setPen(QPen(drawing.outline->color.toQColor(), drawing.outline->lineWidth));
        painter.drawEllipse(inset(disc, drawing.outline->inset));
    }
    // Qt's angles turn counter-clockwise on screen as the layout's do with y upward.
    const double arcRadius = drawing.disc.radius - 1;
    // The highlight lies on a circle one point inside the disc's edge, and the ring is painted
    // after it.
    const QRectF arcBox(disc.center() - QPointF(arcRadius, arcRadius),
                        QSizeF(2 * arcRadius, 2 * arcRadius));
    painter.setPen(QPen(drawing.highlightArc.toQColor(), 1));
    // drawArc counts in sixteenths of a degree: from 40 degrees over 100 to 140, so the arc is
    // centred on the top of the disc.
    painter.drawArc(arcBox, 40 * 16, 100 * 16);
    painter.setPen(QPen(drawing.ring.color.toQColor(), drawing.ring.lineWidth));
    painter.drawEllipse(inset(disc, drawing.ring.inset));
}

void StackBubbleView::paintGlyph(QPainter &painter) const
{
    // Scaling the box about the disc's centre lets the press animation resize the glyph in place.
    const double side = glyphSide * m_glyphScale;
    QRectF box(0, 0, side, side);
    box.moveCenter(viewPoint({StackBubbleLook::discCentre, StackBubbleLook::discCentre}));
    SymbolRegistry::draw(painter, m_glyphSymbol, box, m_look.accent.toQColor());
}

void StackBubbleView::paintPill(QPainter &painter) const
{
    const QRectF pill = pillRect();
    // Put back at the end by hand, because the x is painted next and multiplies whatever opacity
    // it finds.
    const double opacity = painter.opacity();
    painter.setOpacity(opacity * m_pillAlpha);
    BubblePill::paintPlate(painter, pill, m_look.accent);
    if (isNoteBubble()) {
        QRectF lock(0, 0, lockSide, lockSide);
        lock.moveCenter(pill.center());
        SymbolRegistry::draw(painter, u"lock.fill", lock,
                             SurfaceColors::contrastingTextColor(m_look.accent).toQColor());
    } else {
        BubblePill::paintCount(painter, pill, m_look.accent, m_countText);
    }
    painter.setOpacity(opacity);
}
