/*
 * Paints a round button and takes clicks only inside its circle. Each setter stores its value and
 * asks for a repaint only on a change, so a caller may restate everything at every refresh. For
 * the note look paintEvent() draws from those fields in layers, back to front: halo, body, outline
 * ring, selection ring.
 */
#include "popover/colour/ColourSwatch.h"

#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>

namespace {

QRectF circle(QPointF centre, double diameter)
{
    return {centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter};
}

} // namespace

ColourSwatch::ColourSwatch(Look look, int diameter, QWidget *parent)
    : QAbstractButton(parent), m_look(look), m_diameter(diameter)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // Runs this class's own sizeHint(), since a virtual call in a constructor goes no further
    // down; look and diameter are already set.
    setFixedSize(sizeHint());
}

QSize ColourSwatch::sizeHint() const
{
    // Leaves room for the selection ring: a note disc of 20 has a ring 26 across with a 1.5 pen,
    // so it reaches 27.5 of the 28 wide widget.
    const int side = m_look == Look::note ? m_diameter + 8 : m_diameter + 2;
    return {side, side};
}

void ColourSwatch::setSelected(bool selected)
{
    if (std::exchange(m_selected, selected) != selected)
        update();
}

void ColourSwatch::setHex(const std::optional<QString> &hex)
{
    if (std::exchange(m_hex, hex) != hex)
        update();
}

void ColourSwatch::setOutlineHexes(const std::optional<QStringList> &hexes)
{
    if (std::exchange(m_outline, hexes) != hexes)
        update();
}

void ColourSwatch::setTint(const QColor &tint)
{
    if (std::exchange(m_tint, tint) != tint)
        update();
}

void ColourSwatch::setDark(bool dark)
{
    if (std::exchange(m_dark, dark) != dark)
        update();
}

bool ColourSwatch::hitButton(const QPoint &position) const
{
    // QRectF gives the true middle, 14 for a 28 wide widget, where QRect::center() would round
    // down to 13.
    const QPointF centre = QRectF(rect()).center();
    const double radius = (m_look == Look::note ? m_diameter + 6 : m_diameter) / 2.0;
    const QPointF offset = QPointF(position) - centre;
    return offset.x() * offset.x() + offset.y() * offset.y() <= radius * radius;
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    const QColor primary = PopoverSurfaces::strongInk(m_dark);
    const double d = m_diameter;

    // This look returns before the selection and outline layers, so neither setting shows on it.
    if (m_look == Look::shape) {
        painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.18f), 0.5));
        painter.setBrush(SwatchPaint::color(m_hex.value_or(QString())));
        painter.drawEllipse(circle(centre, d));
        return;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? ColorMixing::withAlpha(m_tint, 0.15) : QColor(Qt::transparent));
    painter.drawEllipse(circle(centre, d + 6));

    if (m_hex) {
        painter.setPen(QPen(ColorMixing::withAlpha(primary, 0.15), 0.5));
        painter.setBrush(SwatchPaint::color(*m_hex));
        painter.drawEllipse(circle(centre, d));
    } else {
        painter.setPen(QPen(ColorMixing::withAlpha(primary, 0.28), 0.5));
        painter.setBrush(ColorMixing::withAlpha(primary, 0.12));
        painter.drawEllipse(circle(centre, d));
        SymbolRegistry::draw(painter, u"paintpalette", circle(centre, 12),
                             PopoverSurfaces::mutedInk(m_dark));
    }

    if (m_outline && !m_outline->isEmpty()) {
        painter.setOpacity(0.85);
        painter.setPen(QPen(QBrush(SwatchPaint::closedGradient(centre, *m_outline)), 0.7));
        painter.setBrush(Qt::NoBrush);
        // The 0.7 pen is centred on a circle 0.7 wider, so its inner edge meets the body: for a
        // disc of 20 the ring spans 20 to 21.4.
        painter.drawEllipse(circle(centre, d + 0.7));
        painter.setOpacity(1);
    }

    if (m_selected) {
        painter.setPen(QPen(m_tint, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(circle(centre, d + 6));
    }
}
