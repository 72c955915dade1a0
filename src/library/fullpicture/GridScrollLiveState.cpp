/*
 * Stores two scroll values and signals a change when a setter brings a value that differs.
 */
#include "library/fullpicture/GridScrollLiveState.h"

#include "model/values/AssignIfChanged.h"

void GridScrollLiveState::setLiveScrollX(double x)
{
    if (assignIfChanged(m_liveScrollX, x))
        Q_EMIT liveScrollXChanged();
}

void GridScrollLiveState::setViewportWidth(double width)
{
    if (assignIfChanged(m_viewportWidth, width))
        Q_EMIT viewportWidthChanged();
}
