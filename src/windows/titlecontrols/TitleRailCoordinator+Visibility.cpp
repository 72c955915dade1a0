/*
 * Decides from hover, menus, the tour and drags whether the rail is shown, and carries out the
 * hiding. trackPointer, syncHoverWithPointer and the two hover handlers set the hover flags, and
 * updateVisibility turns them into a settle wait, a reveal or a delayed hide. hideRail animates
 * out and finishHide puts the panel away, after which updateVisibility runs again in case the rail
 * is wanted once more. The flags must be current before updateVisibility is called, since it does
 * not resample them.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/StackServices.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteWindow.h"

bool TitleRailCoordinator::anyDragRuns() const
{
    NoteWindowManager *manager = windowManager();
    // A dragged stack counts as well as a single dragged note, and a drag of any note blocks every
    // rail.
    return manager && (manager->room<ObservedNoteState>().draggingNoteID() ||
                       manager->stack().isDraggingAnyStack());
}

bool TitleRailCoordinator::canPresentRail() const
{
    // isUnoccluded asks this too, so a false here also makes the pointer tests report a covered
    // title.
    return m_active && !anyDragRuns() && !noteStackIsAnimating();
}

bool TitleRailCoordinator::isHeldByMenu() const
{
    NoteWindowManager *manager = windowManager();
    return m_isPresentingMenu || m_isTrackingParentMenu ||
           (manager && manager->contextPopovers.value(m_noteID));
}

void TitleRailCoordinator::clearHoverFlags()
{
    m_isHoveringTitle = m_isHoveringChips = m_isHoveringApproach = false;
}

bool TitleRailCoordinator::isRailPresentedOrHiding() const
{
    // A panel can still be visible after m_isShown has been cleared, so all three are needed to
    // know that something is on screen.
    return m_isShown || m_isHidingAnimated || (m_panel && m_panel->isVisible());
}

void TitleRailCoordinator::trackPointer(Point p)
{
    // A note that faded out or left the active desktop loses its rail before any hover is
    // computed.
    if (m_isShown && !isPresentable()) {
        clearHoverFlags();
        hideRail(true);
        return;
    }
    const bool leftDown = environment().leftButtonPressed();
    NoteWindowManager *manager = windowManager();
    const std::optional<QUuid> dragging =
        manager ? manager->room<ObservedNoteState>().draggingNoteID() : std::nullopt;
    // Any code but 0 means a drag is running and hover is left alone. Code 2 also dismisses this
    // rail.
    const int dragCode = TitleRailGeometry::dragTickCode(m_noteID, dragging, anyDragRuns());
    if (dragCode == 2)
        dismissForOtherDrag();
    if (dragCode != 0) {
        // The button state is kept up to date during the drag, so the release is still noticed on
        // the first tick after it.
        m_lastApproachLeftDown = leftDown;
        return;
    }
    const bool approach = pointerInApproachZone(p);
    // The block set when a hide began ends once the pointer has left the approach zone.
    if (m_approachRevealSuppressedUntilExit && !approach)
        m_approachRevealSuppressedUntilExit = false;
    const bool pinned = pointerPinnedAtScreenEdge(p);
    const bool overTitle = m_parentWindow && pointerOverTitle(p);
    const bool nearRail = pointerNearRail(p) && (!m_parentWindow || isUnoccluded(p));
    const bool presented = isRailPresentedOrHiding();
    bool inCorridor = false;
    if (presented) {
        if (!overTitle && !nearRail && m_isHoveringTitle && !m_travelCorridorOrigin)
            m_travelCorridorOrigin = p;
        if (overTitle || nearRail)
            m_travelCorridorOrigin.reset();
        inCorridor = pointerInTravelCorridor(p);
    } else if (overTitle || nearRail) {
        m_travelCorridorOrigin.reset();
    }
    // An origin lasts only while samples stay in the corridor, so coming back into it later does
    // not revive the hold.
    if (m_travelCorridorOrigin && !inCorridor)
        m_travelCorridorOrigin.reset();

    bool title = presented ? overTitle && !pinned : overTitle;
    bool chips = presented && !pinned && (nearRail || inCorridor);
    // The approach flag serves only a rail not yet on screen. Once it is presented, the title and
    // chip flags take over.
    bool approachFlag =
        !presented && approach && approachTargetVisible(p) && !m_approachRevealSuppressedUntilExit;

    bool allowed = false;
    // A press while the rail is hidden is a click or the start of a drag, so it reveals nothing. A
    // rail already shown keeps following hover with the button down.
    if (leftDown && !m_isShown) {
        title = chips = approachFlag = false;
    } else {
        bool yields = false;
        if (title || chips || approachFlag) {
            TitleRailCoordinator *owner = m_hub.activeOwner();
            // Where notes overlap, the rail already shown for another note keeps the pointer as
            // long as it holds it there.
            yields = owner && owner != this && owner->isShown() && owner->pointerHoldsRail(p);
            allowed = !yields;
        }
        if (!(title || chips || approachFlag) || yields) {
            // A pointer clearly on this visible rail keeps it, even where the other owner would
            // win. Only the chip flag remains set then.
            if (m_isShown && m_panel && m_panel->isVisible() && pointerNearRail(p) &&
                isUnoccluded(p)) {
                title = approachFlag = false;
                chips = allowed = true;
            } else {
                allowed = false;
            }
        }
    }
    // The first tick after the button is released lays out the rail again, as the press may have
    // moved or resized the note.
    if (!leftDown && m_lastApproachLeftDown && m_isShown)
        layoutRestFrame();
    m_lastApproachLeftDown = leftDown;
    if (!allowed)
        title = chips = approachFlag = false;
    // Unchanged flags usually end the tick. A wanted rail that is neither shown, hiding nor due to
    // hide goes on, so an idle settle check is started again: a title flag that stays true with no
    // rail up still reaches updateVisibility.
    if (title == m_isHoveringTitle && chips == m_isHoveringChips &&
        approachFlag == m_isHoveringApproach &&
        (!allowed || m_isShown || m_hideWork.isPending() || m_isHidingAnimated))
        return;
    m_isHoveringTitle = title;
    m_isHoveringChips = chips;
    m_isHoveringApproach = approachFlag;
    updateVisibility();
}

bool TitleRailCoordinator::isAtRest() const
{
    // Any flag or pending timer listed here may still change the rail. Attachment retries and
    // geometry refreshes do not count.
    return !m_isShown && !m_isHidingAnimated && !m_isHoveringTitle && !m_isHoveringChips &&
           !m_isHoveringApproach && !m_travelCorridorOrigin && !m_dragInProgress &&
           !m_isTrackingParentMenu && !m_isPresentingMenu && !m_hideWork.isPending() &&
           !m_hoverIntentWork.isPending() && !m_dragRevealWork.isPending() &&
           !m_collapseRevealWork.isPending();
}

bool TitleRailCoordinator::pointerHoldsRail(Point p) const
{
    // A visible approach target is enough even for a hidden rail. The rail's own area and the
    // corridor count only while it is shown.
    if (approachTargetVisible(p))
        return true;
    if (!m_isShown)
        return false;
    return (m_panel && m_panel->isVisible() && pointerNearRail(p) && isUnoccluded(p)) ||
           pointerInTravelCorridor(p);
}

void TitleRailCoordinator::syncHoverWithPointer()
{
    // A held button blocks hover only while the rail is hidden; a shown rail is still sampled.
    if (!canPresentRail() || (!m_isShown && environment().anyButtonPressed())) {
        clearHoverFlags();
        return;
    }
    const Point p = environment().pointerLocation();
    bool chips = false;
    if (pointerPinnedAtScreenEdge(p)) {
        m_isHoveringTitle = false;
        // The corridor test rejects a pinned pointer as well, so chips stays false and the origin
        // is dropped below.
        chips = pointerInTravelCorridor(p);
    } else {
        const bool onRail = m_panel && m_panel->isVisible() && m_parentWindow &&
                            pointerNearRail(p) && isUnoccluded(p);
        m_isHoveringTitle = pointerOverTitle(p) && isPresentable();
        if (m_isHoveringTitle)
            m_travelCorridorOrigin.reset();
        if (onRail) {
            chips = true;
            m_travelCorridorOrigin.reset();
        } else {
            chips = pointerInTravelCorridor(p);
        }
    }
    m_isHoveringChips = chips;
    if (m_travelCorridorOrigin && !chips)
        m_travelCorridorOrigin.reset();
    // Only trackPointer raises the approach flag. Here hover means the title, the rail or the way
    // between them.
    m_isHoveringApproach = false;
}

void TitleRailCoordinator::titleHoverChanged(bool entered)
{
    if (!canPresentRail() || (entered && !m_isShown && environment().anyButtonPressed())) {
        m_isHoveringTitle = false;
        updateVisibility();
        return;
    }
    const Point p = environment().pointerLocation();
    // The position decides, not the event: an enter whose pointer is covered or already gone
    // counts as a leave.
    if (m_parentWindow && pointerOverTitle(p)) {
        m_travelCorridorOrigin.reset();
        m_isHoveringTitle = !pointerPinnedAtScreenEdge(p);
    } else {
        // The point where the pointer left the title becomes the corridor's start. The corridor
        // test refuses that very point, so the hold begins only with a later sample that has
        // moved.
        if (m_isShown && m_panel && m_panel->isVisible() && !m_travelCorridorOrigin)
            m_travelCorridorOrigin = p;
        m_isHoveringTitle = false;
        if (pointerInTravelCorridor(p))
            m_isHoveringChips = true;
    }
    if (isRailPresentedOrHiding())
        m_isHoveringApproach = false;
    // A hover over a note restarts the sampler that an idle spell may have stopped.
    m_hub.startPointerTimerIfNeeded();
    updateVisibility();
}

void TitleRailCoordinator::chipHoverChanged(bool entered)
{
    const Point p = environment().pointerLocation();
    if (entered && m_parentWindow) {
        m_travelCorridorOrigin.reset();
        // An enter event alone does not count; the pointer must also be near the rail with no
        // other window above it.
        m_isHoveringChips = pointerNearRail(p) && isUnoccluded(p);
    } else {
        // Leaving the chips towards the title keeps the hold only inside a corridor already begun.
        m_isHoveringChips = pointerInTravelCorridor(p);
        if (!m_isHoveringChips)
            m_travelCorridorOrigin.reset();
    }
    if (isRailPresentedOrHiding())
        m_isHoveringApproach = false;
    updateVisibility();
}

void TitleRailCoordinator::updateVisibility()
{
    // During a collapse the title is moving, so the rail goes and the decision is put off to the
    // next check.
    if (m_parentWindow && m_parentWindow->collapseAnimationInFlight) {
        m_hideWork.cancel();
        if (m_isShown)
            hideRail(false);
        scheduleCollapseRevealCheck();
        return;
    }
    // Drag handling decides about the rail during a drag, so neither a settle check nor a hide may
    // fire.
    if (m_dragInProgress || m_dragPresentationSuppressed) {
        cancelHoverIntent();
        m_hideWork.cancel();
        return;
    }
    const bool hovering = m_isHoveringTitle || m_isHoveringChips || m_isHoveringApproach;
    const bool held =
        isHeldByMenu() || m_inputs.highlightsCollapseForTour || m_inputs.pinnedForTour;
    const bool wanted = hovering || held;
    // A rail wanted while it is hiding is not presented here. The end of the hide calls this
    // method again and brings it back.
    if (m_active && wanted && !m_isHidingAnimated) {
        m_hideWork.cancel();
        // A first reveal by hover waits for the pointer to settle; held rails come at once.
        if (!held && !m_isShown) {
            scheduleHoverIntentCheck();
        } else {
            cancelHoverIntent();
            presentRail();
        }
        return;
    }
    if (m_isShown && !m_hideWork.isPending()) {
        cancelHoverIntent();
        // If the pointer is still in the approach zone when the hide is set, that zone may not
        // reveal the rail again until the pointer has left it. Otherwise the rail would keep
        // coming and going under a resting pointer.
        if (pointerInApproachZone(environment().pointerLocation()))
            m_approachRevealSuppressedUntilExit = true;
        m_hideWork = m_hub.scheduler().schedule(Clock::seconds(hideDelaySeconds), this, [this] {
            // Hover or a hold may have returned during the delay, so the reasons are checked
            // again. The pinnedForTour hold is checked by hideRail.
            if (m_isHoveringTitle || m_isHoveringChips || m_isHoveringApproach || isHeldByMenu() ||
                m_inputs.highlightsCollapseForTour)
                return;
            hideRail(true);
        });
        return;
    }
    // A wanted rail only gets here while it is hiding, and it keeps its settle check.
    if (wanted)
        return;
    cancelHoverIntent();
}

void TitleRailCoordinator::hideRail(bool animated)
{
    // A hold refuses every caller, animated or not. Code that must take the rail down regardless
    // uses finishHide or resetPresentation.
    if (isHeldByMenu() || m_inputs.highlightsCollapseForTour || m_inputs.pinnedForTour)
        return;
    cancelHoverIntent();
    m_hideWork.cancel();
    if (!m_panel || !(m_isShown || m_panel->isVisible()))
        return;
    // Cleared before the animation, so reveals and pointer tests treat the rail as gone while it
    // fades.
    m_isShown = false;
    if (!animated || environment().reduceMotion()) {
        finishHide();
        return;
    }
    if (m_isHidingAnimated)
        return;
    const quint64 generation = ++m_revealGeneration;
    const Rect from = m_panelFrame;
    Rect target = from;
    double stagger = 0;
    // The slide towards the note and the chip stagger are skipped when the panel is attached above
    // the note; it then fades in place.
    if (m_attachAbove != true) {
        const Point slide = towardNote(TitleRailGeometry::slideDistance);
        target = from.offsetBy(slide.x, slide.y);
        stagger = staggerChipsOut();
    }
    m_isHidingAnimated = true;
    // The fade lasts as long as the slower of the two movements. With no stagger that is
    // slideSeconds.
    animatePanel(from, target, m_panel->alpha(), 0, std::max(stagger, slideSeconds), true,
                 [this, generation] {
                     // A reveal or hide begun since then has raised the number, and this
                     // completion must not touch its rail.
                     if (generation != m_revealGeneration)
                         return;
                     m_isHidingAnimated = false;
                     if (m_panel && !m_isShown) {
                         finishHide();
                         updateVisibility();
                     }
                 });
}

void TitleRailCoordinator::finishHide()
{
    // Ownership is given up even when there is no panel, so that another note's rail is not held
    // back by this one.
    m_hub.clearActiveOwner(this);
    m_travelCorridorOrigin.reset();
    m_attachmentRetryWork.cancel();
    m_attachmentRetryAttempts = 0;
    if (!m_panel)
        return;
    environment().detachPanel(*m_panel);
    environment().orderOutPanel(*m_panel);
    m_panel->setAlpha(0);
    clearDragFade();
    // The chips go back to no offset, since a staggered hide leaves them displaced and the next
    // reveal may run without a stagger.
    for (ChipKind kind : chipKindsInStaggerOrder())
        setChipOffset(kind, {});
}

// Takes the rail down whatever holds it, unlike hideRail, and clears timers, hover, drag state and
// frames. Menu tracking and the tour inputs are left as they are.
void TitleRailCoordinator::resetPresentation()
{
    resetChipTransforms();
    m_systemGeometryWork.cancel();
    m_attachmentRetryWork.cancel();
    m_attachmentRetryAttempts = 0;
    m_hideWork.cancel();
    cancelHoverIntent();
    m_collapseRevealWork.cancel();
    clearHoverFlags();
    m_travelCorridorOrigin.reset();
    m_approachRevealSuppressedUntilExit = m_lastApproachLeftDown = false;
    m_isHidingAnimated = m_isShown = m_dragInProgress = m_railHeldOpenForDrag = false;
    m_dragRailOnLeft.reset();
    m_hub.clearActiveOwner(this);
    if (m_panel) {
        environment().detachPanel(*m_panel);
        m_panel->setAlpha(0);
        environment().orderOutPanel(*m_panel);
    }
    clearDragFade();
    m_attachAbove.reset();
    // An empty rest frame marks that no layout is valid, and presentRail tests for exactly that
    // before it animates.
    m_restFrame = Rect();
    applyContainerAlpha(0);
}

void TitleRailCoordinator::cancelHoverIntent()
{
    m_hoverIntentWork.cancel();
    // Samples left in the gate would count towards the next hover, so the timer and the gate are
    // cleared together.
    m_hoverIntentGate.reset();
}

void TitleRailCoordinator::dismissForOtherDrag()
{
    cancelHoverIntent();
    m_hideWork.cancel();
    // Hover is cleared first, so the flags do not ask for the rail again after the drag. A rail
    // held by a menu or the tour still stays, because hideRail refuses.
    clearHoverFlags();
    if (m_isShown || (m_panel && m_panel->isVisible()))
        hideRail(false);
}
