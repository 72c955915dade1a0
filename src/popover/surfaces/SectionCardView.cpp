/*
 * Paints a rounded card over its whole area and can keep one child masked to the same shape. The
 * mask is recomputed when the card resizes and, through an event filter on the child, when the
 * child resizes or moves. Painting and mask share the corner radius, so they follow one outline.
 */
#include "popover/surfaces/SectionCardView.h"

#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>

SectionCardView::SectionCardView(double cornerRadius, QWidget *parent)
    : QWidget(parent), m_cornerRadius(cornerRadius)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SectionCardView::setTinted(bool tinted)
{
    if (std::exchange(m_tinted, tinted) != tinted)
        update();
}

void SectionCardView::setTint(const QColor &tint)
{
    // The new tint is stored even when the card is untinted, ready for setTinted; a repaint is
    // needed only if it shows.
    if (std::exchange(m_tint, tint) != tint && m_tinted)
        update();
}

QPainterPath SectionCardView::clipShape() const
{
    return continuousRoundedRect(QRectF(rect()), m_cornerRadius);
}

void SectionCardView::clipToCard(QWidget &content)
{
    m_clipped = &content;
    content.installEventFilter(this);
    updateClip();
}

bool SectionCardView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_clipped && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        updateClip();
    // The event is only observed here, and the child still gets it.
    return QWidget::eventFilter(watched, event);
}

void SectionCardView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateClip();
}

void SectionCardView::updateClip()
{
    if (!m_clipped)
        return;
    // A mask is whole pixels: the card's own edge stays smooth, drawn beneath it.
    const QPainterPath shape = clipShape().translated(-QPointF(m_clipped->pos()));
    // A mask is in the child's own coordinates: for a child at (10, 4) the card's outline is
    // shifted by (-10, -4).
    m_clipped->setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void SectionCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PopoverSurfaces::paintSectionCard(painter, QRectF(rect()), m_cornerRadius,
                                      PopoverSurfaces::isDark(palette()),
                                      m_tinted ? std::optional<QColor>(m_tint) : std::nullopt);
}
