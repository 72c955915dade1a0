#include "windows/fan/FanBubbleHost.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/BubbleOrigin.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/SpringServices.h"

void FanBubbleHost::fanBubbleTapped()
{
    if (m_windows.onboardingTour().consumeFanBubbleTap())
        return;
    m_windows.room<FullPictureHost>().toggleFullPicture();
}

void FanBubbleHost::fanBubbleMoved(Point origin)
{
    if (m_windows.springServices().fanBubbleMovedInSpring())
        return;
    const Point placed =
        validBubbleOrigin(m_windows.screens(), origin, m_store.preferences().fanBubbleCorner);
    if (placed != origin && m_fanBubblePanel)
        m_fanBubblePanel->setOrigin(placed);
    storeFanBubbleOrigin(placed);
    if (m_fanBubblePanel) {
        m_windows.springServices().setDisplacedBubbleHome(m_fanBubblePanel, std::nullopt);
        if (m_windows.springServices().isFanParkedForReveal())
            m_windows.springServices().fanRevealCornerMoved(placed);
    }
    layoutFanBubble();
}

// Both coordinates in one change: two would each be saved and synced, and a half-moved pair
// could reach another machine or leave the bubble on no display.
void FanBubbleHost::storeFanBubbleOrigin(Point origin)
{
    AppPreferences preferences = m_store.preferences();
    if (preferences.fanBubbleOriginX == origin.x && preferences.fanBubbleOriginY == origin.y)
        return;
    if (!preferences.setFanBubbleOrigin(origin))
        return;
    m_store.setPreferences(preferences);
}

Point FanBubbleHost::clampFanBubbleDrag(Point proposed) const
{
    // Only a bubble the stacks were asked about is dragged: they are made by then.
    const Point current = m_fanBubblePanel ? m_fanBubblePanel->origin() : proposed;
    return m_windows.springServices().clampDraggedFanBubble(proposed, current);
}
