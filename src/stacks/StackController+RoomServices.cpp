/*
 * Passes calls made on StackController on to the feature objects held in m_rooms, so callers deal
 * with one object while each feature keeps its own logic. Every body goes one step into a room,
 * adds no check, state or fallback of its own, and returns what the room gave. The constructor
 * creates m_rooms and hands it the controller through make before the rest of its body runs; the
 * rooms must be in place before a service here is called, because the pointers are followed
 * without a test. To change a behaviour, follow the call into the room, whose method sometimes has
 * another name than the service.
 */
#include "stacks/StackController.h"

#include "stacks/StackHealth.h"
#include "stacks/StackRooms.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/arrange/StackRecolour.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/displays/StackDisplays.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/MemberResizes.h"
#include "stacks/hover/PileHover.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "stacks/members/MemberMoves.h"
#include "stacks/monitoring/ChromeAroundMoves.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "stacks/spring/tour/SpringTour.h"
#include "windows/services/SpringTourAnchor.h"

// The stack services the features' own classes answer.

void StackController::handleStackMemberPress(const QUuid &noteID)
{
    // Presses reported here go to the health room. A press on the title strip has its own entry,
    // pressTitleStrip, which goes to the drag room.
    m_rooms->stackHealth->handleStackMemberPress(noteID);
}

void StackController::refreshSpringBubbleControls()
{
    m_rooms->springDock->refreshSpringBubbleControls();
}
// The room calls this applySpringColor, so search for that name to find where the colour is
// applied.
void StackController::applySpringBubbleTheme()
{
    m_rooms->springDock->applySpringColor();
}
// The room's name for this is syncSpringMirrorPanels.
void StackController::layoutSpringMirrors()
{
    m_rooms->springDock->syncSpringMirrorPanels();
}
// The tour's calls are spread over three rooms: the preparation, its end and the docking of a note
// bubble go to springDock, the mouseover steps to springTour, and lendSpringToTour to
// stackPersistence. A change to the tour's sequence has to be checked in all three.
void StackController::prepareSpringForTour()
{
    m_rooms->springDock->prepareSpringForTour();
}
void StackController::setSpringEnabled(bool enabled)
{
    m_rooms->springDock->setSpringEnabled(enabled);
}
void StackController::setAlwaysShowFanBubble(bool on)
{
    m_rooms->springDock->setAlwaysShowFanBubble(on);
}
// The fan goes in through includeFanInSpring here, while the tour has a separate entry,
// attachFanToSpringForTour, in another room.
void StackController::dockFanInSpring()
{
    m_rooms->springDock->includeFanInSpring();
}
// The flag is taken from the caller and not looked up through springIncludesFan, so the caller
// must supply the value that belongs to this collapse.
void StackController::receiveFanCollapse(bool springIncludedFan)
{
    m_rooms->springDock->springFanDidClose(springIncludedFan);
}
void StackController::handleFanBubbleRemoveFromSpring()
{
    m_rooms->springDock->handleFanBubbleRemoveFromSpring();
}
// Unlike isSpringFormed and springIncludesFan this is not const, so it cannot be asked through a
// const controller and should not be taken for a plain query.
bool StackController::fanBubbleMovedInSpring()
{
    return m_rooms->springDock->fanBubbleMovedInSpring();
}
// The room method, removeFanFromSpring, has no mention of the tour, so a change made there for the
// tour may be felt elsewhere. The bubble's own removal uses a different room method,
// handleFanBubbleRemoveFromSpring.
void StackController::detachFanFromSpringForTour()
{
    m_rooms->springDock->removeFanFromSpring();
}
// The callback is taken by value and moved on, which spares a second copy of whatever it captured.
// Do not use completion after the call: a moved-from std::function may be empty or not.
void StackController::dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion)
{
    m_rooms->springDock->dockNoteBubbleForTour(noteID, std::move(completion));
}
void StackController::endSpringTourPreparation()
{
    m_rooms->springDock->endSpringTourPreparation();
}

