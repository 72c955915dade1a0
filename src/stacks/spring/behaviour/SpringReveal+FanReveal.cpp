/*
 * Keeps the fan bubble hidden at a screen corner until it is revealed, for the time no Spring is
 * formed. Turning the reveal on moves the bubble to its corner, computes the spots for the
 * connected screens, hides the bubble, starts the poll and lays out the pills; turning it off
 * clears that state and shows the bubble again. Changes of corner, screens or pill size pass
 * through the same state in room.spring: the spots are rebuilt from where the panel stands, and
 * the pills are then placed from the spots. So the panel has to be moved before the spots are
 * rebuilt, and the spots before the pills.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/fan/FanRevealSpots.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "stacks/spring/RevealHintPills.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/fan/FanBubbleView.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <cmath>

namespace {

// A corner that moves this little is where the bubble already waits.
constexpr double fanRevealCornerTolerance = 1;

// Where a Spring would stand while none is formed: the main screen, else the first.
std::optional<ScreenInfo> fanRevealFallbackScreen(const StackWindowServices &windows)
{
    if (std::optional<ScreenInfo> main = windows.screens().mainScreen())
        return main;
    const QList<ScreenInfo> screens = windows.connectedScreens();
    return screens.isEmpty() ? std::nullopt : std::optional(screens.first());
}

// The screen the panel stands on most, else the fallback.
std::optional<ScreenInfo> fanRevealPanelScreen(const StackWindowServices &windows,
                                               const FanBubblePanel &panel)
{
    const QList<ScreenInfo> screens = windows.connectedScreens();
    QList<Rect> frames;
    for (const ScreenInfo &screen : screens)
        frames.append(screen.frame);
    // The index counts into frames, which was filled in the order of screens, so it picks the
    // matching screen from that same list.
    if (const auto index = windows.screenIndexForFrame(frames, std::nullopt, panel.frame()))
        return screens.at(*index);
    return fanRevealFallbackScreen(windows);
}

// The first screen, in the system's order, that the panel overlaps, else the fallback.
std::optional<ScreenInfo> fanRevealOverlappedScreen(const StackWindowServices &windows,
                                                    const FanBubblePanel &panel)
{
    for (const ScreenInfo &screen : windows.connectedScreens()) {
        if (screen.frame.intersects(panel.frame()))
            return screen;
    }
    return fanRevealFallbackScreen(windows);
}

// Parked, the bubble stays unseen and lets every click through to what lies below.
void hideParkedFanBubble(FanBubblePanel &panel)
{
    panel.setAlpha(0);
    panel.setIgnoresMouseEvents(true);
}

// The bubble goes back behind its pills: a new presentation, unrevealed, intent starting over.
void returnFanRevealToPills(StackSpringRegistry &spring, FanBubblePanel &panel)
{
    spring.fanRevealedByHover = false;
    // The generation goes up even when the phase was Pill already, so two returns in a row still
    // count as separate presentations.
    ++spring.fanRevealPresentation.generation;
    spring.fanRevealPresentation.phase = SpringRevealPresentationState::Phase::Pill;
    spring.fanRevealIntentGate.reset();
    hideParkedFanBubble(panel);
}

} // namespace

// Compares the preference with the current state, so a repeated call with nothing changed does
// nothing. While a Spring is formed or the fan has no panel, the state stays as it is, whatever
// the preference says.
void SpringReveal::syncFanRevealWithPreferences()
{
    const bool wanted = room.windows.store().preferences().springEnabled;
    if (room.registry.stackBubbles().isSpringFormed() ||
        !room.windows.fanBubbleWindows().fanBubblePanel())
        return;
    if (wanted && !room.spring.fanRevealOnHover)
        enableFanReveal();
    else if (!wanted && room.spring.fanRevealOnHover)
        disableFanReveal();
}

void SpringReveal::enableFanReveal()
{
    FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!panel || room.registry.stackBubbles().isSpringFormed())
        return;
    // Set before the pills are synced below, because syncFanRevealHintPanels returns at once while
    // this is off.
    room.spring.fanRevealOnHover = true;
    // The bubble keeps its side: the screen it covers most decides between left and right corner.
    // With no screen at all it is hidden where it stands.
    if (const std::optional<ScreenInfo> screen = fanRevealPanelScreen(room.windows, *panel)) {
        const bool left = fanRevealOnLeftSide(screen->visibleFrame, panel->frame());
        panel->setOrigin(fanCornerOrigin(*screen, left));
    }
    rebuildFanRevealSpots();
    panel->bubbleView().resetHoverState();
    // Comes before the pill sync, since the pill rule reads the revealed flag and the phase that
    // are set here.
    returnFanRevealToPills(room.spring, *panel);
    startFanRevealMonitoring();
    syncFanRevealHintPanels();
    room.windows.fanBubbleWindows().layoutFanBubble();
}

void SpringReveal::disableFanReveal()
{
    resetFanReveal();
    // Undoes what hideParkedFanBubble did; resetFanReveal leaves the panel alone, so without this
    // the bubble would stay invisible and let clicks through.
    if (FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel()) {
        panel->setIgnoresMouseEvents(false);
        panel->setAlpha(1);
        panel->orderFront();
        room.windows.fanBubbleWindows().layoutFanBubble();
    }
}

// Everything of the reveal goes; the panel stays as it is, for the caller to decide.
void SpringReveal::resetFanReveal()
{
    stopFanRevealMonitoring();
    removeFanRevealHintPanels();
    room.spring.fanRevealedByHover = false;
    room.spring.fanRevealOnHover = false;
    ++room.spring.fanRevealPresentation.generation;
    room.spring.fanRevealPresentation.phase = SpringRevealPresentationState::Phase::Inactive;
    room.spring.fanRevealIntentGate.reset();
    room.spring.fanRevealSpots.clear();
    room.spring.fanRevealCornerOrigin = {};
}

// Here the side comes from the preference, not from where the panel stands. A real change of
// corner also folds a revealed bubble back behind its pills.
void SpringReveal::fanBubbleCornerDidChange()
{
    FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!room.spring.fanRevealOnHover || !panel)
        return;
    const std::optional<ScreenInfo> screen = fanRevealOverlappedScreen(room.windows, *panel);
    if (!screen)
        return;
    const bool left =
        room.windows.store().preferences().fanBubbleCorner == FanBubbleCorner::BottomLeft;
    const Point corner = fanCornerOrigin(*screen, left);
    const Point current = room.spring.fanRevealCornerOrigin;
    // Both axes must be within the tolerance to count as unchanged: from (100, 50) to (100.6, 50)
    // nothing happens, while (102, 50) moves the bubble and rebuilds the spots.
    if (std::abs(corner.x - current.x) <= fanRevealCornerTolerance &&
        std::abs(corner.y - current.y) <= fanRevealCornerTolerance)
        return;
    panel->setOrigin(corner);
    room.spring.fanRevealCornerOrigin = corner;
    rebuildFanRevealSpots();
    returnFanRevealToPills(room.spring, *panel);
    syncFanRevealHintPanels();
    room.windows.fanBubbleWindows().layoutFanBubble();
}

// A revealed bubble stays shown at its new corner; the presentation goes on as it was.
void SpringReveal::fanRevealScreensDidChange()
{
    FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!room.spring.fanRevealOnHover || !panel)
        return;
    // The side is taken from the panel's present place on the first screen it overlaps, and it is
    // then set to that screen's corner. Without a screen it stays put, but spots and pills are
    // still brought up to date.
    if (const std::optional<ScreenInfo> screen = fanRevealOverlappedScreen(room.windows, *panel)) {
        const bool left = fanRevealOnLeftSide(screen->visibleFrame, panel->frame());
        panel->setOrigin(fanCornerOrigin(*screen, left));
    }
    rebuildFanRevealSpots();
    if (!room.spring.fanRevealedByHover)
        hideParkedFanBubble(*panel);
    syncFanRevealHintPanels();
}

void SpringReveal::fanRevealCornerMoved(Point origin)
{
    if (!room.spring.fanRevealOnHover || !room.windows.fanBubbleWindows().fanBubblePanel())
        return;
    rebuildFanRevealSpots();
    // Must follow the rebuild, which stores the panel's own origin in this field; the other order
    // would lose the origin passed in.
    room.spring.fanRevealCornerOrigin = origin;
    syncFanRevealHintPanels();
}

void SpringReveal::rebuildFanRevealSpots()
{
    const FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!panel)
        return;
    const std::optional<ScreenInfo> home = fanRevealPanelScreen(room.windows, *panel);
    // One side serves all displays: a bubble on the left of its home screen gives left spots
    // everywhere. With no home screen this is false, which means the right side.
    const bool left = home && fanRevealOnLeftSide(home->visibleFrame, panel->frame());
    room.spring.fanRevealCornerOrigin = panel->origin();
    QList<FanRevealDisplay> displays;
    for (const ScreenInfo &screen : room.windows.connectedScreens())
        displays.append({screen, RevealHintPills::pillScale(screen)});
    room.spring.fanRevealSpots =
        fanRevealSpots(displays, left, room.windows.store().preferences().revealPillSize);
}

std::optional<Rect> SpringReveal::fanRevealCurrentScreenFrame() const
{
    const FanBubblePanel *panel = room.windows.fanBubbleWindows().fanBubblePanel();
    if (!panel)
        return std::nullopt;
    // The leading :: picks the free function; inside this method the plain name would find the
    // member itself.
    return ::fanRevealCurrentScreenFrame(room.spring.fanRevealSpots,
                                         EdgeRevealPoll::screenFrames(*this), panel->frame());
}

void SpringReveal::fanPillSizePreferenceDidChange()
{
    // Nothing is lost by returning here, since turning the reveal on rebuilds the spots with the
    // size then stored.
    if (!room.spring.fanRevealOnHover)
        return;
    rebuildFanRevealSpots();
    EdgeRevealPoll::placePills(room.spring.fanRevealHintPanels, room.spring.fanRevealSpots);
}
