/*
 * Sizes and paints a segment as centred text with no background of its own.
 */
#include "widgets/SectionSegment.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>

namespace {

constexpr int segmentMinimumHeight = 27;

} // namespace

SectionSegment::SectionSegment(const QString &title, QWidget *parent) : SelectableItemButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setFont(Fonts::system(11.5, QFont::DemiBold));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

QSize SectionSegment::sizeHint() const
{
    // The text is centred, so the 12 extra leave 6 on either side.
    return {fontMetrics().horizontalAdvance(text()) + 12, segmentMinimumHeight};
}

QSize SectionSegment::minimumSizeHint() const
{
    // A minimum width of zero lets a layout squeeze the segment below its title's width, while the
    // height stays fixed.
    return {0, segmentMinimumHeight};
}

void SectionSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor color = palette().color(QPalette::WindowText);
    if (isSelectedItem())
        color = Qt::white;
    else
        color.setAlphaF(0.78);
    painter.setPen(color);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
