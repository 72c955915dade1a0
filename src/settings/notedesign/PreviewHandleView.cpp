/*
 * Sets a drag view up as a corner handle: the corner fixes its cursor and the signs of its step
 * offsets, and painting draws a centred dot from the stored colour and opacity.
 */
#include "settings/notedesign/PreviewHandleView.h"

#include "model/values/AssignIfChanged.h"

#include <QtGui/QPainter>

PreviewHandleView::PreviewHandleView(Corner corner, QWidget *parent)
    : PreviewDragView(parent), m_corner(corner)
{
    const Qt::CursorShape shape =
        corner == Corner::BottomRight ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    setCursor(shape);
    setGestureCursor(QCursor(shape), true);
    // Widening moves the left edge left on the bottom-left handle.
    const double widen = corner == Corner::BottomRight ? step : -step;
    // Widths mirror between the corners, heights do not: Increase Width reports 24 on the
    // bottom-right handle and -24 on the bottom-left one, while Increase Height reports 24 on
    // both, as y grows downward.
    setStepActions({{tr("Increase Width"),
                     [widen] {
                         return QSizeF(widen, 0);
                     }},
                    {tr("Decrease Width"),
                     [widen] {
                         return QSizeF(-widen, 0);
                     }},
                    {tr("Increase Height"),
                     [] {
                         return QSizeF(0, step);
                     }},
                    {tr("Decrease Height"), [] {
                         return QSizeF(0, -step);
                     }}});
}

void PreviewHandleView::setIndicatorColor(const QColor &color)
{
    if (assignIfChanged(m_indicatorColor, color))
        update();
}

void PreviewHandleView::setFadeOpacity(double opacity)
{
    if (assignIfChanged(m_fadeOpacity, opacity))
        update();
}

void PreviewHandleView::paintEvent(QPaintEvent *)
{
    // An invisible dot needs no painter.
    if (!drawsIndicator() || m_indicatorColor.alpha() == 0 || m_fadeOpacity <= 0)
        return;
    QPainter painter(this);
    painter.setOpacity(m_fadeOpacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_indicatorColor);
    // Centred in the view: at a width of 20 the 14-point dot starts at x 3.
    painter.drawEllipse(
        QRectF((width() - dotSize) / 2, (height() - dotSize) / 2, dotSize, dotSize));
}
