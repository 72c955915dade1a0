/*
 * Paints a symbol on a rounded, hover-sensitive background and limits clicks to a rounded shape.
 * Colours are worked out from the palette's text colour on each paint, so a palette change needs
 * no bookkeeping here.
 */
#include "widgets/reminders/CalendarNavButton.h"

#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double navDrawnRadius = 7;
constexpr double navHitRadius = 8;
constexpr double navSymbolSide = 11;

QColor navPrimaryAt(const QWidget &widget, double opacity)
{
    QColor color = widget.palette().color(QPalette::WindowText);
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

CalendarNavButton::CalendarNavButton(const QString &symbol, const QString &label, QWidget *parent)
    : HoverButton(parent), m_symbol(symbol)
{
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(label);
    setToolTip(label);
}

QColor CalendarNavButton::fillColor() const
{
    return navPrimaryAt(*this, isHovered() ? 0.10 : 0.06);
}

bool CalendarNavButton::hitButton(const QPoint &pos) const
{
    // Half a point is added to test the middle of the pixel: (0, 0) is tested as (0.5, 0.5), which
    // the rounded corner leaves out.
    return continuousRoundedRect(QRectF(rect()), navHitRadius).contains(QPointF(pos) + QPointF(.5, .5));
}

void CalendarNavButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-point inset keeps the 1-wide outline, centred on the path, inside the widget.
    const QPainterPath shape =
        continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), navDrawnRadius);
    painter.fillPath(shape, fillColor());
    painter.strokePath(shape, QPen(navPrimaryAt(*this, 0.10), 1));
    // In the 28-point square the symbol's box runs from 8.5 to 19.5 both ways.
    const QRectF box(QRectF(rect()).center() - QPointF(navSymbolSide / 2, navSymbolSide / 2),
                     QSizeF(navSymbolSide, navSymbolSide));
    SymbolRegistry::draw(painter, m_symbol, box, navPrimaryAt(*this, 0.55));
}
