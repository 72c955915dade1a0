#include "stacks/StackControllerServices.h"

#include "stacks/MemberChrome.h"
#include "stacks/StackController.h"
#include "stacks/StackHealth.h"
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
#include "stacks/monitoring/StackMonitoring.h"
#include "stacks/opening/SavedStackOpening.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeks.h"
#include "stacks/persistence/StackPersistence.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "stacks/spring/tour/SpringTour.h"
#include "windows/services/SavedLayoutListing.h"
#include "windows/services/SpringTourAnchor.h"
#include "windows/services/StackTitleStripPress.h"

// The stack services the features' own classes answer.

void StackControllerServices::handleStackMemberPress(const QUuid &noteID)
{
    m_controller->stackHealth().handleStackMemberPress(noteID);
}

void StackControllerServices::refreshSpringBubbleControls()
{
    m_controller->springDock().refreshSpringBubbleControls();
}
void StackControllerServices::applySpringBubbleTheme()
{
    m_controller->springDock().applySpringColor();
}
void StackControllerServices::layoutSpringMirrors()
{
    m_controller->springDock().syncSpringMirrorPanels();
}
void StackControllerServices::prepareSpringForTour()
{
    m_controller->springDock().prepareSpringForTour();
}
void StackControllerServices::setSpringEnabled(bool enabled)
{
    m_controller->springDock().setSpringEnabled(enabled);
}
void StackControllerServices::setAlwaysShowFanBubble(bool on)
{
    m_controller->springDock().setAlwaysShowFanBubble(on);
}
void StackControllerServices::dockFanInSpring()
{
    m_controller->springDock().includeFanInSpring();
}
void StackControllerServices::receiveFanCollapse(bool springIncludedFan)
{
    m_controller->springDock().springFanDidClose(springIncludedFan);
}
void StackControllerServices::handleFanBubbleRemoveFromSpring()
{
    m_controller->springDock().handleFanBubbleRemoveFromSpring();
}
bool StackControllerServices::fanBubbleMovedInSpring()
{
    return m_controller->springDock().fanBubbleMovedInSpring();
}
void StackControllerServices::detachFanFromSpringForTour()
{
    m_controller->springDock().removeFanFromSpring();
}
void StackControllerServices::dockNoteBubbleForTour(const QUuid &noteID,
                                                    std::function<void()> completion)
{
    m_controller->springDock().dockNoteBubbleForTour(noteID, std::move(completion));
}
void StackControllerServices::endSpringTourPreparation()
{
    m_controller->springDock().endSpringTourPreparation();
}

// The bubbles' answers.
bool StackControllerServices::expandCollapsedStackHolding(const QUuid &noteID)
{
    return m_controller->stackBubbles().expandCollapsedStackHolding(noteID);
}
bool StackControllerServices::collapseStackOfNote(const QUuid &noteID)
{
    return m_controller->stackBubbles().collapseStackOfNote(noteID);
}
void StackControllerServices::removeNoteBubble(const QUuid &noteID, bool relayout, bool force)
{
    m_controller->stackBubbles().removeNoteBubble(noteID, relayout, force);
}
void StackControllerServices::releaseExpandedBubbleSlot(const QUuid &noteID)
{
    m_controller->stackBubbles().releaseExpandedBubbleSlot(noteID);
}
QList<Rect> StackControllerServices::visibleBubbleFrames() const
{
    return m_controller->stackBubbles().visibleBubbleFrames();
}
void StackControllerServices::gatherBubbles(const ScreenInfo &screen)
{
    m_controller->stackBubbles().gatherBubbles(screen);
}
bool StackControllerServices::isNoteBubbleHidden(const QUuid &noteID) const
{
    return m_controller->stackBubbles().isNoteBubbleHidden(noteID);
}
bool StackControllerServices::setNoteBubbleShown(const QUuid &noteID, bool shown)
{
    return m_controller->stackBubbles().setNoteBubbleShown(noteID, shown);
}
bool StackControllerServices::collapseNoteToBubble(const QUuid &noteID)
{
    return m_controller->stackBubbles().collapseNoteToBubble(noteID);
}
bool StackControllerServices::hasBubbleForNote(const QUuid &noteID) const
{
    return m_controller->stackBubbles().hasBubbleForNote(noteID);
}
bool StackControllerServices::isNoteInSpring(const QUuid &noteID) const
{
    return m_controller->stackBubbles().isNoteInSpring(noteID);
}
void StackControllerServices::discardNoteBubble(const QUuid &noteID)
{
    m_controller->stackBubbles().discardNoteBubble(noteID);
}
void StackControllerServices::updateFanBubbleDropHighlight()
{
    m_controller->stackBubbles().updateFanBubbleDropHighlight();
}
bool StackControllerServices::finishFanBubbleDrop()
{
    return m_controller->stackBubbles().finishFanBubbleDrop();
}
bool StackControllerServices::isSpringFormed() const
{
    return m_controller->stackBubbles().isSpringFormed();
}
bool StackControllerServices::springIncludesFan() const
{
    return m_controller->stackBubbles().springIncludesFan();
}
void StackControllerServices::moveBubblesOffFanBubble()
{
    m_controller->stackBubbles().moveBubblesOffFanBubble();
}
Point StackControllerServices::clampDraggedFanBubble(Point wanted, Point current) const
{
    return m_controller->stackBubbles().clampDraggedFanBubble(wanted, current);
}
void StackControllerServices::reconfigureBubbleViews()
{
    m_controller->stackBubbles().reconfigureBubbleViews();
}
void StackControllerServices::setDisplacedBubbleHome(const void *panel,
                                                     const std::optional<Point> &origin)
{
    m_controller->stackBubbles().setDisplacedBubbleHome(panel, origin);
}

