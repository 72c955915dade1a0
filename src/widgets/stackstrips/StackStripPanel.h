#pragma once

#include "widgets/chips/StackChromePanel.h"

class StackStripView;

// The window of a strip: 100 by 28 until placed, its strip view filling it, keeping to the
// strip's drawn shape where no compositor runs. `refreshShape` after the stack's compression
// changed, as the strip then fills more or less of itself.
class StackStripPanel : public StackChromePanel
{
    Q_OBJECT

public:
    static constexpr int initialWidth = 100;
    static constexpr int initialHeight = 28;

    void refreshShape();

protected:
    StackStripPanel(StackStripView *view, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;

private:
    StackStripView *m_view;
};
