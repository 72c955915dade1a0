/*
 * Paints what lies beneath the bar's child buttons: fill, grip band, divider, separators and grip
 * bars, all clipped to the capsule, then the border on top. The colour functions choose an ink by
 * the theme flag, and the positions come from StackBarLayout and from the frames layoutRow stored
 * in the row.
 */
#include "widgets/stackbar/StackBarView.h"

#include "widgets/shapes/ContinuousRoundedRect.h"
#include "widgets/stackbar/StackBarInk.h"
#include "widgets/stackbar/StackBarLayout.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

// The translucent fill stands for the material behind the bar.
QColor StackBarView::backgroundColor() const
{
    return m_theme.isDark ? StackBarInk::black(0.43) : StackBarInk::white(0.74);
}

QColor StackBarView::borderColor() const
{
    return m_theme.isDark ? StackBarInk::white(0.32) : StackBarInk::black(0.2);
}

QColor StackBarView::separatorColor() const
{
    return m_theme.isDark ? StackBarInk::white(0.1) : StackBarInk::black(0.08);
}

QColor StackBarView::gripInk() const
{
    return m_theme.isDark ? StackBarInk::white(0.34) : StackBarInk::black(0.3);
}

QColor StackBarView::grabBandColor() const
{
    // Black in both themes, so the band darkens the fill in either.
    return m_theme.isDark ? StackBarInk::black(0.22) : StackBarInk::black(0.08);
}

QColor StackBarView::dividerColor() const
{
    return m_theme.isDark ? StackBarInk::white(0.14) : StackBarInk::black(0.12);
}

void StackBarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF bar(size());
    const QRectF bounds(QPointF(), bar);
    const QPainterPath capsule = continuousRoundedRect(bounds, StackBarLayout::cornerRadius);
    // The band is a plain rectangle; the clip rounds its outer corners.
    painter.setClipPath(capsule);
    painter.fillPath(capsule, backgroundColor());
    painter.fillRect(StackBarLayout::grabBand(bar, m_isVertical), grabBandColor());
    painter.fillRect(StackBarLayout::dragDivider(bar, m_isVertical), dividerColor());
    for (const RowItem &item : m_row) {
        // A row item without a button is a separator, and the bar draws it itself.
        if (!item.button && item.shown)
            painter.fillRect(item.frame, separatorColor());
    }

    const QRectF grip = StackBarLayout::gripBlock(bar, m_isVertical);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gripInk());
    // Three 1.5-pt bars with 2-pt gaps: the last ends at 7 + 1.5 = 8.5, the height of the block.
    for (const double offset : {0.0, 3.5, 7.0})
        painter.drawRoundedRect(QRectF(grip.left(), grip.top() + offset, 6, 1.5), 0.75, 0.75);

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(borderColor(), 1));
    // A 1-pt pen straddles its path, so the half-point inset keeps the whole stroke inside the
    // widget, and the radius shrinks by the same half to follow the capsule's edge.
    painter.drawPath(continuousRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5),
                                           StackBarLayout::cornerRadius - 0.5));
}
