/*
 * Sets a window's mask by whether a compositor runs at the moment of the call; nothing here
 * watches for changes, so callers repeat the call after one.
 */
#include "widgets/opacity/WindowShape.h"

#include "platform/desktop/DesktopCompositor.h"

#include <QtGui/QRegion>
#include <QtWidgets/QWidget>

namespace WindowShape {

void keepTo(QWidget &window, const QRegion &visibleShape)
{
    if (DesktopCompositor::isActive())
        window.clearMask();
    else
        window.setMask(visibleShape);
}

void keepTo(QWidget &window, const QRegion &visibleShape, const QRegion &blendedShape)
{
    window.setMask(DesktopCompositor::isActive() ? blendedShape : visibleShape);
}

} // namespace WindowShape
