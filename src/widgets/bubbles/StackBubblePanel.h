#pragma once

#include "widgets/bubbles/DesktopBubblePanel.h"

#include <memory>

class StackBubbleView;

// The window of a stack's or note's desktop bubble, 67.2 points square with its StackBubbleView
// as the only content; without a compositor its shape is the bubble's visible shape, with one
// what takes the pointer and what is drawn, so its clear corners never take a click. Where and
// when it shows is its owner's. Main thread.
class StackBubblePanel final : public DesktopBubblePanel
{
    Q_OBJECT

public:
    explicit StackBubblePanel(std::unique_ptr<StackBubbleView> view);
    StackBubblePanel(std::unique_ptr<StackBubbleView> view, VirtualDesktops &desktops);
    ~StackBubblePanel() override;

    StackBubbleView &bubbleView() const { return *m_view; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateMask();

    StackBubbleView *m_view;
};
