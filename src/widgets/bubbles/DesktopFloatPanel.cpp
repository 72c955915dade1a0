/*
 * Builds a frameless tool window that stays on top, takes no focus and is put on all desktops. The
 * constructor applies TranslucentWindow, to which keepToShape() later hands its regions, and
 * creates the native window that moveWindow() looks up.
 */
#include "widgets/bubbles/DesktopFloatPanel.h"

#include "platform/desktop/VirtualDesktops.h"
#include "widgets/opacity/TranslucentWindow.h"

#include <QtGui/QRegion>
#include <QtGui/QWindow>

DesktopFloatPanel::DesktopFloatPanel(VirtualDesktops &desktops, Qt::WindowFlags extraFlags)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint | extraFlags)
{
    TranslucentWindow::apply(*this);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The native window exists before it first shows, so it carries the hint from the start.
    winId();
    if (QWindow *native = windowHandle())
        desktops.setOnAllDesktops(*native, true);
}

void DesktopFloatPanel::moveWindow(const QPoint &topLeft)
{
    move(topLeft);
    // A hidden panel hands its new geometry to the native window directly, so the window has its
    // place before it next shows.
    if (QWindow *native = windowHandle(); native && !isVisible())
        native->setGeometry(geometry());
}

void DesktopFloatPanel::keepToShape(const QRegion &visibleShape)
{
    // The second region is empty: nothing is passed as blended.
    TranslucentWindow::of(*this)->setShape({visibleShape, {}});
}

void DesktopFloatPanel::keepToShape(const QRegion &visibleShape, const QRegion &blendedShape)
{
    TranslucentWindow::of(*this)->setShape({visibleShape, blendedShape});
}
