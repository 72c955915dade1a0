#include "popover/surfaces/PopoverFaceBackground.h"

#include "platform/desktop/DesktopCompositor.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRegion>
#include <QtGui/QWindow>

PopoverFaceBackground::PopoverFaceBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PopoverFaceBackground::applyToWindow()
{
    QWidget *top = window();
    m_blurredBehind = DesktopCompositor::isActive();
    m_masksWindow = !m_blurredBehind;
    if (m_blurredBehind) {
        top->clearMask();
        if (QWindow *handle = top->windowHandle())
            DesktopCompositor::setBlurBehind(*handle, true);
    } else {
        top->setMask(faceMask(top->size()));
    }
    update();
}

QRegion PopoverFaceBackground::faceMask(const QSize &size)
{
    const QPainterPath shape = continuousRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)),
                                                     cornerRadius);
    return QRegion(shape.toFillPolygon().toPolygon());
}

void PopoverFaceBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PopoverSurfaces::paintFaceBackground(painter, QRectF(rect()), cornerRadius,
                                         PopoverSurfaces::isDark(palette()), m_blurredBehind);
}

void PopoverFaceBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_masksWindow)
        window()->setMask(faceMask(window()->size()));
}
