#pragma once

#include <QtWidgets/QWidget>

class FanCircleActionButton;
class FanCircleActionMenu;
class FanExpandableSearchControl;
class FanStyledButton;
class FullPicturePageControls;
class FullPictureState;
class Scheduler;

// The Full Picture's control bar: close or collapse, the folder pill, the page controls, a
// divider, New Note, the expandable search and More Options, in a row on the bar's background
// with its shadow, at its ideal size. It shows what it is given; the view wires the actions.
class FanControlBar final : public QWidget
{
    Q_OBJECT

public:
    FanControlBar(FullPictureState &state, Scheduler &scheduler, QWidget *parent = nullptr);
    ~FanControlBar() override;

private:
    FullPictureState &m_state;
    Scheduler &m_scheduler;
};