// The edge reveal's answers.
void StackControllerServices::springPillSizePreferenceDidChange()
{
    m_controller->springReveal().springPillSizePreferenceDidChange();
}
void StackControllerServices::springSidePreferenceDidChange()
{
    m_controller->springReveal().springSidePreferenceDidChange();
}
void StackControllerServices::springAutoHidePreferenceDidChange()
{
    m_controller->springReveal().springAutoHidePreferenceDidChange();
}
void StackControllerServices::syncFanRevealWithPreferences()
{
    m_controller->springReveal().syncFanRevealWithPreferences();
}
void StackControllerServices::resetFanReveal()
{
    m_controller->springReveal().resetFanReveal();
}
void StackControllerServices::fanBubbleCornerDidChange()
{
    m_controller->springReveal().fanBubbleCornerDidChange();
}
void StackControllerServices::fanRevealCornerMoved(Point origin)
{
    m_controller->springReveal().fanRevealCornerMoved(origin);
}
void StackControllerServices::fanPillSizePreferenceDidChange()
{
    m_controller->springReveal().fanPillSizePreferenceDidChange();
}
void StackControllerServices::syncFanRevealHintPanels()
{
    m_controller->springReveal().syncFanRevealHintPanels();
}
void StackControllerServices::refreshFanRevealPillColors()
{
    m_controller->springReveal().refreshFanRevealPillColors();
}

// The member moves' answers.
bool StackControllerServices::openNoteSettings(const QUuid &noteID, QWidget *gear)
{
    return m_controller->memberMoves().openNoteSettings(noteID, gear);
}
void StackControllerServices::removeNoteFromStacks(const QUuid &noteID)
{
    m_controller->memberMoves().removeNoteFromStacks(noteID);
}
void StackControllerServices::removeClosingNoteFromStacks(const QUuid &noteID)
{
    m_controller->memberMoves().removeClosingNoteFromStacks(noteID);
}
bool StackControllerServices::releasePulledOutMember(const QUuid &noteID)
{
    return m_controller->memberMoves().releasePulledOutMember(noteID);
}
bool StackControllerServices::closeStackMemberWithFade(const QUuid &noteID)
{
    return m_controller->memberMoves().closeStackMemberWithFade(noteID);
}
void StackControllerServices::cancelCloseFade(const QUuid &noteID)
{
    m_controller->memberMoves().cancelCloseFade(noteID);
}