// The bubbles' answers.
bool StackController::expandCollapsedStackHolding(const QUuid &noteID)
{
    return m_rooms->stackBubbles->expandCollapsedStackHolding(noteID);
}
bool StackController::collapseStackOfNote(const QUuid &noteID)
{
    return m_rooms->stackBubbles->collapseStackOfNote(noteID);
}
// relayout and force are neighbouring bools, so swapping them would still compile; keep the order
// equal to the room's.
void StackController::removeNoteBubble(const QUuid &noteID, bool relayout, bool force)
{
    m_rooms->stackBubbles->removeNoteBubble(noteID, relayout, force);
}
void StackController::releaseExpandedBubbleSlot(const QUuid &noteID)
{
    m_rooms->stackBubbles->releaseExpandedBubbleSlot(noteID);
}
// The list comes back by value, so a caller can sort or edit it without changing anything the room
// holds.
QList<Rect> StackController::visibleBubbleFrames() const
{
    return m_rooms->stackBubbles->visibleBubbleFrames();
}
void StackController::gatherBubbles(const ScreenInfo &screen)
{
    m_rooms->stackBubbles->gatherBubbles(screen);
}
// The const covers the controller only. m_rooms is a smart pointer, so the room behind it is still
// reached as a non-const object, and the compiler will not object if the room's method changes
// state; that holds for the other const queries here too.
bool StackController::isNoteBubbleHidden(const QUuid &noteID) const
{
    return m_rooms->stackBubbles->isNoteBubbleHidden(noteID);
}
bool StackController::setNoteBubbleShown(const QUuid &noteID, bool shown)
{
    return m_rooms->stackBubbles->setNoteBubbleShown(noteID, shown);
}
bool StackController::collapseNoteToBubble(const QUuid &noteID)
{
    return m_rooms->stackBubbles->collapseNoteToBubble(noteID);
}
bool StackController::hasBubbleForNote(const QUuid &noteID) const
{
    return m_rooms->stackBubbles->hasBubbleForNote(noteID);
}
// Membership of the Spring is answered by the bubbles room, although docking goes through
// springDock. A change to how notes are docked must leave this answer correct.
bool StackController::isNoteInSpring(const QUuid &noteID) const
{
    return m_rooms->stackBubbles->isNoteInSpring(noteID);
}
void StackController::discardNoteBubble(const QUuid &noteID)
{
    m_rooms->stackBubbles->discardNoteBubble(noteID);
}
void StackController::updateFanBubbleDropHighlight()
{
    m_rooms->stackBubbles->updateFanBubbleDropHighlight();
}
// Drops on the fan bubble are finished in the bubbles room and do not pass through
// finishDropSession, which belongs to the drops room. The bool is the room's answer, and the
// caller has to act on it.
bool StackController::finishFanBubbleDrop()
{
    return m_rooms->stackBubbles->finishFanBubbleDrop();
}
bool StackController::isSpringFormed() const
{
    return m_rooms->stackBubbles->isSpringFormed();
}
bool StackController::springIncludesFan() const
{
    return m_rooms->stackBubbles->springIncludesFan();
}
void StackController::moveBubblesOffFanBubble()
{
    m_rooms->stackBubbles->moveBubblesOffFanBubble();
}
// The answer is a point for the caller to use; the controller itself neither stores it nor moves
// the bubble. Both arguments are points, so mind their order: the wanted place first, the current
// one second.
Point StackController::clampDraggedFanBubble(Point wanted, Point current) const
{
    return m_rooms->stackBubbles->clampDraggedFanBubble(wanted, current);
}
void StackController::reconfigureBubbleViews()
{
    m_rooms->stackBubbles->reconfigureBubbleViews();
}
// The panel arrives as an untyped address, which can be compared or used as a key but not called
// through without a cast. An empty origin is passed on as empty, so the room can tell it from the
// point 0, 0.
void StackController::setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin)
{
    m_rooms->stackBubbles->setDisplacedBubbleHome(panel, origin);
}

