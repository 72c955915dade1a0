#include "stacks/StackController.h"

#include "stacks/StackHealth.h"
#include "stacks/actions/CustomSortSession.h"
#include "stacks/actions/StackMenus.h"
#include "stacks/arrange/ArrangeCommands.h"
#include "stacks/arrange/ArrangeUndo.h"
#include "stacks/arrange/StackRecolour.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/chrome/StackActionRails.h"
#include "stacks/chrome/StackChromeActions.h"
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
    m_stackHealth->handleStackMemberPress(noteID);
}

void StackController::refreshSpringBubbleControls()
{
    m_springDock->refreshSpringBubbleControls();
}
void StackController::applySpringBubbleTheme()
{
    m_springDock->applySpringColor();
}
void StackController::layoutSpringMirrors()
{
    m_springDock->syncSpringMirrorPanels();
}
void StackController::prepareSpringForTour()
{
    m_springDock->prepareSpringForTour();
}
void StackController::setSpringEnabled(bool enabled)
{
    m_springDock->setSpringEnabled(enabled);
}
void StackController::setAlwaysShowFanBubble(bool on)
{
    m_springDock->setAlwaysShowFanBubble(on);
}
void StackController::dockFanInSpring()
{
    m_springDock->includeFanInSpring();
}
void StackController::receiveFanCollapse(bool springIncludedFan)
{
    m_springDock->springFanDidClose(springIncludedFan);
}
void StackController::handleFanBubbleRemoveFromSpring()
{
    m_springDock->handleFanBubbleRemoveFromSpring();
}
bool StackController::fanBubbleMovedInSpring()
{
    return m_springDock->fanBubbleMovedInSpring();
}
void StackController::detachFanFromSpringForTour()
{
    m_springDock->removeFanFromSpring();
}
void StackController::dockNoteBubbleForTour(const QUuid &noteID, std::function<void()> completion)
{
    m_springDock->dockNoteBubbleForTour(noteID, std::move(completion));
}
void StackController::endSpringTourPreparation()
{
    m_springDock->endSpringTourPreparation();
}

// The bubbles' answers.
bool StackController::expandCollapsedStackHolding(const QUuid &noteID)
{
    return m_stackBubbles->expandCollapsedStackHolding(noteID);
}
bool StackController::collapseStackOfNote(const QUuid &noteID)
{
    return m_stackBubbles->collapseStackOfNote(noteID);
}
void StackController::removeNoteBubble(const QUuid &noteID, bool relayout, bool force)
{
    m_stackBubbles->removeNoteBubble(noteID, relayout, force);
}
void StackController::releaseExpandedBubbleSlot(const QUuid &noteID)
{
    m_stackBubbles->releaseExpandedBubbleSlot(noteID);
}
QList<Rect> StackController::visibleBubbleFrames() const
{
    return m_stackBubbles->visibleBubbleFrames();
}
void StackController::gatherBubbles(const ScreenInfo &screen)
{
    m_stackBubbles->gatherBubbles(screen);
}
bool StackController::isNoteBubbleHidden(const QUuid &noteID) const
{
    return m_stackBubbles->isNoteBubbleHidden(noteID);
}
bool StackController::setNoteBubbleShown(const QUuid &noteID, bool shown)
{
    return m_stackBubbles->setNoteBubbleShown(noteID, shown);
}
bool StackController::collapseNoteToBubble(const QUuid &noteID)
{
    return m_stackBubbles->collapseNoteToBubble(noteID);
}
bool StackController::hasBubbleForNote(const QUuid &noteID) const
{
    return m_stackBubbles->hasBubbleForNote(noteID);
}
bool StackController::isNoteInSpring(const QUuid &noteID) const
{
    return m_stackBubbles->isNoteInSpring(noteID);
}
void StackController::discardNoteBubble(const QUuid &noteID)
{
    m_stackBubbles->discardNoteBubble(noteID);
}
void StackController::updateFanBubbleDropHighlight()
{
    m_stackBubbles->updateFanBubbleDropHighlight();
}
bool StackController::finishFanBubbleDrop()
{
    return m_stackBubbles->finishFanBubbleDrop();
}
bool StackController::isSpringFormed() const
{
    return m_stackBubbles->isSpringFormed();
}
bool StackController::springIncludesFan() const
{
    return m_stackBubbles->springIncludesFan();
}
void StackController::moveBubblesOffFanBubble()
{
    m_stackBubbles->moveBubblesOffFanBubble();
}
Point StackController::clampDraggedFanBubble(Point wanted, Point current) const
{
    return m_stackBubbles->clampDraggedFanBubble(wanted, current);
}
void StackController::reconfigureBubbleViews()
{
    m_stackBubbles->reconfigureBubbleViews();
}
void StackController::setDisplacedBubbleHome(const void *panel, const std::optional<Point> &origin)
{
    m_stackBubbles->setDisplacedBubbleHome(panel, origin);
}