// The recolouring's answers.
QList<QUuid> StackControllerServices::folderNoteIDs(const QUuid &folderID) const
{
    return m_controller->stackRecolour().folderNoteIDs(folderID);
}
void StackControllerServices::recolorNotesUniquely(const QList<QUuid> &noteIDs)
{
    m_controller->stackRecolour().recolorNotesUniquely(noteIDs);
}
void StackControllerServices::recolorNotesAsSpectrum(const QList<QUuid> &noteIDs,
                                                     std::optional<double> hue)
{
    m_controller->stackRecolour().recolorNotesAsSpectrum(noteIDs, hue);
}
void StackControllerServices::recolorNotesInColor(const QList<QUuid> &noteIDs, StickyColor color)
{
    m_controller->stackRecolour().recolorNotesInColor(noteIDs, color);
}

// The bubble menus' answer.
void StackControllerServices::showFanBubbleMenu(FanBubbleView &view)
{
    m_controller->springMenus().showFanBubbleMenu(view);
}

// The Spring lessons' answers.
void StackControllerServices::takeSpringBackFromTour()
{
    m_controller->springTour().takeSpringBackFromTour();
}
void StackControllerServices::expandNoteBubbleOutOfSpring(const QUuid &noteID)
{
    m_controller->springTour().expandNoteBubbleOutOfSpring(noteID);
}
bool StackControllerServices::springExists() const
{
    return m_controller->springTour().springExists();
}
bool StackControllerServices::prepareSpringMouseoverForTour(std::function<void()> ready)
{
    return m_controller->springTour().prepareSpringMouseoverForTour(std::move(ready));
}
std::optional<SpringTourAnchor>
StackControllerServices::springTourAnchor(const Point &near,
                                          const std::optional<Rect> &rememberedHint) const
{
    return m_controller->springTour().springTourAnchor(near, rememberedHint);
}
void StackControllerServices::endSpringMouseoverForTour(bool turnRevealOff)
{
    m_controller->springTour().endSpringMouseoverForTour(turnRevealOff);
}
bool StackControllerServices::attachFanToSpringForTour()
{
    return m_controller->springTour().attachFanToSpringForTour();
}
bool StackControllerServices::springShowsFanUnfolded() const
{
    return m_controller->springTour().springShowsFanUnfolded();
}

// The catalogue's answers to the windows and the library.
LibraryStackOperations *StackControllerServices::libraryStackOperations()
{
    return &m_controller->savedStackCatalogue();
}
SavedStackAnswers *StackControllerServices::savedStackAnswers()
{
    return &m_controller->savedStackCatalogue();
}

// The stack menus' answers, and what they ask.
void StackControllerServices::showPeekedMemberMenu(const QUuid &noteID)
{
    m_controller->stackMenus().showPeekedMemberMenu(noteID);
}
bool StackControllerServices::showStackMenuForMember(const QUuid &noteID)
{
    return m_controller->stackMenus().showStackMenuForMember(noteID);
}
void StackControllerServices::settleStackAfterMenu(const QUuid &noteID)
{
    m_controller->stackMenus().settleStackAfterMenu(noteID);
}

// The displays' answers.
void StackControllerServices::followDisplayChange()
{
    m_controller->stackDisplays().followDisplayChange();
}
void StackControllerServices::gatherStacks(const ScreenInfo &screen, int placedNotes)
{
    m_controller->stackDisplays().gatherStacks(screen, placedNotes);
}

// The peeks' answers.
void StackControllerServices::requestPeek(const QUuid &noteID, bool makeKey,
                                          std::function<void()> completion)
{
    m_controller->memberPeeks().requestPeek(noteID, makeKey, std::move(completion));
}
bool StackControllerServices::returnPeekedNoteIfOut(const QUuid &noteID)
{
    return m_controller->memberPeeks().returnPeekedNoteIfOut(noteID);
}
std::optional<bool> StackControllerServices::peekedOutState(const QUuid &noteID) const
{
    return m_controller->memberPeeks().peekedOutState(noteID);
}
std::optional<PeekSide> StackControllerServices::peekedOutSide(const QUuid &noteID) const
{
    return m_controller->memberPeeks().peekedOutSide(noteID);
}
void StackControllerServices::setPeekChipDirectionSink(const QUuid &noteID,
                                                       std::function<void(PeekSide)> sink)
{
    m_controller->memberPeeks().setPeekChipDirectionSink(noteID, std::move(sink));
}
bool StackControllerServices::hideStackOfNote(const QUuid &noteID)
{
    return m_controller->memberPeeks().hideStackOfNote(noteID);
}

