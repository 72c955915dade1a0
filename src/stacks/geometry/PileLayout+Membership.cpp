/*
 * Lays a stack's tucked members out afresh around an anchor frame when notes join or leave, and
 * flies their windows there. The new frames are worked out first, then stored in the registry's
 * shared layout, then used for the flight. What has to wait for the landing goes to the scheduler
 * with delays counted from the same start: titles and badges, the newcomers' editors, and last the
 * chrome. A stack with fewer than two open members is dissolved before any of this.
 */
#include "stacks/geometry/PileLayout.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackDropMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "platform/time/Scheduler.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackLifecycle.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace {

constexpr double relayoutFlightSeconds = 0.45;
// Once the flight has landed: titles and badges, then each newcomer's text, then the chrome.
constexpr double titlesAfterRelayoutDelay = relayoutFlightSeconds + 0.02;
// Half a second in all: 0.45 s of flight plus 0.05 s, so it follows the titles at 0.47 s and
// precedes the chrome at 0.57 s.
constexpr double newcomerTextResetDelay = relayoutFlightSeconds + 0.05;
constexpr double chromeAfterRelayoutDelay = relayoutFlightSeconds + 0.12;
// Members do not lift under a pointer the pile has just moved under.
constexpr double relayoutHoverPauseSeconds = 0.63;

} // namespace

void PileLayout::relayoutAfterMembershipChange(NoteStack &stack, const ScreenInfo &screen,
                                               const QSet<QUuid> &newcomers, bool topAnchored,
                                               const Size &frontSize, const Rect &anchor,
                                               bool computeSize)
{
    QList<QUuid> open = stack.orderedNoteIDs;
    open.removeIf([this](const QUuid &noteID) { return !room.windows.hasNoteWindow(noteID); });
    // One member or none makes no pile; the method must return at once, as the stack has just been
    // dissolved.
    if (open.size() <= 1) {
        room.registry.stackLifecycle().dissolveStack(&stack, false, false, false);
        return;
    }
    // Peeked-out members stay where they are.
    const QList<QUuid> tucked = uuidsRemovingMembers(open, stack.peekedOutIDs);
    if (tucked.isEmpty())
        return;
    // The frames below are those of an expanded pile, so the compressed mark and both sets of
    // saved frames go together.
    if (stack.isCompressed) {
        stack.isCompressed = false;
        stack.compress.compressedRestore.reset();
        stack.compress.compressedFrames.reset();
        room.windows.bumpStateRevision(stack.orderedNoteIDs);
    }

    const Rect &visible = screen.visibleFrame;
    const int count = int(tucked.size());
    const std::optional<double> band = room.windows.titleBandHeight(tucked.first());
    // Either the size is worked out from the deepest member's window, for this count and this
    // screen, or the caller's is taken as it is.
    const Size size = computeSize
                          ? PileLayoutMath::pileMemberSize(
                                room.windows.noteWindowFrame(tucked.last()).value_or(Rect()).size,
                                count, visible, PileLayoutMath::titleBand(band))
                          : frontSize;
    const double step =
        PileLayoutMath::pileTitleBandStep(count, visible.height(), size.height, band);
    // The front takes the anchor's top, or the back-most member does when top-anchored.
    const double frontTop = anchor.maxY() - (topAnchored ? (count - 1) * step : 0);
    // Rects are given by their lower left corner, so the height comes off the top. With three
    // members, a step of 30 and an anchor top of 800, top anchoring puts the front's top at 740
    // and leaves two steps up to 800 for the back-most.
    const QList<Rect> pile = PileLayoutMath::placePile(
        count, step, {anchor.minX(), frontTop - size.height, size.width, size.height}, visible);
    QHash<QUuid, Rect> placed;
    for (qsizetype i = 0; i < tucked.size(); ++i)
        placed.insert(tucked.at(i), pile.at(i));
    placed = StackDropMath::integralFrames(placed);

    // The callbacks run after this call has returned, when either object may be gone; the guarded
    // pointers turn null then.
    const QPointer<PileLayout> self(this);
    const QPointer<NoteStack> target(&stack);
    room.windows.scheduler().schedule(
        Clock::seconds(titlesAfterRelayoutDelay), this, [self, target, tucked] {
            if (self && target && self->room.registry.isLive(target))
                self->refreshMemberTitlesAfterRelayout(*target, tucked);
        });
    QHash<QUuid, Rect> layout = room.registry.layout();
    layout.insert(placed);
    room.registry.setLayout(std::move(layout));
    room.registry.pileHover().suppressMemberHover(stack, relayoutHoverPauseSeconds);
    for (const QUuid &noteID : tucked)
        room.windows.applyWindowLevel(noteID);
    room.registry.stackZOrder().applyStackZOrder(stack, false, false);

    QList<std::pair<QWidget *, Rect>> moves;
    for (const QUuid &noteID : tucked) {
        QWidget *window = room.windows.noteWindowWidget(noteID);
        moves.append({window, placed.value(noteID)});
        if (!newcomers.contains(noteID))
            continue;
        // The window, not the layout, is the context of this call, since the callback works on the
        // raw window pointer.
        room.windows.scheduler().schedule(Clock::seconds(newcomerTextResetDelay), window,
                                          [self, window] {
                                              if (self)
                                                  FrameFlights::resetNoteEditorAfterFlight(*window);
                                          });
    }
    room.registry.frameFlights().flyFrames(moves, relayoutFlightSeconds, std::nullopt, {}, 0);

    room.registry.pileHover().installHoverTrackers(stack);
    scheduleChromeRefreshAfterMembershipChange(stack);
    room.registry.stackCollapsing().configureStackBubbleView(stack);
    room.registry.scheduleStackPersistence();
}

void PileLayout::refreshMemberTitlesAfterRelayout(NoteStack &stack, const QList<QUuid> &laidOutIDs)
{
    QList<QUuid> shown;
    for (const QUuid &noteID : laidOutIDs) {
        // The list dates from before the flight: a member may since have moved to another stack,
        // lost its frame or been peeked out, and is then left alone.
        if (room.registry.stackHolding(noteID) == &stack &&
            room.registry.layout().contains(noteID) && !stack.peekedOutIDs.contains(noteID))
            shown.append(noteID);
    }
    room.registry.memberChrome().forceTitlesVisible(shown);
    for (const QUuid &noteID : std::as_const(shown)) {
        if (QWidget *window = room.windows.noteWindowWidget(noteID))
            room.registry.pileHover().updatePeekBadgeOverlay(noteID, *window, stack);
    }
}

void PileLayout::scheduleChromeRefreshAfterMembershipChange(NoteStack &stack)
{
    // With one lift among two running animations 1 < 2 holds and nothing is refreshed; with one
    // lift as the only animation the refresh goes ahead.
    room.windows.scheduler().schedule(
        Clock::seconds(chromeAfterRelayoutDelay), this,
        [self = QPointer<PileLayout>(this), target = QPointer<NoteStack>(&stack)] {
            // A flight other than a member lift still running brings its own refresh.
            if (!self || !target || !self->room.registry.isLive(target) ||
                target->hover.memberLiftInFlight < target->inFlightAnimations)
                return;
            self->room.registry.stackChrome().refreshStackChrome(*target, 0, false);
            // Cleared first, so the pass that follows finds no earlier signature to match.
            target->ordering.lastZOrderPassSignature.reset();
            self->room.registry.stackZOrder().applyStackZOrder(*target, false, true);
        });
}
