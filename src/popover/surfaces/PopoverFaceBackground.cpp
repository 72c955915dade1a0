/*
 * Paints the rounded face across the whole widget, choosing the see-through or the opaque fill by
 * whether its window blends with the desktop. The outline it reports uses the same rectangle and
 * radius as the painting, so the two agree.
 */
#include "popover/surfaces/PopoverFaceBackground.h"

#include "platform/desktop/DesktopCompositor.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/opacity/TranslucentWindow.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QWindow>

PopoverFaceBackground::PopoverFaceBackground(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PopoverFaceBackground::requestBlurBehind()
{
    // The handle is null until the window has a native one; a call before that asks for nothing.
    if (QWindow *handle = window()->windowHandle())
        DesktopCompositor::setBlurBehind(*handle, true);
}

QPainterPath PopoverFaceBackground::paintedOutline() const
{
    return continuousRoundedRect(QRectF(rect()), cornerRadius);
}

void PopoverFaceBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PopoverSurfaces::paintFaceBackground(painter, QRectF(rect()), cornerRadius,
                                         PopoverSurfaces::isDark(palette()),
                                         TranslucentWindow::blends(*this));
}

void PopoverFaceBackground::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The outline follows the widget's size, so each resize has to be announced.
    TranslucentWindow::outlineChanged(*this);
}
