/*
 * Keeps the exact origin in m_origin and derives the window's whole-pixel position from it, so
 * rounding does not feed into later moves.
 */
#include "widgets/bubbles/DesktopBubblePanel.h"

#include "platform/desktop/ScreenSpace.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <algorithm>

DesktopBubblePanel::DesktopBubblePanel(VirtualDesktops &desktops, double side)
    : DesktopFloatPanel(desktops), m_side(side)
{
    resize(int(side), int(side));
}

void DesktopBubblePanel::holdView(QWidget &view)
{
    m_view = &view;
    m_view->setGeometry(rect());
}

void DesktopBubblePanel::setOrigin(Point origin)
{
    if (!isFinite(origin))
        return;
    m_origin = origin;
    // Converts the whole frame because the origin is the lower-left corner while Qt places a
    // window by its top-left.
    moveWindow(ScreenSpace::toQt(frame()).topLeft().toPoint());
    originChanged();
}

Rect DesktopBubblePanel::frame() const
{
    return Rect(m_origin, {m_side, m_side});
}

void DesktopBubblePanel::setAlpha(double alpha)
{
    // Read before the opacity changes, so that comparing it afterwards reports a crossing of
    // fadedOutAlpha and not each step of a fade.
    const bool wasFadedOut = this->alpha() <= fadedOutAlpha;
    if (FadedWindow::setOpacity(*this, std::clamp(alpha, 0.0, 1.0), m_fadedOut))
        raise();
    if ((this->alpha() <= fadedOutAlpha) != wasFadedOut)
        fadedOutChanged();
}

void DesktopBubblePanel::orderFront()
{
    if (!isVisible())
        show();
    raise();
}

void DesktopBubblePanel::orderOut()
{
    // Forgets the fade, so a later rise in alpha does not bring back a window that was ordered out
    // meanwhile.
    m_fadedOut = false;
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    // The tooltip is shared; one that belongs to another bubble stays up.
    if (m_view && tooltip.owner() == m_view)
        tooltip.hide();
    hide();
}
