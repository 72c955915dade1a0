/*
 * Turns taps and moves of the bubble into toggles of the Full Picture and a stored origin, opens
 * the preferences on their Full Picture tab, and passes breadcrumbs on. A tap is offered to the
 * onboarding tour first and a move to the Spring first; either can use it up. A move that is left
 * over is corrected, shown, stored and then followed by the mirrors, in that order.
 */
#include "windows/manager/NoteWindowManager.h"

#include "model/preferences/AppPreferences.h"
#include "model/preferences/PrefsTab.h"
#include "model/stacks/BubbleOrigin.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/CrashReportSource.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/StackServices.h"
#include "windows/services/preferences/NotesForPreferences.h"

void NoteWindowManager::fanBubbleTapped()
{
    if (onboardingTour().consumeFanBubbleTap())
        return;
    toggleFullPicture();
}

void NoteWindowManager::fanBubbleMoved(Point origin)
{
    if (stack().fanBubbleMovedInSpring())
        return;
    const Point placed = validBubbleOrigin(screens(), origin, m_store.preferences().fanBubbleCorner);
    // The panel moves only when validation changed the point, so the shown and the stored origin
    // agree.
    if (placed != origin && m_fanBubblePanel)
        m_fanBubblePanel->setOrigin(placed);
    storeFanBubbleOrigin(placed);
    if (m_fanBubblePanel) {
        stack().setDisplacedBubbleHome(m_fanBubblePanel, std::nullopt);
        if (stack().isFanParkedForReveal())
            stack().fanRevealCornerMoved(placed);
    }
    // Last, because the mirrors are placed from the panel's origin, which may just have been
    // corrected.
    layoutFanBubble();
}

// Both coordinates in one change: two would each be saved and synced, and a half-moved pair
// could reach another machine or leave the bubble on no display.
void NoteWindowManager::storeFanBubbleOrigin(Point origin)
{
    AppPreferences preferences = m_store.preferences();
    // An unchanged origin ends here, so a move back to the same point causes no save.
    if (preferences.fanBubbleOriginX == origin.x && preferences.fanBubbleOriginY == origin.y)
        return;
    // The change is made on a copy; when the origin is refused, the store keeps its old pair.
    if (!preferences.setFanBubbleOrigin(origin))
        return;
    m_store.setPreferences(preferences);
}

void NoteWindowManager::openFanPreferences()
{
    // Set before the action runs, so the tab is already waiting when the preferences open.
    m_notesForPreferences->setPendingPreferencesTab(PrefsTab::FullPicture);
    if (openPreferencesAction)
        openPreferencesAction();
}

bool NoteWindowManager::canOpenPreferences() const
{
    return bool(openPreferencesAction);
}

void NoteWindowManager::recordBreadcrumb(const QString &event)
{
    // The reporter keeps them; a shell without one may still want to see them.
    if (m_shell.crashReports)
        m_shell.crashReports->recordBreadcrumb(event);
    if (m_shell.recordBreadcrumb)
        m_shell.recordBreadcrumb(event);
}

Point NoteWindowManager::clampFanBubbleDrag(Point proposed) const
{
    if (!m_stack)
        return proposed;
    // Without a panel the proposed point also serves as the current one.
    const Point current = m_fanBubblePanel ? m_fanBubblePanel->origin() : proposed;
    return m_stack->clampDraggedFanBubble(proposed, current);
}