// The edge reveal's answers.
void StackController::springPillSizePreferenceDidChange()
{
    m_rooms->springReveal->springPillSizePreferenceDidChange();
}
void StackController::springSidePreferenceDidChange()
{
    m_rooms->springReveal->springSidePreferenceDidChange();
}
void StackController::springAutoHidePreferenceDidChange()
{
    m_rooms->springReveal->springAutoHidePreferenceDidChange();
}
void StackController::syncFanRevealWithPreferences()
{
    m_rooms->springReveal->syncFanRevealWithPreferences();
}
void StackController::resetFanReveal()
{
    m_rooms->springReveal->resetFanReveal();
}
void StackController::fanBubbleCornerDidChange()
{
    m_rooms->springReveal->fanBubbleCornerDidChange();
}
// This one carries the new origin with it, while fanBubbleCornerDidChange passes nothing and
// leaves the room to find out the corner for itself.
void StackController::fanRevealCornerMoved(Point origin)
{
    m_rooms->springReveal->fanRevealCornerMoved(origin);
}
void StackController::fanPillSizePreferenceDidChange()
{
    m_rooms->springReveal->fanPillSizePreferenceDidChange();
}
void StackController::syncFanRevealHintPanels()
{
    m_rooms->springReveal->syncFanRevealHintPanels();
}
void StackController::refreshFanRevealPillColors()
{
    m_rooms->springReveal->refreshFanRevealPillColors();
}

// The member moves' answers.
bool StackController::openNoteSettings(const QUuid &noteID, QWidget *gear)
{
    return m_rooms->memberMoves->openNoteSettings(noteID, gear);
}
void StackController::removeNoteFromStacks(const QUuid &noteID)
{
    m_rooms->memberMoves->removeNoteFromStacks(noteID);
}
// A closing note has its own room method beside removeNoteFromStacks. The controller does not work
// out which case applies, so the caller must pick the right one.
void StackController::removeClosingNoteFromStacks(const QUuid &noteID)
{
    m_rooms->memberMoves->removeClosingNoteFromStacks(noteID);
}
bool StackController::releasePulledOutMember(const QUuid &noteID)
{
    return m_rooms->memberMoves->releasePulledOutMember(noteID);
}
bool StackController::closeStackMemberWithFade(const QUuid &noteID)
{
    return m_rooms->memberMoves->closeStackMemberWithFade(noteID);
}
// Goes to the same room as closeStackMemberWithFade and names the note by the same id, so both
// must be given the id of the same member.
void StackController::cancelCloseFade(const QUuid &noteID)
{
    m_rooms->memberMoves->cancelCloseFade(noteID);
}

// The recolouring's answers.
QList<QUuid> StackController::folderNoteIDs(const QUuid &folderID) const
{
    return m_rooms->stackRecolour->folderNoteIDs(folderID);
}
void StackController::recolorNotesUniquely(const QList<QUuid> &noteIDs)
{
    m_rooms->stackRecolour->recolorNotesUniquely(noteIDs);
}
// An empty hue is handed on as empty and not replaced by a number, because 0.0 is a hue in its own
// right. The room can therefore tell "no hue given" from "hue 0".
void StackController::recolorNotesAsSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue)
{
    m_rooms->stackRecolour->recolorNotesAsSpectrum(noteIDs, hue);
}
void StackController::recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    m_rooms->stackRecolour->recolorNotesInColor(noteIDs, color);
}

// The bubble menus' answer.
void StackController::showFanBubbleMenu(FanBubbleView &view)
{
    m_rooms->springMenus->showFanBubbleMenu(view);
}

