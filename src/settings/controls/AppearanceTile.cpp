/*
 * Paints one selectable tile, either an icon or a colour swatch, from state pushed in by its
 * owner. The constructor used settles the kind: one stores a drawing function, the other two
 * colours, and paintEvent branches on whether that function is set. Selection, dark look and tint
 * arrive together through setLook, which schedules a repaint. A click changes none of the three,
 * so the picture stays as it was until setLook is called.
 */
#include "settings/controls/AppearanceTile.h"

#include "settings/cards/PrefsPalette.h"
#include "widgets/painting/ColorMixing.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

// The cell is 34 wide, so this side leaves (34 - 28) / 2 = 3 points on each edge, exactly the room
// the widest glow ring needs.
constexpr double appearanceTileSide = 28;
constexpr double appearanceTileRadius = 7;

} // namespace

AppearanceTile::AppearanceTile(const QString &title, std::function<QIcon(const QColor &)> draw,
                               QWidget *parent)
    : QAbstractButton(parent), m_draw(std::move(draw))
{
    setToolTip(title);
    setAccessibleName(title);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

// Leaves m_draw empty, which is what sends paintEvent down the swatch path.
AppearanceTile::AppearanceTile(const QString &title, const QColor &light, const QColor &dark,
                               QWidget *parent)
    : QAbstractButton(parent), m_light(light), m_dark(dark)
{
    setToolTip(title);
    setAccessibleName(title);
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
}

void AppearanceTile::setLook(bool selected, bool dark, const QColor &tint)
{
    m_selected = selected;
    m_darkLook = dark;
    m_tint = tint;
    update();
}

void AppearanceTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = (width() - appearanceTileSide) / 2;
    const QRectF square(inset, inset, appearanceTileSide, appearanceTileSide);
    QPainterPath shape;
    shape.addRoundedRect(square, appearanceTileRadius, appearanceTileRadius);
    if (m_draw) {
        painter.fillPath(shape, m_selected ? ColorMixing::withAlpha(m_tint, 0.16)
                                           : PrefsPalette::controlFill.resolved(m_darkLook));
        painter.setPen(QPen(m_selected ? ColorMixing::withAlpha(m_tint, 0.5)
                                       : PrefsPalette::controlStroke.resolved(m_darkLook),
                            0.7));
        painter.drawPath(shape);
        const QColor ink = m_selected ? m_tint : palette().color(QPalette::PlaceholderText);
        // The icon is asked for again on every paint, in the current ink, and drawn in the
        // 16-point square left by a 6-point margin.
        m_draw(ink).paint(&painter, square.adjusted(6, 6, -6, -6).toRect());
        return;
    }
    if (m_selected) {
        // The glow, in the light colour.
        for (int ring = 3; ring >= 1; --ring) {
            QPainterPath glow;
            glow.addRoundedRect(square.adjusted(-ring, -ring, ring, ring),
                                appearanceTileRadius + ring, appearanceTileRadius + ring);
            painter.fillPath(glow, ColorMixing::withAlpha(m_light, 0.4 / 3));
        }
    }
    // An invalid dark colour means the swatch has no separate dark variant, so the light one
    // serves both looks.
    const QColor fill = m_darkLook && m_dark.isValid() ? m_dark : m_light;
    painter.fillPath(shape, fill);
    if (m_selected)
        painter.fillPath(shape, m_darkLook ? QColor::fromRgbF(1, 1, 1, 0.2f)
                                           : QColor::fromRgbF(0, 0, 0, 0.1f));
    double border = 0.5;
    QColor stroke = QColor::fromRgbF(0, 0, 0, 0.1f);
    if (m_selected) {
        border = 1.5;
        stroke = ColorMixing::withAlpha(m_light, 0.95);
    } else if (m_darkLook) {
        border = 1;
        stroke = ColorMixing::withAlpha(fill, 0.55);
    }
    QPainterPath inner;
    // A stroke straddles its path, so the path moves in by half the width and the radius shrinks
    // to match. With border 1.5 the inset is 0.75 and the radius 6.25, which puts the stroke's
    // outer edge on the 28-point square.
    const QRectF edge = square.adjusted(border / 2, border / 2, -border / 2, -border / 2);
    inner.addRoundedRect(edge, appearanceTileRadius - border / 2, appearanceTileRadius - border / 2);
    painter.setPen(QPen(stroke, border));
    painter.drawPath(inner);
}