// The edge reveal's answers.
void StackController::springPillSizePreferenceDidChange()
{
    m_springReveal->springPillSizePreferenceDidChange();
}
void StackController::springSidePreferenceDidChange()
{
    m_springReveal->springSidePreferenceDidChange();
}
void StackController::springAutoHidePreferenceDidChange()
{
    m_springReveal->springAutoHidePreferenceDidChange();
}
void StackController::syncFanRevealWithPreferences()
{
    m_springReveal->syncFanRevealWithPreferences();
}
void StackController::resetFanReveal()
{
    m_springReveal->resetFanReveal();
}
void StackController::fanBubbleCornerDidChange()
{
    m_springReveal->fanBubbleCornerDidChange();
}
void StackController::fanRevealCornerMoved(Point origin)
{
    m_springReveal->fanRevealCornerMoved(origin);
}
void StackController::fanPillSizePreferenceDidChange()
{
    m_springReveal->fanPillSizePreferenceDidChange();
}
void StackController::syncFanRevealHintPanels()
{
    m_springReveal->syncFanRevealHintPanels();
}
void StackController::refreshFanRevealPillColors()
{
    m_springReveal->refreshFanRevealPillColors();
}

// The member moves' answers.
bool StackController::openNoteSettings(const QUuid &noteID, QWidget *gear)
{
    return m_memberMoves->openNoteSettings(noteID, gear);
}
void StackController::removeNoteFromStacks(const QUuid &noteID)
{
    m_memberMoves->removeNoteFromStacks(noteID);
}
void StackController::removeClosingNoteFromStacks(const QUuid &noteID)
{
    m_memberMoves->removeClosingNoteFromStacks(noteID);
}
bool StackController::releasePulledOutMember(const QUuid &noteID)
{
    return m_memberMoves->releasePulledOutMember(noteID);
}
bool StackController::closeStackMemberWithFade(const QUuid &noteID)
{
    return m_memberMoves->closeStackMemberWithFade(noteID);
}
void StackController::cancelCloseFade(const QUuid &noteID)
{
    m_memberMoves->cancelCloseFade(noteID);
}

// The recolouring's answers.
QList<QUuid> StackController::folderNoteIDs(const QUuid &folderID) const
{
    return m_stackRecolour->folderNoteIDs(folderID);
}
void StackController::recolorNotesUniquely(const QList<QUuid> &noteIDs)
{
    m_stackRecolour->recolorNotesUniquely(noteIDs);
}
void StackController::recolorNotesAsSpectrum(const QList<QUuid> &noteIDs, std::optional<double> hue)
{
    m_stackRecolour->recolorNotesAsSpectrum(noteIDs, hue);
}
void StackController::recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    m_stackRecolour->recolorNotesInColor(noteIDs, color);
}

// The bubble menus' answer.
void StackController::showFanBubbleMenu(FanBubbleView &view)
{
    m_springMenus->showFanBubbleMenu(view);
}

// The Spring lessons' answers.
void StackController::takeSpringBackFromTour()
{
    m_springTour->takeSpringBackFromTour();
}
void StackController::expandNoteBubbleOutOfSpring(const QUuid &noteID)
{
    m_springTour->expandNoteBubbleOutOfSpring(noteID);
}
bool StackController::springExists() const
{
    return m_springTour->springExists();
}
bool StackController::prepareSpringMouseoverForTour(std::function<void()> ready)
{
    return m_springTour->prepareSpringMouseoverForTour(std::move(ready));
}
std::optional<SpringTourAnchor>
StackController::springTourAnchor(const Point &near,
                                  const std::optional<Rect> &rememberedHint) const
{
    return m_springTour->springTourAnchor(near, rememberedHint);
}
void StackController::endSpringMouseoverForTour(bool turnRevealOff)
{
    m_springTour->endSpringMouseoverForTour(turnRevealOff);
}
bool StackController::attachFanToSpringForTour()
{
    return m_springTour->attachFanToSpringForTour();
}
bool StackController::springShowsFanUnfolded() const
{
    return m_springTour->springShowsFanUnfolded();
}

