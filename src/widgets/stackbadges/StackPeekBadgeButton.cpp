/*
 * Paints one badge and limits its clicks to a circle. Disc tint, rim and symbol all take their
 * colours from the look's text colour, and they share the widget's centre.
 */
#include "widgets/stackbadges/StackPeekBadgeButton.h"

#include "model/appearance/ColorMath.h"
#include "widgets/glyphs/TitleGlyphs.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <cmath>

namespace {

QColor colorFromHex(QStringView hex)
{
    return ColorMath::colorFromHex(hex).toQColor();
}

} // namespace

StackPeekBadgeButton::StackPeekBadgeButton(Look look, QWidget *parent)
    : QAbstractButton(parent), m_look(std::move(look))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    resize(side, side);
}

QColor StackPeekBadgeButton::glyphColor() const
{
    QColor color = colorFromHex(m_look.textHex);
    // Dimming multiplies the note's own opacity: 0.8 becomes 0.44 when dimmed. The rim ignores
    // dimming and would stay at 0.32.
    color.setAlphaF(float(m_look.textOpacity * (m_look.dimmed ? dimmedAlpha : 1)));
    return color;
}

QColor StackPeekBadgeButton::tintColor() const
{
    // valueF is the strongest of the three channels, not perceived lightness, so pure red counts
    // as light and gets a white tint.
    const bool light = colorFromHex(m_look.textHex).valueF() > lightGlyphBrightness;
    QColor tint = light ? QColor(Qt::white) : QColor(Qt::black);
    tint.setAlphaF(float(tintAlpha));
    return tint;
}

QColor StackPeekBadgeButton::rimColor() const
{
    QColor color = colorFromHex(m_look.textHex);
    color.setAlphaF(float(m_look.textOpacity * rimAlpha));
    return color;
}

bool StackPeekBadgeButton::hitButton(const QPoint &pos) const
{
    // Measures from the middle of the pixel. At 28 points square, pixel (0, 14) is about 13.5 from
    // the centre and hits; the corner (0, 0) is about 19 away and misses.
    const QPointF offset = QPointF(pos) + QPointF(0.5, 0.5) - QRectF(rect()).center();
    return std::hypot(offset.x(), offset.y()) <= side / 2.0;
}

void StackPeekBadgeButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QRectF disc(centre.x() - discDiameter / 2, centre.y() - discDiameter / 2, discDiameter,
                      discDiameter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tintColor());
    painter.drawEllipse(disc);
    QPen rim(rimColor(), rimWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    rim.setMiterLimit(10);
    painter.setPen(rim);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(disc);
    // An unknown symbol name leaves just the disc and its rim.
    if (const auto symbol = TitleGlyphs::symbolNamed(m_look.symbol))
        TitleGlyphs::draw(painter, *symbol, centre, m_look.glyphSize, glyphColor());
}
