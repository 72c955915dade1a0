/*
 * Keeps a pile's bar, action rail, strips and title editor in step with windows that move. While
 * the only tucked window of a pile is dragged, memberWindowMoved records its frame in the layout
 * and hangs the rail off that window; memberWindowMoveEnded takes the rail off again, restores the
 * window order and brings the rail's content back. Both work on the rail's drag flags, which tell
 * the end of a move whether there is anything to finish. Other functions fade the chrome away, or
 * place and raise the strips around a whole pile.
 */
#include "stacks/monitoring/ChromeAroundMoves.h"

#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/ActionRailHide.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/flight/StackFlights.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/hover/NoteStackHoverState.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverEnvironment.h"
#include "stacks/ordering/StackWindowOrderingRuntime.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>
#include <algorithm>

namespace {

// The bar's fade when a note drag or the Full Picture takes the stage, and when a peeked note
// returns to its pile.
constexpr double movesStageBarFadeSeconds = 0.14;
constexpr double movesReturnBarFadeSeconds = 0.12;
// After a member's drag the rail may reveal while its content comes back and settles.
constexpr double movesMemberDragRevealSeconds = StackActionRailPanel::dragReturnSeconds + 0.1;

// A bar that still exists but has faded out counts as not showing.
bool movesBarShows(const NoteStack &stack)
{
    const StackBarPanel *bar = stack.chrome.stackBarPanel;
    return bar && bar->windowOpacity() > StackChromePanel::fadedOutAlpha;
}

bool movesRailShows(const NoteStack &stack)
{
    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel;
    return rail && rail->alpha() > StackChromePanel::fadedOutAlpha;
}

} // namespace

ChromeAroundMoves::ChromeAroundMoves(const StackRoom &room) : room(room) {}

void ChromeAroundMoves::hideAllStackChrome()
{
    if (std::ranges::none_of(room.stacks, [](const NoteStack *stack) {
            return movesBarShows(*stack) || movesRailShows(*stack);
        }))
        return;
    // The loop runs over a copy, so a change to the stacks during the hiding does not upset it.
    // Once any chrome shows, the rail's hide goes to each stack, even one whose own rail is not
    // showing.
    for (NoteStack *stack : QList(room.stacks)) {
        room.registry.stackActionRails().hideActionRail(*stack, ActionRailHide::faded());
        if (!movesBarShows(*stack))
            continue;
        // Zero lies in the past, which ends a grace still running before the bar fades.
        stack->chrome.barRevealGraceUntil = 0;
        hideStackBar(*stack->chrome.stackBarPanel, movesStageBarFadeSeconds);
    }
}

// Unlike hideAllStackChrome, this does not ask first whether anything shows: the suppression has
// to be set for a faded-out bar too, or it could come back under the pointer.
void ChromeAroundMoves::hideStackBarAndRail(NoteStack &stack)
{
    stack.chrome.barRevealGraceUntil = 0;
    // The bar stays away until the pointer has left the pile once.
    stack.chrome.barRevealSuppressedUntilPointerExit = true;
    room.registry.stackActionRails().hideActionRail(stack, ActionRailHide::faded());
    if (StackBarPanel *bar = stack.chrome.stackBarPanel)
        hideStackBar(*bar, movesReturnBarFadeSeconds);
}

void ChromeAroundMoves::hideStackBar(StackBarPanel &bar, double seconds)
{
    // With reduced motion the fade takes 0 s, whatever the caller asked for.
    room.registry.stackChrome().fadeStackBar(bar, room.flights.reduceMotion() ? 0 : seconds, {});
}