// The Spring lessons' answers.
void StackController::takeSpringBackFromTour()
{
    m_rooms->springTour->takeSpringBackFromTour();
}
void StackController::expandNoteBubbleOutOfSpring(const QUuid &noteID)
{
    m_rooms->springTour->expandNoteBubbleOutOfSpring(noteID);
}
// This is asked of the tour room, whereas isSpringFormed is asked of the bubbles room. They are
// two separate questions, so do not swap one for the other without comparing both room methods.
bool StackController::springExists() const
{
    return m_rooms->springTour->springExists();
}
// There are two replies: the bool, returned at once, and ready, whose moment is up to the room. A
// caller should look at the bool before counting on the callback.
bool StackController::prepareSpringMouseoverForTour(std::function<void()> ready)
{
    return m_rooms->springTour->prepareSpringMouseoverForTour(std::move(ready));
}
// An empty result means there is no anchor to give, so test it before reading it. The remembered
// hint may be empty as well and is passed on unchanged.
std::optional<SpringTourAnchor>
StackController::springTourAnchor(const Point &near,
                                  const std::optional<Rect> &rememberedHint) const
{
    return m_rooms->springTour->springTourAnchor(near, rememberedHint);
}
void StackController::endSpringMouseoverForTour(bool turnRevealOff)
{
    m_rooms->springTour->endSpringMouseoverForTour(turnRevealOff);
}
bool StackController::attachFanToSpringForTour()
{
    return m_rooms->springTour->attachFanToSpringForTour();
}
bool StackController::springShowsFanUnfolded() const
{
    return m_rooms->springTour->springShowsFanUnfolded();
}

// The catalogue's answers to the windows and the library.
LibraryStackOperations *StackController::libraryStackOperations()
{
    // The pointer is lent, not given: m_rooms keeps ownership, so the caller must not delete it or
    // hold it beyond the controller's life. savedStackAnswers lends the same object under another
    // interface.
    return m_rooms->savedStackCatalogue.get();
}
SavedStackAnswers *StackController::savedStackAnswers()
{
    return m_rooms->savedStackCatalogue.get();
}

// The stack menus' answers, and what they ask.
void StackController::showPeekedMemberMenu(const QUuid &noteID)
{
    m_rooms->stackMenus->showPeekedMemberMenu(noteID);
}
bool StackController::showStackMenuForMember(const QUuid &noteID)
{
    return m_rooms->stackMenus->showStackMenuForMember(noteID);
}
void StackController::settleStackAfterMenu(const QUuid &noteID)
{
    m_rooms->stackMenus->settleStackAfterMenu(noteID);
}

// The displays' answers.
void StackController::followDisplayChange()
{
    m_rooms->stackDisplays->followDisplayChange();
}
void StackController::gatherStacks(const ScreenInfo &screen, int placedNotes)
{
    m_rooms->stackDisplays->gatherStacks(screen, placedNotes);
}

// The peeks' answers.
void StackController::requestPeek(const QUuid &noteID, bool makeKey,
                                  std::function<void()> completion)
{
    // completion is moved into the room, so it is no longer usable here afterwards.
    m_rooms->memberPeeks->requestPeek(noteID, makeKey, std::move(completion));
}
bool StackController::returnPeekedNoteIfOut(const QUuid &noteID)
{
    return m_rooms->memberPeeks->returnPeekedNoteIfOut(noteID);
}
// There are three possible answers: true, false and none. Writing if (state) tests only whether
// there is an answer, so an optional holding false passes that test; read the value with *state.
std::optional<bool> StackController::peekedOutState(const QUuid &noteID) const
{
    return m_rooms->memberPeeks->peekedOutState(noteID);
}
std::optional<PeekSide> StackController::peekedOutSide(const QUuid &noteID) const
{
    return m_rooms->memberPeeks->peekedOutSide(noteID);
}
// The sink is a stored kind of callback, taking a PeekSide, so whatever it captures must stay
// alive for as long as the room may call it.
void StackController::setPeekChipDirectionSink(const QUuid &noteID,
                                               std::function<void(PeekSide)> sink)
{
    m_rooms->memberPeeks->setPeekChipDirectionSink(noteID, std::move(sink));
}
bool StackController::hideStackOfNote(const QUuid &noteID)
{
    return m_rooms->memberPeeks->hideStackOfNote(noteID);
}

// The pile hover's answer.
void StackController::notePointerMoved(const QUuid &noteID, Point point)
{
    m_rooms->pileHover->notePointerMoved(noteID, point);
}

