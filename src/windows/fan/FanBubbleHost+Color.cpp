/*
 * Resolves the fan bubble's colour from the preferences and a cached random hex, and repaints
 * everything that shows it. The cached hex is passed to each lookup, so a random colour holds
 * until a wake clears it and the update that follows draws anew. A change of dark mode repaints
 * through applyFanBubbleColor, which covers the bubble, its mirrors and the Spring.
 */
#include "windows/fan/FanBubbleHost.h"

#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/AssignIfChanged.h"
#include "platform/time/SystemSleepMonitor.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/SpringServices.h"

QString FanBubbleHost::fanBubbleTintColor()
{
    const AppPreferences preferences = m_store.preferences();
    // The wake observer is installed on first need, here or in fanBubbleColor; later calls return
    // at its guard.
    if (fanBubbleTintIsRandom(preferences))
        installFanBubbleWakeObserver();
    return ::fanBubbleTintColor(preferences, m_cachedRandomFanBubbleHex);
}

FanBubbleColor FanBubbleHost::fanBubbleColor()
{
    const AppPreferences preferences = m_store.preferences();
    const FanBubbleColor colour = ::fanBubbleColor(preferences, m_cachedRandomFanBubbleHex);
    if (!colour.isCustom && fanBubbleTintIsRandom(preferences))
        installFanBubbleWakeObserver();
    return colour;
}

void FanBubbleHost::applyFanBubbleTheme(FanBubblePanel &panel, const FanBubbleColor &colour) const
{
    panel.bubbleView().applyTheme(colour.color, m_store.preferences().isDarkMode, colour.isCustom);
}

void FanBubbleHost::applyFanBubbleColor()
{
    if (m_fanBubblePanel)
        applyFanBubbleTheme(*m_fanBubblePanel, fanBubbleColor());
    // Gives the mirrors the new colour as well, and takes them down when there is no main panel.
    layoutFanBubble();
    SpringServices &spring = m_windows.springServices();
    spring.applySpringBubbleTheme();
    spring.layoutSpringMirrors();
    spring.refreshFanRevealPillColors();
}

// Only a change of appearance repaints: other preference changes, and the appearance current
// when this is installed, leave the bubbles as they are.
void FanBubbleHost::installDarkModeBubbleRepaint()
{
    if (m_darkModeBubbleRepaintInstalled)
        return;
    m_darkModeBubbleRepaintInstalled = true;
    m_lastRepaintedDarkMode = m_store.preferences().isDarkMode;
    connect(&m_store, &NoteStore::preferencesChanged, this,
            [this](const AppPreferences &preferences) {
                // Stores the new value and tells whether it differed: going from light to dark
                // repaints, while a second change that is still dark returns here.
                if (!assignIfChanged(m_lastRepaintedDarkMode, preferences.isDarkMode))
                    return;
                applyFanBubbleColor();
                m_windows.springServices().reconfigureBubbleViews();
            });
}

void FanBubbleHost::setFanBubbleWakeMonitor(SystemSleepMonitor *monitor)
{
    m_fanBubbleWakeMonitor = monitor;
    // A colour drawn before the monitor came still wants a new draw after the next wake.
    if (m_cachedRandomFanBubbleHex)
        installFanBubbleWakeObserver();
}

// A random-colour user sees a newly drawn bubble colour after each wake.
void FanBubbleHost::installFanBubbleWakeObserver()
{
    // Without a monitor the flag stays false, so a call made after setFanBubbleWakeMonitor can
    // still install the observer.
    if (m_fanBubbleWakeObserverInstalled || !m_fanBubbleWakeMonitor)
        return;
    m_fanBubbleWakeObserverInstalled = true;
    connect(m_fanBubbleWakeMonitor, &SystemSleepMonitor::didWake, this, [this] {
        // Must come before the update, which would otherwise resolve the old hex again. The update
        // is unforced, so a bubble no longer wanted is hidden, not brought back.
        m_cachedRandomFanBubbleHex.reset();
        updateFanBubble(false);
    });
}
