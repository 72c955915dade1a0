/*
 * Fills its whole area with one content widget and paints a rounded background behind it. Painting
 * uses the same path that paintedOutline reports, so the two cannot drift apart.
 */
#include "windows/pickers/PickerSurface.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QVBoxLayout>

PickerSurface::PickerSurface(QWidget *content, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    // Focus given to the surface passes on to the content.
    setFocusProxy(content);
}

QPainterPath PickerSurface::paintedOutline() const
{
    QPainterPath surface;
    surface.addRoundedRect(QRectF(rect()), 10, 10);
    return surface;
}

void PickerSurface::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(paintedOutline(), palette().color(QPalette::Window));
}
