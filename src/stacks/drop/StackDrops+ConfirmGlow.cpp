/*
 * Shows the glow that confirms a drop, in two stages. showDropConfirmBridge slides the drop's own
 * glow panel around the whole pile at once; endDropConfirmBridge then starts a new generation and
 * schedules showConfirmGlow, which takes the bridge panel over, places it and plays the pulse.
 * Delayed work carries the generation it was started with and gives up when the stack has moved on
 * to a newer one. Call the two in that order, since the second stage picks up the panel the first
 * one stored.
 */
#include "stacks/drop/StackDrops.h"

#include "model/appearance/AppDarkMode.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackGlowPanel.h"
#include "stacks/chrome/StackGlowPlacement.h"
#include "stacks/drop/StackDropsPeers.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/ordering/StackZOrder.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>
#include <numeric>

namespace {

// The members fly to their places first; the confirmation follows just after them.
constexpr double confirmGlowDelaySeconds = 0.45 + 0.02;
// The stack bar held for the glow is let go by then even when the pulse never confirms.
constexpr double barRevealHoldSeconds = 2;

// The frames of the tucked members in the layout, one rectangle per column of the pile.
QList<Rect> columnUnions(const QList<QList<std::pair<QUuid, Rect>>> &columns)
{
    QList<Rect> unions;
    for (const QList<std::pair<QUuid, Rect>> &column : columns) {
        // first() needs a column with at least one member.
        if (column.isEmpty())
            continue;
        Rect united = column.first().second;
        for (const auto &[id, frame] : column)
            united = united.united(frame);
        unions.append(united);
    }
    return unions;
}

// The sum starts from the first rectangle, so no default one can stretch the union; an empty list
// gives none.
std::optional<Rect> unionOf(const QList<Rect> &rects)
{
    if (rects.isEmpty())
        return std::nullopt;
    return std::accumulate(rects.cbegin() + 1, rects.cend(), rects.first(),
                           [](const Rect &sum, const Rect &r) { return sum.united(r); });
}

} // namespace

void StackDrops::showDropConfirmBridge(StackGlowPanel *glow, NoteStack &stack)
{
    if (!glow)
        return;
    NoteStackDropState &drop = stack.drop;
    // An earlier bridge still waiting for its confirmation is taken off the screen here, because
    // the stack is about to lose its only pointer to it.
    if (drop.confirmBridgePanel && drop.confirmBridgePanel != glow)
        drop.confirmBridgePanel->orderOut();
    // Stored before the pile is known, so that showConfirmGlow can still hide or reuse the panel
    // when this method returns early.
    drop.confirmBridgePanel = glow;
    const std::optional<Rect> pile =
        unionOf(columnUnions(room.registry.memberChrome().memberColumnFrames(stack)));
    if (!pile)
        return;
    if (const std::optional<QUuid> colourID =
            room.registry.pileGeometry().lastTuckedMemberID(stack)) {
        if (const std::optional<NoteRecord> colourNote = room.windows.store().noteByID(*colourID))
            glow->setColors(StackGlowPlacement::colorOf(*colourNote), appIsInDarkMode());
    }
    const double margin = StackGlowPanel::glowMargin;
    // The negative inset makes the frame larger than the pile by the glow's margin on each side.
    glow->slideTo(pile->insetBy(-margin, -margin), !room.flights.reduceMotion());
}

void StackDrops::endDropConfirmBridge(NoteStack &stack)
{
    NoteStackDropState &drop = stack.drop;
    // Raising the count makes earlier delayed work stale. If generation 1 starts at 0 s and
    // generation 2 at 0.2 s, the callback at 0.47 s finds 2 instead of 1 and returns, and the one
    // at 0.67 s shows the glow.
    const qint64 generation = ++drop.confirmGlowGeneration;
    // A pulse from an earlier drop is cut short, so two confirmations never show on one stack.
    if (StackGlowPanel *active = drop.activeConfirmGlowPanel) {
        active->orderOut();
        activeGlowPanels.removeAll(QPointer<StackGlowPanel>(active));
        drop.activeConfirmGlowPanel = nullptr;
    }
    room.windows.scheduler().schedule(
        Clock::seconds(confirmGlowDelaySeconds), this,
        [drops = QPointer<StackDrops>(this), weakStack = QPointer<NoteStack>(&stack), generation] {
            showConfirmGlow(drops, weakStack, generation);
        });
}

