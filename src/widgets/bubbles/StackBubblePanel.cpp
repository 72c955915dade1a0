#include "widgets/bubbles/StackBubblePanel.h"

#include "model/bubbles/StackBubbleLook.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/opacity/FadedWindow.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtGui/QRegion>
#include <algorithm>

namespace {

// Points around the drawing that its antialiased edges may reach.
constexpr double blendMargin = 1.5;

} // namespace

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view)
    : StackBubblePanel(std::move(view), VirtualDesktops::system())
{}

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view,
                                   VirtualDesktops &desktops)
    : DesktopFloatPanel(desktops), m_view(view.release())
{
    setObjectName(QStringLiteral("stack-bubble-panel"));
    // What the window list and the desktop's tools call it.
    setWindowTitle(m_view->isNoteBubble() ? QStringLiteral("Mirvo note bubble")
                                          : QStringLiteral("Mirvo stack bubble"));
    const int side = int(StackBubbleLook::viewSide);
    resize(side, side);
    m_view->setParent(this);
    m_view->setGeometry(rect());
    connect(m_view, &StackBubbleView::shapeChanged, this, &StackBubblePanel::updateMask);
    updateMask();
}

StackBubblePanel::~StackBubblePanel() = default;

void StackBubblePanel::setOrigin(Point origin)
{
    if (!isFinite(origin))
        return;
    m_origin = origin;
    const double side = StackBubbleLook::viewSide;
    const QRectF global = ScreenSpace::toQt(Rect(origin, {side, side}));
    moveWindow(global.topLeft().toPoint());
}

void StackBubblePanel::setAlpha(double alpha)
{
    if (FadedWindow::setOpacity(*this, std::clamp(alpha, 0.0, 1.0), m_fadedOut))
        raise();
}

void StackBubblePanel::orderFront()
{
    if (!isVisible())
        show();
    raise();
}

void StackBubblePanel::orderOut()
{
    m_fadedOut = false;
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    if (tooltip.owner() == m_view)
        tooltip.hide();
    hide();
}

void StackBubblePanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateMask();
}

// The blended edges of the drawing stay inside the shape, which is still small enough for
// the clear corners to let clicks through.
void StackBubblePanel::updateMask()
{
    keepToShape(m_view->visibleShape(), m_view->hitShape() + m_view->visibleShape(blendMargin));
}
