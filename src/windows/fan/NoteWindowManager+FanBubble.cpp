/*
 * Answers the bubble's colour questions from the store's preferences and the cached random hex,
 * and returns the panel held in the member. The other bubble operations here leave the bubble as
 * it is: the makers return null, a dragged point comes back unchanged, and a fade touches no alpha
 * but still reaches its completion.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"

// Skeleton: the window manager's side of the fan bubble comes next.
FanBubblePanel *NoteWindowManager::fanBubblePanel() const { return m_fanBubblePanel; }
void NoteWindowManager::updateFanBubble(bool) {}
void NoteWindowManager::hideFanBubble() {}
void NoteWindowManager::layoutFanBubble() {}
void NoteWindowManager::placeFanBubble(FanBubblePanel &) {}
void NoteWindowManager::fadeFanBubble(double, std::function<void()> completion)
{
    // Runs before fadeFanBubble returns, so a caller's follow-up happens synchronously. The test
    // is needed because calling an empty std::function throws.
    if (completion)
        completion();
}
QString NoteWindowManager::fanBubbleTintColor()
{
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no arguments.
    return ::fanBubbleTintColor(m_store.preferences(), m_cachedRandomFanBubbleHex);
}
FanBubbleColor NoteWindowManager::fanBubbleColor()
{
    return ::fanBubbleColor(m_store.preferences(), m_cachedRandomFanBubbleHex);
}
void NoteWindowManager::applyFanBubbleColor() {}
void NoteWindowManager::storeFanBubbleOrigin(Point) {}
void NoteWindowManager::fanBubbleTapped() {}
void NoteWindowManager::fanBubbleMoved(Point) {}
void NoteWindowManager::openFanPreferences() {}
Point NoteWindowManager::clampFanBubbleDrag(Point proposed) const { return proposed; }
void NoteWindowManager::collapseFullPictureToFanBubble() {}
void NoteWindowManager::fullPictureWillDismiss() {}
void NoteWindowManager::fanBubbleClosedAfterFullPicture() {}
void NoteWindowManager::fadeOutFanBubbleForFullPicture() {}
void NoteWindowManager::installDarkModeBubbleRepaint() {}
void NoteWindowManager::installFanBubbleWakeObserver() {}
FanBubblePanel *NoteWindowManager::makeFanBubblePanel() { return nullptr; }
FanBubblePanel *NoteWindowManager::makeFanMirrorPanel() { return nullptr; }
void NoteWindowManager::takeDownFanMirror(FanBubblePanel *) {}
