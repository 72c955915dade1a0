#include "popover/surfaces/SectionCardView.h"

#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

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
    if (std::exchange(m_tint, tint) != tint && m_tinted)
        update();
}

QPainterPath SectionCardView::clipShape() const
{
    return continuousRoundedRect(QRectF(rect()), m_cornerRadius);
}

void SectionCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PopoverSurfaces::paintSectionCard(painter, QRectF(rect()), m_cornerRadius,
                                      PopoverSurfaces::isDark(palette()),
                                      m_tinted ? std::optional<QColor>(m_tint) : std::nullopt);
}
