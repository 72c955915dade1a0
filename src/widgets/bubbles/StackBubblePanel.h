#pragma once

#include "model/values/Geometry.h"
#include "widgets/bubbles/DesktopFloatPanel.h"

#include <memory>

class StackBubbleView;

// The window of a stack's or note's desktop bubble, 67.2 points square with its StackBubbleView
// as the only content; without a compositor its shape is the bubble's visible shape, with one
// what takes the pointer and what is drawn, so its clear corners never take a click. A panel
// faded out is ordered out as well and comes back once faded above it, unless ordered out
// meanwhile.
// Ordering it out also takes down the bubble tooltip its view owns. Where and when it shows is
// its owner's. Main thread.
class StackBubblePanel final : public DesktopFloatPanel
{
    Q_OBJECT

public:
    explicit StackBubblePanel(std::unique_ptr<StackBubbleView> view);
    StackBubblePanel(std::unique_ptr<StackBubbleView> view, VirtualDesktops &desktops);
    ~StackBubblePanel() override;

    StackBubbleView &bubbleView() const { return *m_view; }

    // The panel's lower-left corner in the design's screen space, kept exactly as given; the
    // window's position follows it to the pixel.
    Point origin() const { return m_origin; }
    void setOrigin(Point origin);

    double alpha() const { return windowOpacity(); }
    void setAlpha(double alpha);

    // Shown without activation, above its level's windows; and hidden again.
    void orderFront();
    void orderOut();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateMask();

    StackBubbleView *m_view;
    Point m_origin;
    bool m_fadedOut = false;
};
