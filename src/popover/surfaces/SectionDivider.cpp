#include "popover/surfaces/SectionDivider.h"

#include <QtGui/QPainter>
#include <cmath>

SectionDivider::SectionDivider(const PopoverSurfaces::DividerStyle &style, QWidget *parent)
    : QWidget(parent), m_style(style)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A half-point line still takes a whole pixel row of layout; it paints only its thickness.
    setFixedHeight(int(std::ceil(style.thickness)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SectionDivider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PopoverSurfaces::paintDivider(painter, QRectF(rect()), m_style,
                                  PopoverSurfaces::isDark(palette()));
}