// The catalogue's answers to the windows and the library.
LibraryStackOperations *StackController::libraryStackOperations()
{
    return m_savedStackCatalogue.get();
}
SavedStackAnswers *StackController::savedStackAnswers()
{
    return m_savedStackCatalogue.get();
}

// The stack menus' answers, and what they ask.
void StackController::showPeekedMemberMenu(const QUuid &noteID)
{
    m_stackMenus->showPeekedMemberMenu(noteID);
}
bool StackController::showStackMenuForMember(const QUuid &noteID)
{
    return m_stackMenus->showStackMenuForMember(noteID);
}
void StackController::settleStackAfterMenu(const QUuid &noteID)
{
    m_stackMenus->settleStackAfterMenu(noteID);
}
bool StackController::isStackChromeOnActiveSpace(const QWidget &panel) const
{
    return chrome.stackChromeIsOnActiveSpace(panel);
}

// The displays' answers.
void StackController::followDisplayChange()
{
    m_stackDisplays->followDisplayChange();
}
void StackController::gatherStacks(const ScreenInfo &screen, int placedNotes)
{
    m_stackDisplays->gatherStacks(screen, placedNotes);
}

// The peeks' answers.
void StackController::requestPeek(const QUuid &noteID, bool makeKey,
                                  std::function<void()> completion)
{
    m_memberPeeks->requestPeek(noteID, makeKey, std::move(completion));
}
bool StackController::returnPeekedNoteIfOut(const QUuid &noteID)
{
    return m_memberPeeks->returnPeekedNoteIfOut(noteID);
}
std::optional<bool> StackController::peekedOutState(const QUuid &noteID) const
{
    return m_memberPeeks->peekedOutState(noteID);
}
std::optional<PeekSide> StackController::peekedOutSide(const QUuid &noteID) const
{
    return m_memberPeeks->peekedOutSide(noteID);
}
void StackController::setPeekChipDirectionSink(const QUuid &noteID,
                                               std::function<void(PeekSide)> sink)
{
    m_memberPeeks->setPeekChipDirectionSink(noteID, std::move(sink));
}
bool StackController::hideStackOfNote(const QUuid &noteID)
{
    return m_memberPeeks->hideStackOfNote(noteID);
}

// The pile hover's answer.
void StackController::notePointerMoved(const QUuid &noteID, Point point)
{
    m_pileHover->notePointerMoved(noteID, point);
}

// The action rail's answer to the windows, and what its chips ask.
void StackController::noteTitleRailPresented()
{
    m_stackActionRails->noteTitleRailPresented();
}
void StackController::recallPeekedNotesFromChrome(NoteStack &stack, QObject &requester)
{
    StackChromeActions::recallPeekedNotes(*this, stack, requester);
}

// The member resizes' answers.
void StackController::memberWindowDidResize(const QUuid &noteID)
{
    m_memberResizes->memberWindowDidResize(noteID);
}
void StackController::finishMemberResize(const QUuid &noteID)
{
    m_memberResizes->finishMemberResize(noteID);
}
void StackController::finishPeekedMemberResize(const QUuid &noteID)
{
    m_memberResizes->finishPeekedMemberResize(noteID);
}

// The drops' answers.
void StackController::updateDropSession(const QUuid &noteID)
{
    m_stackDrops->updateDropSession(noteID);
}
void StackController::finishDropSession(const QUuid &noteID)
{
    m_stackDrops->finishDropSession(noteID);
}
void StackController::endDropSession()
{
    m_stackDrops->endDropSession();
}

// The window order's answer.
void StackController::applyStackZOrderOf(const QUuid &noteID)
{
    m_stackZOrder->applyStackZOrderOf(noteID);
}

// Taking an arrangement back.
bool StackController::hasArrangementSnapshot() const
{
    return m_arrangeUndo->hasArrangementSnapshot();
}
void StackController::restorePreviousLayout()
{
    m_arrangeUndo->restorePreviousLayout();
}