// The action rail's answer to the windows, and what its chips ask.
void StackController::noteTitleRailPresented()
{
    m_rooms->stackActionRails->noteTitleRailPresented();
}

// The member resizes' answers.
void StackController::memberWindowDidResize(const QUuid &noteID)
{
    m_rooms->memberResizes->memberWindowDidResize(noteID);
}
void StackController::finishMemberResize(const QUuid &noteID)
{
    m_rooms->memberResizes->finishMemberResize(noteID);
}
// The controller does not check whether the member is peeked out. The caller chooses between this
// and finishMemberResize.
void StackController::finishPeekedMemberResize(const QUuid &noteID)
{
    m_rooms->memberResizes->finishPeekedMemberResize(noteID);
}

// The drops' answers.
void StackController::updateDropSession(const QUuid &noteID)
{
    m_rooms->stackDrops->updateDropSession(noteID);
}
void StackController::finishDropSession(const QUuid &noteID)
{
    m_rooms->stackDrops->finishDropSession(noteID);
}
// Takes no note id, unlike the update and finish calls, so the room has to end the session from
// what it knows itself.
void StackController::endDropSession()
{
    m_rooms->stackDrops->endDropSession();
}

// The window order's answer.
void StackController::applyStackZOrderOf(const QUuid &noteID)
{
    // This entry starts from a note id, for callers that hold no stack. Code that already has the
    // NoteStack calls applyStackZOrder with it instead.
    m_rooms->stackZOrder->applyStackZOrderOf(noteID);
}

// Taking an arrangement back.
bool StackController::hasArrangementSnapshot() const
{
    return m_rooms->arrangeUndo->hasArrangementSnapshot();
}
// Nothing here asks hasArrangementSnapshot first, so a caller that needs to know whether there is
// an arrangement to take back must ask beforehand.
void StackController::restorePreviousLayout()
{
    m_rooms->arrangeUndo->restorePreviousLayout();
}

// The whole-stack drag's answers to the windows.
bool StackController::isDraggingStackOf(const QUuid &noteID) const
{
    return m_rooms->stackDrag->isDraggingStackOf(noteID);
}
bool StackController::isDraggingAnyStack() const
{
    return m_rooms->stackDrag->isDraggingAnyStack();
}
StackServices::TitleStripPress StackController::pressTitleStrip(const QUuid &noteID)
{
    return m_rooms->stackDrag->pressTitleStrip(noteID);
}
void StackController::endTitleStripProbe(const QUuid &noteID)
{
    m_rooms->stackDrag->endTitleStripProbe(noteID);
}
// The answer is not remembered here, and later move and end calls are passed on regardless of it.
// The caller must look at the bool before going on with the drag.
bool StackController::beginTitleStripDrag(const QUuid &noteID, const QPointF &start)
{
    return m_rooms->stackDrag->beginTitleStripDrag(noteID, start);
}
void StackController::moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_rooms->stackDrag->moveTitleStripDrag(noteID, mouse);
}
void StackController::endTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_rooms->stackDrag->endTitleStripDrag(noteID, mouse);
}

// commitStackSetting calls this as its last step, so a changed stack setting reaches storage by
// this route. persistStacksNow is the separate entry for saving without the schedule.
void StackController::scheduleStackPersistence()
{
    m_rooms->stackPersistence->scheduleStackPersistence();
}
void StackController::persistStacksNow()
{
    m_rooms->stackPersistence->persistStacksNow();
}
void StackController::restoreStacks()
{
    m_rooms->stackPersistence->restoreStacks();
}
// Lending goes to the persistence room, while taking the Spring back, takeSpringBackFromTour, goes
// to the tour room. Keep the two in step when changing either.
void StackController::lendSpringToTour(const QUuid &noteID)
{
    m_rooms->stackPersistence->lendSpringToTour(noteID);
}