// The pile hover's answer.
void StackControllerServices::notePointerMoved(const QUuid &noteID, Point point)
{
    m_controller->pileHover().notePointerMoved(noteID, point);
}

// The action rail's answer to the windows, and what its chips ask.
void StackControllerServices::noteTitleRailPresented()
{
    m_controller->stackActionRails().noteTitleRailPresented();
}

// The member resizes' answers.
void StackControllerServices::memberWindowDidResize(const QUuid &noteID)
{
    m_controller->memberResizes().memberWindowDidResize(noteID);
}
void StackControllerServices::finishMemberResize(const QUuid &noteID)
{
    m_controller->memberResizes().finishMemberResize(noteID);
}
void StackControllerServices::finishPeekedMemberResize(const QUuid &noteID)
{
    m_controller->memberResizes().finishPeekedMemberResize(noteID);
}

// The drops' answers.
void StackControllerServices::updateDropSession(const QUuid &noteID)
{
    m_controller->stackDrops().updateDropSession(noteID);
}
void StackControllerServices::finishDropSession(const QUuid &noteID)
{
    m_controller->stackDrops().finishDropSession(noteID);
}
void StackControllerServices::endDropSession()
{
    m_controller->stackDrops().endDropSession();
}

// The window order's answer.
void StackControllerServices::applyStackZOrderOf(const QUuid &noteID)
{
    m_controller->stackZOrder().applyStackZOrderOf(noteID);
}
bool StackControllerServices::raiseStackHolding(const QUuid &noteID)
{
    return m_controller->stackZOrder().raiseStackHolding(noteID);
}

// What the members' chrome reads.
bool StackControllerServices::isTitleCloseButtonHeldByStack(const QUuid &noteID) const
{
    return m_controller->memberChrome().isTitleCloseButtonHeld(noteID);
}
bool StackControllerServices::isTitleCloseHoverSuppressed(const QUuid &noteID) const
{
    return m_controller->memberChrome().isTitleCloseHoverSuppressed(noteID);
}
bool StackControllerServices::isBuriedInCompressedStack(const QUuid &noteID) const
{
    return m_controller->memberChrome().isBuriedInCompressedStack(noteID);
}
bool StackControllerServices::isStackOfNoteAnimating(const QUuid &noteID) const
{
    return m_controller->memberChrome().isStackOfNoteAnimating(noteID);
}

// The system reconcile's answer.
void StackControllerServices::holdOffReconciling(const QUuid &noteID, double seconds)
{
    m_controller->stackMonitoring().holdOffReconciling(noteID, seconds);
}

// Taking an arrangement back.
bool StackControllerServices::hasArrangementSnapshot() const
{
    return m_controller->arrangeUndo().hasArrangementSnapshot();
}
void StackControllerServices::restorePreviousLayout()
{
    m_controller->arrangeUndo().restorePreviousLayout();
}

// The whole-stack drag's answers to the windows.
bool StackControllerServices::isDraggingStackOf(const QUuid &noteID) const
{
    return m_controller->stackDrag().isDraggingStackOf(noteID);
}
bool StackControllerServices::isDraggingAnyStack() const
{
    return m_controller->stackDrag().isDraggingAnyStack();
}
StackTitleStripPress StackControllerServices::pressTitleStrip(const QUuid &noteID)
{
    return m_controller->stackDrag().pressTitleStrip(noteID);
}
void StackControllerServices::endTitleStripProbe(const QUuid &noteID)
{
    m_controller->stackDrag().endTitleStripProbe(noteID);
}
bool StackControllerServices::beginTitleStripDrag(const QUuid &noteID, const QPointF &start)
{
    return m_controller->stackDrag().beginTitleStripDrag(noteID, start);
}
void StackControllerServices::moveTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_controller->stackDrag().moveTitleStripDrag(noteID, mouse);
}
void StackControllerServices::endTitleStripDrag(const QUuid &noteID, const QPointF &mouse)
{
    m_controller->stackDrag().endTitleStripDrag(noteID, mouse);
}

