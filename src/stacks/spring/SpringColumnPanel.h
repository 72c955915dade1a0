#pragma once

#include "model/stacks/SpringMemberRef.h"
#include "model/values/Geometry.h"

#include <optional>
#include <variant>

class FanBubblePanel;
class QWidget;
class StackBubblePanel;

// A docked member's bubble: its panel, the origin the member is remembered at (else the
// panel's), and the member bound to the stack object that owns the panel, by which a new
// origin is remembered.
struct SpringDockedPanel
{
    StackBubblePanel *panel;
    Point origin;
    SpringMemberRef member;
};

// One panel of the Spring's column: the fan bubble, which remembers no origin of its own, or a
// docked member's bubble. Moves, fades and orders the panel whichever kind it is. Lists of them
// are made fresh for each use and never kept.
class SpringColumnPanel
{
public:
    explicit SpringColumnPanel(FanBubblePanel &fanBubble);
    explicit SpringColumnPanel(const SpringDockedPanel &docked);

    QWidget &window() const;
    // The member whose origin this panel shows; none for the fan bubble.
    const std::optional<SpringMemberRef> &member() const { return m_member; }

    Point origin() const;
    Rect frame() const;
    void setOrigin(Point origin) const;
    void setAlpha(double alpha) const;
    void orderOut() const;
    // Opaque, at `origin` and ordered out: how a folded column waits behind its anchor.
    void park(Point origin) const;

private:
    std::variant<FanBubblePanel *, StackBubblePanel *> m_panel;
    std::optional<SpringMemberRef> m_member;
};