// Reordering by hand's answers to the windows.
StackCustomSortNoteState StackController::customSortState(const QUuid &noteID) const
{
    return m_rooms->customSortSession->customSortState(noteID);
}
bool StackController::carriesCustomSortDone(const QUuid &noteID) const
{
    return m_rooms->customSortSession->carriesCustomSortDone(noteID);
}
void StackController::finishCustomSortFromDone(const QUuid &noteID)
{
    m_rooms->customSortSession->finishCustomSortFromDone(noteID);
}
bool StackController::openSavedStackContainingNote(const QUuid &noteID)
{
    return m_rooms->savedStackOpening->openSavedStackContainingNote(noteID);
}
bool StackController::reopenSavedStackOfNote(const QUuid &noteID)
{
    return m_rooms->savedStackOpening->reopenSavedStackOfNote(noteID);
}
// An empty answer is different from false: false says the stack is not collapsed, empty says there
// is no answer for this note. Comparing with == true treats both as not collapsed.
std::optional<bool> StackController::isStackOfNoteCollapsed(const QUuid &noteID) const
{
    return m_rooms->savedStackOpening->isStackOfNoteCollapsed(noteID);
}
void StackController::expandStackOfNote(const QUuid &noteID)
{
    m_rooms->savedStackOpening->expandStackOfNote(noteID);
}
void StackController::refreshBuriedContentCoversOf(const QUuid &noteID)
{
    m_rooms->savedStackOpening->refreshBuriedContentCoversOf(noteID);
}
void StackController::reorderStackOfNoteAfresh(const QUuid &noteID)
{
    m_rooms->savedStackOpening->reorderStackOfNoteAfresh(noteID);
}
bool StackController::canStackVisibleNotes() const
{
    return m_rooms->arrangeCommands->canStackVisibleNotes();
}
void StackController::stackVisibleNotes()
{
    m_rooms->arrangeCommands->stackVisibleNotes();
}
void StackController::stackOpenNotes(const QList<QUuid> &noteIDs,
                                     const std::optional<QUuid> &folderID)
{
    // The room's stackNotesByID takes a third argument that callers of this service cannot set; it
    // is fixed to true here.
    m_rooms->arrangeCommands->stackNotesByID(noteIDs, folderID, true);
}
void StackController::showStackCapacityNotice(int count, const std::optional<QUuid> &anchorNoteID,
                                              const std::optional<QUuid> &targetStackID)
{
    m_rooms->arrangeCommands->showStackCapacityNotice(count, anchorNoteID, targetStackID);
}
void StackController::arrangeVisibleNotes()
{
    m_rooms->arrangeCommands->arrangeVisibleNotes();
}
void StackController::arrangeOpenedNotes(const QList<QUuid> &noteIDs, const ScreenInfo &screen)
{
    m_rooms->arrangeCommands->arrangeOpenedNotes(noteIDs, screen);
}
void StackController::promptAndSaveCurrentLayout(QWidget *parent)
{
    m_rooms->arrangeCommands->promptAndSaveCurrentLayout(parent);
}
void StackController::applySavedLayout(const QUuid &layoutID)
{
    m_rooms->arrangeCommands->applySavedLayout(layoutID);
}
QList<StackServices::SavedLayout> StackController::savedLayouts() const
{
    return m_rooms->arrangeCommands->savedLayouts();
}
void StackController::unstackNoteStack(const QUuid &noteID)
{
    m_rooms->arrangeCommands->unstackNoteStack(noteID);
}

// The chrome kept with moved windows' answers to the windows.
void StackController::hideAllStackChrome()
{
    m_rooms->chromeAroundMoves->hideAllStackChrome();
}
// The id is left unnamed because the chrome of all stacks is hidden, whichever note is dragged.
// The end of the drag does need the id, so the two calls are not symmetrical.
void StackController::noteWindowDragDidBegin(const QUuid &)
{
    m_rooms->chromeAroundMoves->hideAllStackChrome();
}
void StackController::noteWindowDragDidEnd(const QUuid &noteID)
{
    m_rooms->chromeAroundMoves->memberWindowMoveEnded(noteID);
}
