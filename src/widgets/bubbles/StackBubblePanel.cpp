#include "widgets/bubbles/StackBubblePanel.h"

#include "model/bubbles/StackBubbleLook.h"
#include "platform/desktop/VirtualDesktops.h"
#include "widgets/bubbles/StackBubbleView.h"

#include <QtGui/QRegion>

namespace {

// Points around the drawing that its antialiased edges may reach.
constexpr double blendMargin = 1.5;

} // namespace

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view)
    : StackBubblePanel(std::move(view), VirtualDesktops::system())
{}

StackBubblePanel::StackBubblePanel(std::unique_ptr<StackBubbleView> view, VirtualDesktops &desktops)
    : DesktopBubblePanel(desktops, StackBubbleLook::viewSide), m_view(view.release())
{
    setObjectName(QStringLiteral("stack-bubble-panel"));
    // What the window list and the desktop's tools call it.
    setWindowTitle(m_view->isNoteBubble() ? QStringLiteral("Mirvo note bubble")
                                          : QStringLiteral("Mirvo stack bubble"));
    m_view->setParent(this);
    holdView(*m_view);
    connect(m_view, &StackBubbleView::shapeChanged, this, &StackBubblePanel::updateMask);
    updateMask();
}

StackBubblePanel::~StackBubblePanel() = default;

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