// The checks run from general to narrow: a stack and a window must exist, the member must be
// tucked and in the layout, the stack must have no drag session and no flights but lifts, and no
// second tucked window may exist. Only then does the frame enter the layout and the rail react.
// The hover lift is dropped before most of these checks, so that also happens in piles of several
// windows.
void ChromeAroundMoves::memberWindowMoved(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!stack || !window)
        return;
    // The buttons are a question to the X server: asked only where the answer matters.
    const auto dragged = [this] {
        return room.registry.pileHover().hoverEnvironment().pointer().leftButtonPressed;
    };
    // A window the user takes hold of leaves its hover lift behind where it stands.
    if (stack->hover.memberLiftInFlight > 0 &&
        !room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack) && dragged())
        room.registry.pileHover().clearMemberHoverLift(false, false, true);
    // Only a pile of one tucked window moves with it; other piles are the reconcile's.
    if (stack->peekedOutIDs.contains(noteID) || !room.registry.layout().contains(noteID) ||
        stack->drag.dragSession || room.registry.stackZOrder().hasFlightsOtherThanLifts(*stack))
        return;
    // If A moves in [A, B], a tucked B with a window ends the method here. If B is peeked out or
    // has no window, A counts as the whole pile.
    for (const QUuid &member : std::as_const(stack->orderedNoteIDs)) {
        if (member != noteID && !stack->peekedOutIDs.contains(member) &&
            room.windows.noteWindowWidget(member))
            return;
    }
    const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID);
    if (!frame)
        return;
    // The layout is set before the rail is looked at, so it takes in the new frame even when the
    // pile has no rail, and what reads it from here on finds the window where it now stands.
    QHash<QUuid, Rect> layout = room.registry.layout();
    layout.insert(noteID, *frame);
    room.registry.setLayout(std::move(layout));

    StackActionRailPanel *rail = stack->chrome.stackActionRailPanel;
    if (!rail || !rail->isOrderedIn())
        return;
    // A move can also arrive with the button up, after the release or without a drag. The rail
    // must not stay hung off the window then.
    if (dragged())
        carryActionRailWithMember(*stack, *rail, noteID, *window, *frame);
    else
        releaseActionRailFromMember(*stack, *rail, *window, *frame);
}

// Makes the rail follow a window the user holds. The first move of a drag runs the block that sets
// isSuppressedForWholeStackDrag, and later moves skip it. Once the rail hangs off the window, a
// move comes down to placing it anew.
void ChromeAroundMoves::carryActionRailWithMember(NoteStack &stack, StackActionRailPanel &rail,
                                                  const QUuid &noteID, QWidget &window,
                                                  const Rect &frame)
{
    // Ends the reveal time that the end of an earlier drag may have left running.
    stack.chrome.stackActionRailDragRevealUntil = 0;
    if (!rail.isSuppressedForWholeStackDrag) {
        rail.cancelWholeStackDragReveal();
        rail.beginFollowingDrag();
        rail.isSuppressedForWholeStackDrag = true;
        rail.railView().hideChipTooltips();
        rail.setIgnoresMouseEvents(true);
        rail.setWholeStackDragFade(!room.flights.reduceMotion(), 0);
    }
    // A hide still under way could fade the rail again, so it is called off before the alpha goes
    // to 1.
    room.registry.stackActionRails().cancelActionRailHide(stack);
    rail.setAlpha(1);
    rail.anchorNoteID = noteID;
    room.windows.matchNoteWindowLevel(rail, noteID);
    // Hung off the window already: the rail only keeps up with its moves.
    if (ChromePanelUpkeep::hangsOff(rail, window)) {
        room.registry.stackActionRails().syncActionRailWithPile(stack, frame, false);
        return;
    }
    WindowStacking &stacking = room.windows.windowStacking();
    // The rail may be ordered above the window only with an allowed verdict. A deferred one asks
    // for a refresh after stackOrderingRetryDelay; any other refusal just returns. In both cases
    // the rail is not hung off the window, so the next move tries again.
    const StackWindowOrderingRuntime::Verdict verdict =
        StackWindowOrderingRuntime::validateAnchoredTransaction(
            stacking, window, room.registry.stackZOrder().memberWindows(stack));
    if (verdict.kind == StackWindowOrderingRuntime::Verdict::Kind::deferred) {
        room.registry.stackZOrder().requestStackOrderingRefresh(stack, stackOrderingRetryDelay);
        return;
    }
    if (!verdict.isAllowed())
        return;
    rail.settleAtRest(true);
    rail.railView().hideChipTooltips();
    // The rail leaves whatever it hung off before, is then placed by the new frame and ordered
    // above the window, and is hung off it last.
    ChromePanelUpkeep::detachUnlessParentIs(rail);
    room.registry.stackActionRails().syncActionRailWithPile(stack, frame, false);
    // The window system carries no panel along: the rail hangs off the window to stay above
    // it, and each move re-places it.
    StackWindowOrderingRuntime::orderWindow(stacking, rail, true, window, *verdict.transaction);
    // After such an exception the rail stays unattached, so the next move goes through the whole
    // ordering again instead of taking the short way above.
    if (!verdict.transaction->encounteredSystemPresentationException)
        ChromePanelUpkeep::hangOff(rail, window);
}

