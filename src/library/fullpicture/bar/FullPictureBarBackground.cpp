#include "library/fullpicture/bar/FullPictureBarBackground.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/values/Rgb.h"
#include "platform/desktop/DesktopCompositor.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWindow>
#include <algorithm>

namespace {

constexpr double barBackgroundLineWidth = 1;

QPainterPath barBackgroundCapsule(const QRectF &rect)
{
    return continuousRoundedRect(rect, std::min(rect.width(), rect.height()) / 2);
}

QPen barBackgroundPen(const QBrush &brush)
{
    QPen pen(brush, barBackgroundLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    return pen;
}

} // namespace

FullPictureBarBackground::FullPictureBarBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool FullPictureBarBackground::seesThrough() const
{
    return window()->testAttribute(Qt::WA_TranslucentBackground) && DesktopCompositor::isActive();
}

QColor FullPictureBarBackground::fillColor() const
{
    const QColor tint = OverviewChromeColors::barBackgroundFill.resolved();
    if (seesThrough())
        return tint;
    // Nothing shows through: the tint as it would look over the window.
    const Rgb over = Rgb::fromQColor(palette().color(QPalette::Window)).withAlpha(1);
    const Rgb blended = ColorMath::blend(over, Rgb::fromQColor(tint).withAlpha(1), tint.alphaF());
    return blended.withAlpha(1).toQColor();
}

void FullPictureBarBackground::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (QWindow *handle = window()->windowHandle(); handle && seesThrough())
        DesktopCompositor::setBlurBehind(*handle, true);
}

void FullPictureBarBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(rect());
    painter.fillPath(barBackgroundCapsule(bounds), fillColor());

    // The rim's highlight, inside the border, fading out by the middle and added to what is
    // under it.
    const double inset = barBackgroundLineWidth / 2;
    const QRectF rim = bounds.adjusted(inset, inset, -inset, -inset);
    const QColor highlight = OverviewChromeColors::barBackgroundHighlight.resolved();
    QColor clear = highlight;
    clear.setAlpha(0);
    QLinearGradient fade(bounds.topLeft(), QPointF(bounds.left(), bounds.center().y()));
    fade.setColorAt(0, highlight);
    fade.setColorAt(1, clear);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.strokePath(barBackgroundCapsule(rim), barBackgroundPen(QBrush(fade)));
    painter.restore();

    painter.strokePath(barBackgroundCapsule(bounds),
                       barBackgroundPen(OverviewChromeColors::barBackgroundStroke.resolved()));
}
