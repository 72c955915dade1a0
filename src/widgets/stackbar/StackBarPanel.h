#pragma once

#include "widgets/chips/StackChromePanel.h"

class StackBarView;
class StackBarViewOwner;

// The window of a stack's bar: a stack chrome panel whose whole content is the bar view,
// keeping to the bar's capsule where no compositor blends its corners. It shows its tooltips
// while the application is inactive. The stack chrome sizes and places it.
class StackBarPanel final : public StackChromePanel
{
    Q_OBJECT

public:
    explicit StackBarPanel(StackBarViewOwner &owner, QWidget *parent = nullptr);

    StackBarView &barView() const { return *m_barView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    StackBarView *m_barView;
};