void StackDrops::showConfirmGlow(const QPointer<StackDrops> &drops,
                                 const QPointer<NoteStack> &stack, qint64 generation)
{
    if (!drops || !stack || !drops->room.registry.isLive(stack) ||
        stack->drop.confirmGlowGeneration != generation)
        return;
    StackDrops &self = *drops;
    StackWindowServices &windows = self.room.windows;
    // Taking the pointer out of the stack makes this call answerable for the bridge: each path
    // below either hides it or passes it on to coloredPanel.
    StackGlowPanel *bridge = std::exchange(stack->drop.confirmBridgePanel, nullptr);
    // Scheduled before the early returns, because the one for a missing pile, anchor or colour
    // does not let the bar go itself. That hold then ends 2 s from here, about 2.47 s after
    // endDropConfirmBridge.
    windows.scheduler().schedule(
        Clock::seconds(barRevealHoldSeconds), &self,
        [drops, stack, generation] { releaseBarRevealHold(drops, stack, generation); });
    const bool reduceMotion = self.room.flights.reduceMotion();
    const QList<Rect> columns =
        columnUnions(self.room.registry.memberChrome().memberColumnFrames(*stack));
    const std::optional<Rect> pile = unionOf(columns);
    const std::optional<QUuid> anchorID = stack->frontMemberID();
    const std::optional<QUuid> colourID =
        self.room.registry.pileGeometry().lastTuckedMemberID(*stack);
    // The front member's window counts as the anchor only while it is visible.
    QWidget *anchor = anchorID && windows.isNoteWindowVisible(*anchorID)
                          ? windows.noteWindowWidget(*anchorID)
                          : nullptr;
    const std::optional<NoteRecord> colourNote =
        colourID ? windows.store().noteByID(*colourID) : std::nullopt;
    if (!pile || !anchor || !colourNote) {
        if (bridge)
            bridge->orderOut();
        return;
    }

    StackGlowPanel *panel = &StackGlowPlacement::coloredPanel(bridge, self, *colourNote);
    const StackGlowPlacement::Outcome outcome = StackGlowPlacement::placeAbove(
        *panel, *pile, columns, *anchorID, self.room.registry.stackZOrder().memberWindows(*stack),
        windows);
    if (outcome != StackGlowPlacement::Outcome::placed) {
        // No pulse will run to release the bar, so the hold ends at once. A refused placement
        // stops there, while other failures also ask for the window order to be refreshed.
        panel->orderOut();
        stack->chrome.barRevealHeldForGlow = false;
        if (outcome != StackGlowPlacement::Outcome::refused)
            self.room.registry.stackZOrder().requestStackOrderingRefresh(*stack,
                                                                         stackOrderingRetryDelay);
        return;
    }
    const QPointer<StackGlowPanel> weakPanel(panel);
    // Kept only after the pulse began: the end of a pulse the panel played before runs now and
    // takes that one's place with it.
    panel->playConfirmPulse(
        reduceMotion,
        [drops, stack, generation] { releaseBarRevealHold(drops, stack, generation); },
        [weakPanel, drops, stack] { confirmGlowDidFadeOut(weakPanel, drops, stack); });
    self.activeGlowPanels.append(panel);
    stack->drop.activeConfirmGlowPanel = panel;
}

// Reached from the pulse and from the 2 s timer, in either order; the second call just clears the
// flag again. The generation check keeps an old timer from letting go of a bar that a newer drop
// holds.
void StackDrops::releaseBarRevealHold(const QPointer<StackDrops> &drops,
                                      const QPointer<NoteStack> &stack, qint64 generation)
{
    if (!drops || !stack || stack->drop.confirmGlowGeneration != generation)
        return;
    // Hiding the held bar comes with the bar itself.
    stack->chrome.barRevealHeldForGlow = false;
}

// The panel goes by itself after its pulse; one whose pulse a newer use ended stays for that.
void StackDrops::confirmGlowDidFadeOut(const QPointer<StackGlowPanel> &panel,
                                       const QPointer<StackDrops> &drops,
                                       const QPointer<NoteStack> &stack)
{
    // The list is tidied even when the stack has already gone.
    if (drops)
        drops->activeGlowPanels.removeAll(panel);
    // A newer confirmation may have put its own panel here, and that one must stay.
    if (stack && panel && stack->drop.activeConfirmGlowPanel == panel)
        stack->drop.activeConfirmGlowPanel = nullptr;
}
