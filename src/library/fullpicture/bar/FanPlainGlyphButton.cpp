/*
 * Draws one symbol in the middle of a frame and takes clicks in the circle around that same
 * centre, refusing keyboard focus so a click leaves it where it was.
 */
#include "library/fullpicture/bar/FanPlainGlyphButton.h"

#include "model/appearance/OverviewChromeColors.h"
#include "widgets/CardSymbols.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

FanPlainGlyphButton::FanPlainGlyphButton(const QString &glyph, double pointSize,
                                         const QSizeF &frame, QWidget *parent)
    : QAbstractButton(parent), m_glyph(glyph), m_pointSize(pointSize), m_frame(frame)
{
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    CursorOnHover::install(*this, Qt::ArrowCursor);
}

void FanPlainGlyphButton::setGlyphOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

QSize FanPlainGlyphButton::sizeHint() const
{
    return {int(std::ceil(m_frame.width())), int(std::ceil(m_frame.height()))};
}

QColor FanPlainGlyphButton::glyphColor() const
{
    if (!isEnabled())
        return OverviewChromeColors::barControlDisabledForeground.resolved();
    QColor color = OverviewChromeColors::barControlForeground.resolved();
    // The opacity scales the colour's own alpha: 0.8 at opacity 0.5 gives 0.4. The disabled colour
    // above ignores it.
    color.setAlphaF(float(color.alphaF() * m_opacity));
    return color;
}

void FanPlainGlyphButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    CardSymbols::draw(painter, m_glyph, QRectF(QPointF(), m_frame).center(), m_pointSize,
                      glyphColor());
}

bool FanPlainGlyphButton::hitButton(const QPoint &position) const
{
    const QPointF centre = QRectF(QPointF(), m_frame).center();
    const double radius = std::min(m_frame.width(), m_frame.height()) / 2;
    // Measures from the middle of the pixel. In a 20 by 16 frame the centre is (10, 8) and the
    // radius 8: pixel (2, 8) lies about 7.5 away and hits, (1, 8) about 8.5 away and misses.
    const QPointF offset = QPointF(position) + QPointF(0.5, 0.5) - centre;
    return std::hypot(offset.x(), offset.y()) <= radius;
}
