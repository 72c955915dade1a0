/*
 * Tidies the desktop's bubbles in one of two ways, depending on whether a Spring is formed.
 * Without one, the free bubbles are collected as slots, given places from the column layout and
 * slid there. With one, free bubbles are gathered and pins dropped first; then a hover-revealed
 * Spring is tucked into its pill, now or after a delay, while any other goes to its home corner
 * and is laid out from there. The delayed tuck is guarded by a generation in SpringController.
 */
#include "stacks/spring/dock/SpringDock.h"

#include "model/stacks/SpringDockLayout.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/Logging.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/SpringColumnSlot.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "stacks/spring/tour/SpringTour.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/StackWindowServices.h"

// Clean Up: every bubble on the desktop tidied. With a Spring the free and pinned bubbles all
// go into its column, laid out afresh at its home corner; without one the free bubbles line up
// in the column geometry beside the fan bubble.

namespace {

constexpr double cleanUpFoldDelay = 0.75;
constexpr double cleanUpFoldDelayReduced = 0.1;

// A hover-revealed Spring goes back into its pill a moment after it was laid out, unless the
// user is holding the button on it by then.
void scheduleCleanUpFold(SpringDock &controller)
{
    // Must come before the generation is read: cancelling raises it, and a value captured earlier
    // would make the new fold stale from the start.
    controller.cancelCleanUpFold();
    SpringController &spring = controller.room.registry.springState();
    const quint64 generation = spring.pendingCleanUpFoldGeneration;
    const QPointer<SpringDock> self(&controller);
    const QPointer<FanBubblePanel> anchor(spring.panel);
    const double delay =
        controller.room.flights.reduceMotion() ? cleanUpFoldDelayReduced : cleanUpFoldDelay;
    spring.pendingCleanUpFold = controller.room.windows.scheduler().schedule(
        Clock::seconds(delay), &controller, [self, anchor, generation] {
            if (!self)
                return;
            SpringController &spring = self->room.registry.springState();
            if (spring.pendingCleanUpFoldGeneration != generation)
                return;
            spring.pendingCleanUpFold = {};
            // Buttons set on the dock take precedence over the system's.
            PointerButtons &buttons =
                self->springShakeButtons ? *self->springShakeButtons : PointerButtons::system();
            // The fold is given up, not put off, when the anchor was replaced, reveal on hover was
            // switched off or the button is down.
            if (!anchor || spring.panel != anchor || !spring.revealOnHover ||
                buttons.primaryButtonPressed())
                return;
            self->room.registry.springTour().tuckSpringIntoRevealPill();
            self->room.registry.scheduleStackPersistence();
        });
}

} // namespace

// Pairs each free bubble's panel with its present resting place and a way to store a new one.
// Bubbles lacking a panel or a resting place are left out, so the list has no gaps.
QList<SpringColumnSlot> SpringDock::freeBubblePlacements()
{
    QList<SpringColumnSlot> placements;
    const QPointer<SpringDock> self(this);
    // Already lowest first, notes before stacks at one height.
    for (const SpringMemberRef &ref : springFormationCandidates()) {
        StackBubblePanel *panel = springMemberBubblePanel(ref);
        const std::optional<Point> origin = springMemberRestingOrigin(ref);
        if (!panel || !origin)
            continue;
        // The setter holds its own copy of the ref, since it can run after this loop is over, and
        // a weak pointer in case the dock is gone by then.
        placements.append({panel, *origin, [self, ref](Point at) {
                               if (self)
                                   self->setSpringMemberOrigin(ref, at);
                           }});
    }
    return placements;
}

void SpringDock::cleanUpBubbles()
{
    if (!room.registry.stackBubbles().isSpringFormed()) {
        QList<SpringColumnSlot> placements = freeBubblePlacements();
        if (placements.isEmpty())
            return;
        const SpringDockLayout layout =
            room.registry.stackBubbles().springDockLayout(springScreen(), {}, true);
        // List order decides the slot: of three bubbles, the lowest takes slot 0 and the highest
        // slot 2.
        for (int i = 0; i < placements.size(); ++i)
            placements[i].origin = layout.slotOrigin(i);
        slideIntoSlots(placements);
        room.registry.scheduleStackPersistence();
        return;
    }

    gatherFreeBubblesIntoSpring();
    SpringController &spring = room.registry.springState();
    // A bubble joining the column must not be sent back later to the place it was displaced from.
    // This needs the pinned list, so it runs before the list is cleared.
    for (const SpringMemberRef &pinned : std::as_const(spring.pinnedMembers)) {
        if (StackBubblePanel *panel = springMemberBubblePanel(pinned))
            room.bubbles.displacedBubbleHomes.remove(panel);
    }
    if (!spring.pinnedMembers.isEmpty())
        qCInfo(lcWindows).noquote()
            << QStringLiteral("Clean Up docked %1 pinned bubbles").arg(spring.pinnedMembers.size());
    spring.pinnedMembers.clear();
    applyDockedLook();

    if (spring.revealOnHover) {
        // Already folded, it has no column to show and is tucked away at once. Unfolded, it is
        // laid out first and tucked in after the delay.
        if (spring.isCollapsed) {
            room.registry.springTour().tuckSpringIntoRevealPill();
            room.registry.scheduleStackPersistence();
            return;
        }
        spring.resetArrangement();
        relayoutSpring();
        scheduleCleanUpFold(*this);
        room.registry.scheduleStackPersistence();
        return;
    }

    spring.membersArranged = false;
    spring.fanArrangedOrigin.reset();
    const ScreenInfo screen = springScreen();
    const Point home = springFormationOrigin(screen);
    // A folded Spring's anchor jumps home without a slide, and before expandSpring, so the column
    // opens from the home corner.
    if (spring.isCollapsed) {
        if (spring.panel)
            spring.panel->setOrigin(home);
        expandSpring();
        return;
    }
    ++spring.motionGeneration;
    if (spring.panel)
        slideBubblePanel(*spring.panel, home);
    // The home point is passed in, so the slots do not depend on how far the anchor has slid by
    // now.
    slideIntoSlots(
        springColumnSlots(room.registry.stackBubbles().springDockLayout(screen, home, false)));
    spring.columnUserMoved = false;
    syncSpringMirrorPanels();
    room.registry.scheduleStackPersistence();
}

// Raising the generation turns away a callback that still runs after the cancel. Each new fold
// also calls this first, so at most one is pending.
void SpringDock::cancelCleanUpFold()
{
    SpringController &spring = room.registry.springState();
    spring.pendingCleanUpFold.cancel();
    ++spring.pendingCleanUpFoldGeneration;
}
