/*
 * Works out where the Spring can be revealed from where its anchor stands, and keeps the pills in
 * step with that. Spots and pills are paired by their index in two lists on the SpringController,
 * so after a rebuild that may change the number of displays, the panels have to be synced. Syncing
 * matches the count and arranges the pills, while a visibility update only asks the rule again. A
 * pill's callback leads back into the reveal at its own spot.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/bubbles/RevealSpotGeometry.h"
#include "model/bubbles/SpringPillGeometry.h"
#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"
#include "model/stacks/StackValues.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/ScreenLayout.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "stacks/spring/RevealHintPills.h"
#include "stacks/spring/SpringAnchorPanels.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

// The Spring waiting behind its pills: one reveal spot per display on the Spring's side, at the
// anchor's height, and one pill for each.

namespace {

// Arranging, updating and removing the pills all pass this name, so that they refer to the same
// fade.
constexpr QLatin1StringView springPillFadeName("springRevealPillFade");

// Whether the Spring's pill shows now: by its spot's display, the anchor's and the reveal's
// state.
RevealHintPills::Rule springPillRule(SpringReveal &controller, bool showPills)
{
    // Reads the Spring's state when it is called, not when it is made, so flags and phase must be
    // set before the pills are updated. It holds the controller by reference and must not outlive
    // it.
    return [&controller, showPills](SpringRevealHintPanel &pill) {
        const SpringController &spring = controller.room.registry.springState();
        const qsizetype index = spring.revealHintPanels.indexOf(&pill);
        // Between a rebuild and the next sync the lists can differ in length: with three pills and
        // two spots, the pill at index 2 has no spot and stays hidden.
        if (index < 0 || index >= spring.revealSpots.size())
            return false;
        return RevealHintPills::shows(spring.isRevealedByHover, spring.revealPresentation.phase,
                                      spring.revealSpots[index],
                                      controller.activeSpringRevealScreenFrame(), showPills);
    };
}

// The first display holding the anchor's centre, else the one its frame overlaps most.
std::optional<ScreenInfo> anchorScreen(const SpringReveal &controller, const Rect &frame)
{
    const Point centre{frame.midX(), frame.midY()};
    for (const ScreenInfo &screen : controller.room.windows.connectedScreens()) {
        if (screen.frame.contains(centre))
            return screen;
    }
    return SpringAnchorPanels::screenOf(controller.room.windows, frame);
}

} // namespace

// The scale is taken from the given display, so the same fraction and factor can still give
// differently sized spots on different displays.
SpringRevealSpot SpringReveal::springRevealSpot(bool rightEdge, const ScreenInfo &screen,
                                                double verticalFraction, double lengthFactor) const
{
    return RevealSpotGeometry::springSpot(screen, rightEdge, verticalFraction,
                                          RevealHintPills::pillScale(screen), lengthFactor);
}

// Reads the anchor's frame, so the anchor must already stand in its final place. It may also write
// the corner preference. Without a panel, the old spots stay.
void SpringReveal::rebuildSpringRevealSpots()
{
    SpringController &spring = room.registry.springState();
    if (!spring.panel)
        return;
    const Rect frame = spring.panel->frame();
    const ScreenInfo screen =
        anchorScreen(*this, frame).value_or(room.registry.springDock().springScreen());
    const Rect area = RevealSpotGeometry::usableArea(screen);
    spring.revealCornerOrigin = frame.origin;

    // The side the anchor stands on becomes the side the Spring keeps.
    const bool right = !(area.midX() > frame.midX());
    const FanBubbleCorner corner =
        right ? FanBubbleCorner::BottomRight : FanBubbleCorner::BottomLeft;
    AppPreferences preferences = room.windows.store().preferences();
    // The store is written only when the side has really changed, so placing the anchor again on
    // the same side leaves the preferences alone.
    if (assignIfChanged(preferences.fanBubbleCorner, corner))
        room.windows.store().setPreferences(preferences);

    // The height is kept as a share of the usable area, so displays of different heights show
    // their pills at the same relative height.
    const double fraction = RevealSpotGeometry::heightFraction(area, frame.minY());
    const double factor = SpringPillGeometry::zoneLengthFactor(preferences.revealPillSize);
    QList<SpringRevealSpot> spots;
    for (const ScreenInfo &display : room.windows.connectedScreens())
        spots.append(springRevealSpot(right, display, fraction, factor));
    spring.revealSpots = std::move(spots);
}

void SpringReveal::syncSpringRevealHintPanels()
{
    SpringController &spring = room.registry.springState();
    if (!spring.panel || !spring.revealOnHover)
        return;
    // The count is matched before anything is arranged, so that each spot has its pill by then.
    RevealHintPills::matchCount(*this, spring.revealHintPanels, spring.revealSpots.size(),
                                room.windows.scheduler(), tr("Expand Spring"),
                                [self = QPointer(this)](SpringRevealHintPanel &pill) {
                                    if (self)
                                        self->revealSpringFromPill(pill);
                                });
    // New pills join a running emphasis; the others keep theirs.
    room.registry.springTour().setSpringRevealHintTourEmphasis(spring.revealHintTourEmphasis);
    // Passing true does not force the pills into view; the rule still weighs the revealed flag,
    // the phase and the anchor's display.
    RevealHintPills::arrangeAtOnce(
        *this, springPillFadeName, spring.revealHintPanels, spring.revealSpots,
        room.windows.fanBubbleWindows().fanBubbleColor(),
        room.windows.store().preferences().isDarkMode, springPillRule(*this, true));
}

void SpringReveal::updateSpringRevealHintVisibility(bool showPills)
{
    const SpringController &spring = room.registry.springState();
    if (spring.revealHintPanels.isEmpty())
        return;
    RevealHintPills::updateVisibility(*this, springPillFadeName, spring.revealHintPanels,
                                      spring.revealSpots.size(), springPillRule(*this, showPills),
                                      room.flights.reduceMotion());
}

void SpringReveal::removeSpringRevealHintPanels()
{
    RevealHintPills::removeAll(*this, springPillFadeName,
                               room.registry.springState().revealHintPanels);
}

// The size enters the spots through their length factor, so the spots are rebuilt before the pills
// are placed on them.
void SpringReveal::springPillSizePreferenceDidChange()
{
    SpringController &spring = room.registry.springState();
    if (!spring.revealOnHover)
        return;
    rebuildSpringRevealSpots();
    EdgeRevealPoll::placePills(spring.revealHintPanels, spring.revealSpots);
}
