/*
 * Draws a rounded balloon with an arrow on one side and keeps a content widget in the rest of its
 * area. The side chosen by the host decides both the content's position and the outline, while the
 * arrow height affects only the outline. Both are plain fields that trigger nothing when set, so
 * the host must call for a new layout and a repaint after changing them.
 */
#include "objects/footnotes/FootnoteBalloonContainerView.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double radius = 14;
constexpr double arrowHalf = 11;
constexpr double strip = FootnoteBalloonPlacement::arrowStrip;

} // namespace

FootnoteBalloonContainerView::FootnoteBalloonContainerView(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    m_content->setParent(this);
    layoutContent();
}

void FootnoteBalloonContainerView::layoutContent()
{
    // With the arrow on the left and a width of 200, the content starts at 9 and is 191 wide; on
    // the right it starts at 0 with the same width. The clamp keeps a view narrower than the strip
    // from giving a negative width.
    m_content->setGeometry(arrowSide == ArrowSide::Left ? int(strip) : 0, 0,
                           std::max(0, width() - int(strip)), height());
}

void FootnoteBalloonContainerView::resizeEvent(QResizeEvent *)
{
    layoutContent();
}

QPainterPath FootnoteBalloonContainerView::balloonPath(double width, double height, ArrowSide side,
                                                       double arrowY)
{
    // Half points, so the one-point outline falls on whole pixels.
    const double l = side == ArrowSide::Left ? strip + 0.5 : 0.5;
    const double r = side == ArrowSide::Right ? width - strip - 0.5 : width - 0.5;
    const double t = 0.5;
    const double b = height - 0.5;
    const double tip = FootnoteBalloonPlacement::drawnTipY(arrowY, height);
    const double d = 2 * radius;
    QPainterPath path;
    path.moveTo(l + radius, t);
    path.lineTo(r - radius, t);
    // Qt measures arc angles counter-clockwise from three o'clock, so a start of 90 with a sweep
    // of -90 runs clockwise from the top to the right edge. The whole path goes clockwise this
    // way.
    path.arcTo(r - d, t, d, d, 90, -90);
    if (side == ArrowSide::Right) {
        path.lineTo(r, tip - arrowHalf);
        path.lineTo(width, tip);
        path.lineTo(r, tip + arrowHalf);
    }
    path.lineTo(r, b - radius);
    path.arcTo(r - d, b - d, d, d, 0, -90);
    path.lineTo(l + radius, b);
    path.arcTo(l, b - d, d, d, 270, -90);
    // The left edge is walked upwards, so the arrow's lower corner comes before its upper one, the
    // reverse of the right side.
    if (side == ArrowSide::Left) {
        path.lineTo(l, tip + arrowHalf);
        path.lineTo(0, tip);
        path.lineTo(l, tip - arrowHalf);
    }
    path.lineTo(l, t + radius);
    path.arcTo(l, t, d, d, 180, -90);
    path.closeSubpath();
    return path;
}

void FootnoteBalloonContainerView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = balloonPath(width(), height(), arrowSide, arrowYInView);
    QLinearGradient gradient(width() / 2.0, 0, width() / 2.0, height());
    gradient.setColorAt(0, palette.surfaceTopColor.toQColor());
    gradient.setColorAt(1, palette.surfaceBottomColor.toQColor());
    painter.fillPath(path, gradient);
    QPen outline(palette.surfaceStrokeColor.toQColor(), 1);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(path, outline);
}
