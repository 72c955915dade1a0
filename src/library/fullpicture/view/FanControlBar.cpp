#include "library/fullpicture/view/FanControlBar.h"

FanControlBar::FanControlBar(FullPictureState &state, Scheduler &scheduler, QWidget *parent)
    : QWidget(parent), m_state(state), m_scheduler(scheduler)
{}

FanControlBar::~FanControlBar() = default;
