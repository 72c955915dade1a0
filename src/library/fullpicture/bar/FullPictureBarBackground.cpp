/*
 * Paints the bar's capsule and keeps the compositor's blur hint in step with it. m_blurredArea is
 * the shared state: askForBlur() fills it, withdrawBlur() empties it, and while it is empty moves
 * and resizes ask for nothing. seesThrough() decides both whether a blur is asked for and whether
 * the fill stays translucent. Painting goes from the fill to the rim highlight to the outline,
 * each over the last.
 */
#include "library/fullpicture/bar/FullPictureBarBackground.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/OverviewChromeColors.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Rgb.h"
#include "platform/desktop/DesktopCompositor.h"
#include "widgets/opacity/TranslucentWindow.h"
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
    // Half the shorter side as radius rounds the ends fully: 20 for a 300 by 40 bar.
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
    return TranslucentWindow::blends(*this);
}

QColor FullPictureBarBackground::fillColor() const
{
    const QColor tint = OverviewChromeColors::barBackgroundFill.resolved();
    if (seesThrough())
        return tint;
    // Nothing shows through: the tint as it would look over the window.
    const Rgb over = Rgb::fromQColor(palette().color(QPalette::Window)).withAlpha(1);
    // The tint's alpha becomes its share of the mix, so both colours go in opaque and the alpha
    // isn't counted twice.
    const Rgb blended = ColorMath::blend(over, Rgb::fromQColor(tint).withAlpha(1), tint.alphaF());
    return blended.withAlpha(1).toQColor();
}

FullPictureBarBackground::~FullPictureBarBackground()
{
    // Covers a capsule destroyed without a hide event; after one, the area is already empty and
    // this does nothing.
    withdrawBlur();
}

void FullPictureBarBackground::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    askForBlur();
}

void FullPictureBarBackground::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    withdrawBlur();
}

void FullPictureBarBackground::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!m_blurredArea.isEmpty())
        askForBlur();
}

void FullPictureBarBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_blurredArea.isEmpty())
        askForBlur();
}

void FullPictureBarBackground::askForBlur()
{
    QWindow *handle = window()->windowHandle();
    if (!handle || !isVisible() || !seesThrough())
        return;
    // The hint is in window coordinates, so a move inside the window changes it; an unchanged
    // rectangle isn't sent again.
    const QRect area(mapTo(window(), QPoint(0, 0)), size());
    if (assignIfChanged(m_blurredArea, area))
        DesktopCompositor::setBlurBehind(*handle, true, area);
}

void FullPictureBarBackground::withdrawBlur()
{
    if (m_blurredArea.isEmpty())
        return;
    // Emptied before the handle is checked, so a later showing asks again even if the native
    // window was gone.
    m_blurredArea = {};
    // A window whose native side is gone has no hint left to withdraw.
    if (QWindow *handle = window()->windowHandle(); handle && handle->handle())
        DesktopCompositor::setBlurBehind(*handle, false);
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
    // A stroke is centred on its path, so moving it in by half its width, 0.5, keeps the whole
    // line inside the widget.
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