// Handles a move with the button up. The rail is taken off the window before it is placed, and
// isSuppressedForWholeStackDrag is not reset here, because memberWindowMoveEnded relies on it.
void ChromeAroundMoves::releaseActionRailFromMember(NoteStack &stack, StackActionRailPanel &rail,
                                                    QWidget &window, const Rect &frame)
{
    if (ChromePanelUpkeep::hangsOff(rail, window))
        ChromePanelUpkeep::detachUnlessParentIs(rail);
    room.registry.stackActionRails().syncActionRailWithPile(stack, frame, false);
    rail.stopFollowingDrag();
}

// Finishes what carryActionRailWithMember began. If neither flag is set, no carry took place, for
// example because the pile had a second tucked window, and nothing changes.
void ChromeAroundMoves::memberWindowMoveEnded(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    StackActionRailPanel *rail = stack ? stack->chrome.stackActionRailPanel.data() : nullptr;
    // A release seen by the last move already stopped the following; the content still waits
    // for this end to come back.
    if (!rail || (!rail->isFollowingAuthoritativeDrag && !rail->isSuppressedForWholeStackDrag))
        return;
    // The window may be gone by now. The steps after this block still have to run, or the rail
    // would keep the state of a drag that is over.
    if (QWidget *window = room.windows.noteWindowWidget(noteID)) {
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID))
            room.registry.stackActionRails().syncActionRailWithPile(*stack, *frame, false);
        if (ChromePanelUpkeep::hangsOff(*rail, *window))
            ChromePanelUpkeep::detachUnlessParentIs(*rail);
    }
    room.registry.stackActionRails().cancelActionRailHide(*stack);
    // The order is restored with the rail already off the window and before its content comes
    // back.
    room.registry.stackZOrder().applyStackZOrder(*stack, false, true);
    // The time runs from now for dragReturnSeconds plus 0.1 s. The next carried move sets it back
    // to 0.
    stack->chrome.stackActionRailDragRevealUntil =
        room.registry.mediaTime() + movesMemberDragRevealSeconds;
    rail->endWholeStackDragSuppression(rail->isOrderedIn(), 0);
}

void ChromeAroundMoves::followPileWithStripsAndEditor(NoteStack &stack)
{
    // A handle for which no frame can be given stays where it is.
    if (StackHandleStripPanel *handle = stack.chrome.handleStripPanel) {
        if (const std::optional<Rect> frame =
                room.registry.stackStrips().handleStripFrame(stack, true))
            ChromePanelUpkeep::placeAt(*handle, *frame);
    }
    const QHash<QUuid, Rect> stripFrames =
        room.registry.stackStrips().memberStripFrames(stack, true);
    // A frame may belong to a member without a strip. value() then gives a null pointer and the
    // frame is passed over.
    for (auto it = stripFrames.cbegin(); it != stripFrames.cend(); ++it) {
        if (StackMemberStripPanel *strip = stack.chrome.memberStripPanels.value(it.key()))
            ChromePanelUpkeep::placeAt(*strip, *it);
    }
    // An editor whose field can no longer be followed keeps what was typed.
    if (StackTitleEditorPanel *editor = stack.chrome.titleEditorPanel.data();
        editor && !editor->syncToSourceField())
        editor->finishEditing(true);
}

// Places the catchers first and raises them afterwards. The handle goes with the front member in a
// compressed stack and with the last tucked member otherwise, while the member strips all go with
// the front member.
void ChromeAroundMoves::handOffCatchersAfterStackDrag(NoteStack &stack)
{
    followPileWithStripsAndEditor(stack);
    if (StackHandleStripPanel *handle = stack.chrome.handleStripPanel)
        room.registry.stackStrips().raiseCatcher(
            *handle,
            stack.isCompressed ? stack.frontMemberID()
                               : room.registry.pileGeometry().lastTuckedMemberID(stack),
            stack);
    // Without a front member that has a window, there is nothing to raise the member strips
    // against. The handle has had its turn by then.
    const std::optional<QUuid> frontID = stack.frontMemberID();
    if (!frontID || !room.windows.noteWindowWidget(*frontID))
        return;
    for (const QPointer<StackMemberStripPanel> &strip :
         std::as_const(stack.chrome.memberStripPanels)) {
        // An entry can outlast its strip as a null QPointer.
        if (strip)
            room.registry.stackStrips().raiseCatcher(*strip, *frontID, stack);
    }
}