void StackControllerServices::ensurePeek()
{
    m_controller->peek();
}
void StackControllerServices::restoreStacks()
{
    m_controller->stackPersistence().restoreStacks();
}
void StackControllerServices::lendSpringToTour(const QUuid &noteID)
{
    m_controller->stackPersistence().lendSpringToTour(noteID);
}

// Reordering by hand's answers to the windows.
StackCustomSortNoteState StackControllerServices::customSortState(const QUuid &noteID) const
{
    return m_controller->customSortSession().customSortState(noteID);
}
bool StackControllerServices::carriesCustomSortDone(const QUuid &noteID) const
{
    return m_controller->customSortSession().carriesCustomSortDone(noteID);
}
void StackControllerServices::finishCustomSortFromDone(const QUuid &noteID)
{
    m_controller->customSortSession().finishCustomSortFromDone(noteID);
}
bool StackControllerServices::openSavedStackContainingNote(const QUuid &noteID)
{
    return m_controller->savedStackOpening().openSavedStackContainingNote(noteID);
}
bool StackControllerServices::reopenSavedStackOfNote(const QUuid &noteID)
{
    return m_controller->savedStackOpening().reopenSavedStackOfNote(noteID);
}
std::optional<bool> StackControllerServices::isStackOfNoteCollapsed(const QUuid &noteID) const
{
    return m_controller->savedStackOpening().isStackOfNoteCollapsed(noteID);
}
void StackControllerServices::expandStackOfNote(const QUuid &noteID)
{
    m_controller->savedStackOpening().expandStackOfNote(noteID);
}
void StackControllerServices::refreshBuriedContentCoversOf(const QUuid &noteID)
{
    m_controller->savedStackOpening().refreshBuriedContentCoversOf(noteID);
}
void StackControllerServices::reorderStackOfNoteAfresh(const QUuid &noteID)
{
    m_controller->savedStackOpening().reorderStackOfNoteAfresh(noteID);
}
bool StackControllerServices::canStackVisibleNotes() const
{
    return m_controller->arrangeCommands().canStackVisibleNotes();
}
void StackControllerServices::stackVisibleNotes()
{
    m_controller->arrangeCommands().stackVisibleNotes();
}
void StackControllerServices::stackOpenNotes(const QList<QUuid> &noteIDs,
                                             const std::optional<QUuid> &folderID)
{
    m_controller->arrangeCommands().stackNotesByID(noteIDs, folderID, true);
}
void StackControllerServices::showStackCapacityNotice(int count,
                                                      const std::optional<QUuid> &anchorNoteID,
                                                      const std::optional<QUuid> &targetStackID)
{
    m_controller->arrangeCommands().showStackCapacityNotice(count, anchorNoteID, targetStackID);
}
void StackControllerServices::arrangeVisibleNotes()
{
    m_controller->arrangeCommands().arrangeVisibleNotes();
}
void StackControllerServices::arrangeOpenedNotes(const QList<QUuid> &noteIDs,
                                                 const ScreenInfo &screen)
{
    m_controller->arrangeCommands().arrangeOpenedNotes(noteIDs, screen);
}
void StackControllerServices::promptAndSaveCurrentLayout(QWidget *parent)
{
    m_controller->arrangeCommands().promptAndSaveCurrentLayout(parent);
}
void StackControllerServices::applySavedLayout(const QUuid &layoutID)
{
    m_controller->arrangeCommands().applySavedLayout(layoutID);
}
QList<SavedLayoutListing> StackControllerServices::savedLayouts() const
{
    return m_controller->arrangeCommands().savedLayouts();
}
void StackControllerServices::unstackNoteStack(const QUuid &noteID)
{
    m_controller->arrangeCommands().unstackNoteStack(noteID);
}

// The chrome kept with moved windows' answers to the windows.
void StackControllerServices::hideAllStackChrome()
{
    m_controller->chromeAroundMoves().hideAllStackChrome();
}
void StackControllerServices::noteWindowDragDidBegin(const QUuid &)
{
    m_controller->chromeAroundMoves().hideAllStackChrome();
}
void StackControllerServices::noteWindowDragDidEnd(const QUuid &noteID)
{
    m_controller->chromeAroundMoves().memberWindowMoveEnded(noteID);
}
