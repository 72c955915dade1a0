#include "stacks/spring/SpringColumnPanel.h"

#include "model/bubbles/StackBubbleLook.h"
#include "stacks/spring/BubbleSlide.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"

SpringColumnPanel::SpringColumnPanel(FanBubblePanel &fanBubble) : m_panel(&fanBubble) {}

SpringColumnPanel::SpringColumnPanel(const SpringDockedPanel &docked)
    : m_panel(docked.panel), m_member(docked.member)
{}

QWidget &SpringColumnPanel::window() const
{
    return *std::visit([](auto *panel) -> QWidget * { return panel; }, m_panel);
}

Point SpringColumnPanel::origin() const
{
    return std::visit([](auto *panel) { return panel->origin(); }, m_panel);
}

Rect SpringColumnPanel::frame() const
{
    const double side = StackBubbleLook::viewSide;
    return {origin(), {side, side}};
}

void SpringColumnPanel::setOrigin(Point origin) const
{
    std::visit([origin](auto *panel) { panel->setOrigin(origin); }, m_panel);
}

void SpringColumnPanel::setAlpha(double alpha) const
{
    std::visit([alpha](auto *panel) { panel->setAlpha(alpha); }, m_panel);
}

void SpringColumnPanel::orderOut() const
{
    std::visit([](auto *panel) { panel->orderOut(); }, m_panel);
}

void SpringColumnPanel::park(Point origin) const
{
    // A slide still under way would carry the hidden panel off the anchor.
    stopBubbleSlides(window());
    // Ordered out before it is whole again: a panel faded out of sight would otherwise show
    // for a moment, and a window manager may lose a show that closely follows a hide.
    orderOut();
    setOrigin(origin);
    setAlpha(1);
}
