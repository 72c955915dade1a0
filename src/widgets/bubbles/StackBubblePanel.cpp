#include "widgets/bubbles/StackBubblePanel.h"

#include "model/bubbles/StackBubbleLook.h"
#include "platform/desktop/DesktopCompositor.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/popovers/BubbleTipPanel.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <algorithm>

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view)
    : StackBubblePanel(std::move(view), VirtualDesktops::system())
{}

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view,
                                   VirtualDesktops &desktops)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint),
      m_view(view.release())
{
    setObjectName(QStringLiteral("stack-bubble-panel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    const int side = int(StackBubbleLook::viewSide);
    resize(side, side);
    m_view->setParent(this);
    m_view->setGeometry(rect());
    connect(m_view, &StackBubbleView::shapeChanged, this, &StackBubblePanel::updateMask);
    // The native window exists before it first shows, so it carries the hint from the start.
    winId();
    if (QWindow *native = windowHandle())
        desktops.setOnAllDesktops(*native, true);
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
    move(global.topLeft().toPoint());
}

void StackBubblePanel::setAlpha(double alpha)
{
    alpha = std::clamp(alpha, 0.0, 1.0);
    setWindowOpacity(alpha);
    if (alpha <= fadedOutAlpha) {
        if (isVisible()) {
            m_fadedOut = true;
            hide();
        }
    } else if (m_fadedOut) {
        m_fadedOut = false;
        orderFront();
    }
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

// Without a compositor clear pixels show black: the window keeps to what the bubble draws.
void StackBubblePanel::updateMask()
{
    if (DesktopCompositor::isActive())
        clearMask();
    else
        setMask(m_view->visibleShape());
}
