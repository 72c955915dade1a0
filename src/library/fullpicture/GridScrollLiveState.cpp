#include "library/fullpicture/GridScrollLiveState.h"

void GridScrollLiveState::setLiveScrollX(double x)
{
    if (m_liveScrollX == x)
        return;
    m_liveScrollX = x;
    Q_EMIT liveScrollXChanged();
}

void GridScrollLiveState::setViewportWidth(double width)
{
    if (m_viewportWidth == width)
        return;
    m_viewportWidth = width;
    Q_EMIT viewportWidthChanged();
}