// The whole-stack drag's answers to the windows.
bool StackController::isDraggingStackOf(const QUuid &noteID) const
{
    return m_stackDrag->isDraggingStackOf(noteID);
}
bool StackController::isDraggingAnyStack() const
{
    return m_stackDrag->isDraggingAnyStack();
}
StackServices::TitleStripPress StackController::pressTitleStrip(const QUuid &noteID)
{
    return m_stackDrag->pressTitleStrip(noteID);
}
void StackController::endTitleStripProbe(const QUuid &noteID)
{
    m_stackDrag->endTitleStripProbe(noteID);
}
bool StackController::beginTitleStripDrag(const QUuid &noteID, const QPointF &start)
{
    return m_stackDrag->beginTitleStripDrag(noteID, start);
}
void StackController::moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_stackDrag->moveTitleStripDrag(noteID, mouse);
}
void StackController::endTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_stackDrag->endTitleStripDrag(noteID, mouse);
}

void StackController::scheduleStackPersistence()
{
    m_stackPersistence->scheduleStackPersistence();
}
void StackController::persistStacksNow()
{
    m_stackPersistence->persistStacksNow();
}
void StackController::restoreStacks()
{
    m_stackPersistence->restoreStacks();
}
void StackController::lendSpringToTour(const QUuid &noteID)
{
    m_stackPersistence->lendSpringToTour(noteID);
}

// Reordering by hand's answers to the windows.
StackCustomSortNoteState StackController::customSortState(const QUuid &noteID) const
{
    return m_customSortSession->customSortState(noteID);
}
bool StackController::carriesCustomSortDone(const QUuid &noteID) const
{
    return m_customSortSession->carriesCustomSortDone(noteID);
}
void StackController::finishCustomSortFromDone(const QUuid &noteID)
{
    m_customSortSession->finishCustomSortFromDone(noteID);
}
bool StackController::openSavedStackContainingNote(const QUuid &noteID)
{
    return m_savedStackOpening->openSavedStackContainingNote(noteID);
}
bool StackController::reopenSavedStackOfNote(const QUuid &noteID)
{
    return m_savedStackOpening->reopenSavedStackOfNote(noteID);
}
std::optional<bool> StackController::isStackOfNoteCollapsed(const QUuid &noteID) const
{
    return m_savedStackOpening->isStackOfNoteCollapsed(noteID);
}
void StackController::expandStackOfNote(const QUuid &noteID)
{
    m_savedStackOpening->expandStackOfNote(noteID);
}
void StackController::refreshBuriedContentCoversOf(const QUuid &noteID)
{
    m_savedStackOpening->refreshBuriedContentCoversOf(noteID);
}
void StackController::reorderStackOfNoteAfresh(const QUuid &noteID)
{
    m_savedStackOpening->reorderStackOfNoteAfresh(noteID);
}
bool StackController::canStackVisibleNotes() const
{
    return m_arrangeCommands->canStackVisibleNotes();
}
void StackController::stackVisibleNotes()
{
    m_arrangeCommands->stackVisibleNotes();
}
void StackController::stackOpenNotes(const QList<QUuid> &noteIDs,
                                     const std::optional<QUuid> &folderID)
{
    m_arrangeCommands->stackNotesByID(noteIDs, folderID, true);
}
void StackController::showStackCapacityNotice(int count, const std::optional<QUuid> &anchorNoteID,
                                              const std::optional<QUuid> &targetStackID)
{
    m_arrangeCommands->showStackCapacityNotice(count, anchorNoteID, targetStackID);
}
void StackController::arrangeVisibleNotes()
{
    m_arrangeCommands->arrangeVisibleNotes();
}
void StackController::arrangeOpenedNotes(const QList<QUuid> &noteIDs, const ScreenInfo &screen)
{
    m_arrangeCommands->arrangeOpenedNotes(noteIDs, screen);
}
void StackController::promptAndSaveCurrentLayout(QWidget *parent)
{
    m_arrangeCommands->promptAndSaveCurrentLayout(parent);
}
void StackController::applySavedLayout(const QUuid &layoutID)
{
    m_arrangeCommands->applySavedLayout(layoutID);
}
QList<StackServices::SavedLayout> StackController::savedLayouts() const
{
    return m_arrangeCommands->savedLayouts();
}
void StackController::unstackNoteStack(const QUuid &noteID)
{
    m_arrangeCommands->unstackNoteStack(noteID);
}

// The chrome kept with moved windows' answers to the windows.
void StackController::hideAllStackChrome()
{
    m_chromeAroundMoves->hideAllStackChrome();
}
void StackController::noteWindowDragDidBegin(const QUuid &)
{
    m_chromeAroundMoves->hideAllStackChrome();
}
void StackController::noteWindowDragDidEnd(const QUuid &noteID)
{
    m_chromeAroundMoves->memberWindowMoveEnded(noteID);
}
