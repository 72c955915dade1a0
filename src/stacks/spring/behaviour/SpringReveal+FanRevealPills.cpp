/*
 * Creates, colours, shows and removes the pills that stand in for the hidden fan bubble, and turns
 * an accessibility press on a pill into a reveal at its spot. Pills and spots are two lists in
 * room.spring tied together by position alone, so the spots must be up to date before the pills
 * are synced. Whether a pill shows is decided in one rule, used by both the full sync and the
 * later visibility updates.
 */
#include "stacks/spring/behaviour/SpringReveal.h"

#include "model/fan/FanBubbleColor.h"
#include "model/preferences/AppPreferences.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/spring/EdgeRevealPoll.h"
#include "stacks/spring/RevealHintPills.h"
#include "stacks/spring/StackSpringRegistry.h"
#include "store/NoteStore.h"
#include "widgets/spring/SpringRevealHintPanel.h"
#include "windows/services/FanBubbleWindowServices.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>

namespace {

// Arranging, updating and removing pass this same name, so all three refer to one fade of this
// controller.
constexpr QLatin1StringView fanPillFadeName("fanRevealPillFade");

void applyPillColor(SpringRevealHintPanel &pill, const FanBubbleColor &color, bool dark)
{
    pill.applyAccent(color.color, color.isCustom, dark);
}

// Whether the fan's pill shows now: its spot's display, the bubble's and the reveal's state.
RevealHintPills::Rule fanPillRule(SpringReveal &controller, bool showPills)
{
    // The rule holds the controller by reference and must not outlive it. It reads the reveal's
    // state afresh at each call, while showPills stays as it was when the rule was made.
    return [&controller, showPills](SpringRevealHintPanel &pill) {
        const StackSpringRegistry &spring = controller.room.spring;
        const qsizetype index = spring.fanRevealHintPanels.indexOf(&pill);
        // A pill without a spot stays hidden: with three pills and two spots, the pill at index 2
        // fails here, as does one missing from the list, whose index is -1.
        if (index < 0 || index >= spring.fanRevealSpots.size())
            return false;
        return RevealHintPills::shows(spring.fanRevealedByHover, spring.fanRevealPresentation.phase,
                                      spring.fanRevealSpots[index],
                                      controller.fanRevealCurrentScreenFrame(), showPills);
    };
}

} // namespace

void SpringReveal::syncFanRevealHintPanels()
{
    if (!room.windows.fanBubbleWindows().fanBubblePanel() || !room.spring.fanRevealOnHover)
        return;
    // The count is matched first, so that the arranging below finds a pill for each spot.
    RevealHintPills::matchCount(*this, room.spring.fanRevealHintPanels,
                                room.spring.fanRevealSpots.size(), room.windows.scheduler(),
                                tr("Open Fan"),
                                [self = QPointer(this)](SpringRevealHintPanel &pill) {
                                    // The pill's callback may come after the controller is gone;
                                    // the QPointer is then null and the press does nothing.
                                    if (self)
                                        self->fanRevealPillAccessibilityPress(pill);
                                });
    RevealHintPills::arrangeAtOnce(
        *this, fanPillFadeName, room.spring.fanRevealHintPanels, room.spring.fanRevealSpots,
        room.windows.fanBubbleWindows().fanBubbleColor(),
        room.windows.store().preferences().isDarkMode, fanPillRule(*this, true));
}

void SpringReveal::updateFanRevealPillVisibility(bool showPills)
{
    if (room.spring.fanRevealHintPanels.isEmpty())
        return;
    RevealHintPills::updateVisibility(*this, fanPillFadeName, room.spring.fanRevealHintPanels,
                                      room.spring.fanRevealSpots.size(),
                                      fanPillRule(*this, showPills), room.flights.reduceMotion());
}

void SpringReveal::refreshFanRevealPillColors()
{
    if (!room.spring.fanRevealOnHover)
        return;
    const FanBubbleColor color = room.windows.fanBubbleWindows().fanBubbleColor();
    const bool dark = room.windows.store().preferences().isDarkMode;
    // The const view keeps the loop from detaching the shared list, and the null check skips pills
    // whose panel has already been destroyed.
    for (const QPointer<SpringRevealHintPanel> &pill :
         std::as_const(room.spring.fanRevealHintPanels)) {
        if (pill)
            applyPillColor(*pill, color, dark);
    }
}

void SpringReveal::removeFanRevealHintPanels()
{
    RevealHintPills::removeAll(*this, fanPillFadeName, room.spring.fanRevealHintPanels);
}

void SpringReveal::fanRevealPillAccessibilityPress(SpringRevealHintPanel &pill)
{
    // The spot is looked up at the time of the press, so a rebuild since the pill was made is
    // taken into account. A pill that has no spot reveals nothing.
    if (const std::optional<SpringRevealSpot> spot = EdgeRevealPoll::spotOfPill(
            room.spring.fanRevealHintPanels, room.spring.fanRevealSpots, pill))
        revealFanAtSpot(*spot);
}
