#include "stacks/spring/dock/SpringDock.h"

#include "model/preferences/AppPreferences.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringColumnPanel.h"
#include "stacks/spring/SpringColumnTiming.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDockPeers.h"
#include "stacks/spring/tour/SpringTour.h"
#include "store/NoteStore.h"
#include "widgets/fan/FanBubblePanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

// The ways a Spring comes into being from a single bubble, the tour's docking step, and the
// automatic formation a collapse asks for. Forming from the free bubbles is
// +SpringFreeBubbles.cpp; the anchor itself is +SpringAnchor.cpp.

namespace {

// How long the tour lets the docked bubble be seen once the column has unfolded.
constexpr double tourLingerSeconds = 0.3;
constexpr double tourReducedMotionSeconds = 0.08;

double tourDockSeconds(qsizetype columnPanels, bool reduceMotion)
{
    if (reduceMotion)
        return tourReducedMotionSeconds;
    return springColumnMotionSeconds(columnPanels, springFanOutSeconds) + tourLingerSeconds;
}

void cancelAutoFormation(SpringController &spring)
{
    spring.autoFormationWork.cancel();
    spring.autoFormationWork = {};
    spring.autoFormationNotBefore = 0;
    ++spring.autoFormationGeneration;
}

} // namespace

// A parked fan bubble is faded out, and so ordered out, yet it still stands at its corner.
bool SpringDock::fanBubbleLeadsNewSpring() const
{
    const FanBubblePanel *fan = room.windows.fanBubbleWindows().fanBubblePanel();
    return fan && (fan->isVisible() || peers.isFanParkedForReveal());
}

void SpringDock::formSpringOf(QList<SpringMemberRef> members, bool includesFan, bool automatic)
{
    SpringController &spring = room.registry.springState();
    spring.setMembers(std::move(members));
    spring.includesFan = includesFan;
    const Point origin =
        springFormationOrigin(springFormationScreen(spring.members(), includesFan));
    const bool revealsOnHover = room.windows.store().preferences().springShowOnMouseover;
    formSpring(!automatic, !revealsOnHover, origin);
    foldSpringColumn(0, true, origin);
    refreshSpringChrome();
    // With the hover reveal, a Spring formed by itself first shows revealed at its corner; one
    // formed by hand hides into its pill at once.
    if (automatic)
        room.registry.springReveal().enableSpringRevealOnHover();
    else
        room.registry.springReveal().adoptSpringRevealOnHoverPreference();
    room.registry.scheduleStackPersistence();
}

void SpringDock::startSpringWithFan(const SpringMemberRef &member)
{
    if (!room.windows.store().preferences().springEnabled ||
        room.registry.stackBubbles().isSpringFormed() || !fanBubbleLeadsNewSpring())
        return;
    if (const std::optional<SpringMemberRef> live = liveSpringRef(member))
        formSpringOf({*live}, true, false);
}

void SpringDock::startSpringWithBubble(const SpringMemberRef &member)
{
    if (!room.windows.store().preferences().springEnabled ||
        room.registry.stackBubbles().isSpringFormed())
        return;
    const std::optional<SpringMemberRef> live = liveSpringRef(member);
    if (live && springMemberBubblePanel(*live))
        formSpringOf({*live}, false, false);
}

// The completion always runs, once: at once when nothing can be shown, else once the column
// has unfolded and the bubble has been seen in it, even if the controller has gone by then.
void SpringDock::dockBubbleForTour(const SpringMemberRef &member, std::function<void()> completion)
{
    const auto complete = [&completion] {
        if (completion)
            completion();
    };
    const std::optional<SpringMemberRef> live =
        room.windows.store().preferences().springEnabled ? liveSpringRef(member) : std::nullopt;
    if (!live) {
        complete();
        return;
    }
    SpringController &spring = room.registry.springState();
    cancelAutoFormation(spring);
    if (!spring.exists())
        startSpringWithBubble(*live);
    if (!spring.exists()) {
        complete();
        return;
    }
    if (!isSpringMember(*live))
        dockBubbleInSpring(*live, 0, true, SpringDockPlacement::relayout);
    if (spring.isCollapsed)
        expandSpring();
    else
        relayoutSpring();
    const double delay = tourDockSeconds(springColumnPanels().size(), room.flights.reduceMotion());
    if (completion)
        room.windows.scheduler().schedule(Clock::seconds(delay), QCoreApplication::instance(),
                                          std::move(completion));
}

void SpringDock::dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion)
{
    dockBubbleForTour(SpringMemberRef::note(noteID), std::move(completion));
}

void SpringDock::endSpringTourPreparation()
{
    room.registry.springState().tourPreparationActive = false;
    room.registry.springTour().setSpringRevealHintTourEmphasis(false);
}

// Collapses close together make one formation, at the latest time any of them asked for.
void SpringDock::scheduleSpringAutoFormation(double delay)
{
    if (!room.windows.store().preferences().springEnabled ||
        !room.persistence.hasFinishedInitialRestore)
        return;
    SpringController &spring = room.registry.springState();
    const double now = room.registry.mediaTime();
    spring.autoFormationNotBefore =
        std::max(spring.autoFormationNotBefore, now + std::max(delay, 0.0));
    spring.autoFormationWork.cancel();
    const quint64 generation = ++spring.autoFormationGeneration;
    spring.autoFormationWork = room.windows.scheduler().schedule(
        Clock::seconds(std::max(spring.autoFormationNotBefore - now, 0.0)), this,
        [this, generation] {
            SpringController &current = room.registry.springState();
            if (current.autoFormationGeneration != generation)
                return;
            current.autoFormationNotBefore = 0;
            runSpringAutoFormation();
        });
}

// The tour shows its own Spring: arrivals pending now play neither their pulse nor the
// flourish of a folded Spring.
void SpringDock::prepareSpringForTour()
{
    SpringController &spring = room.registry.springState();
    spring.tourPreparationActive = true;
    ++spring.flourishGeneration;
    spring.flourishActive = false;
    spring.arrivalPulseWork.cancel();
    spring.arrivalPulseWork = {};
    ++spring.arrivalPulseGeneration;
    spring.arrivalPulseRefs.clear();
    cancelArrivalFlourish();
}
