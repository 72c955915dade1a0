/*
 * Brings the rail on screen, keeps it attached to its note and realigns it when the note or the
 * desktop changes. presentRail checks the holds, the pointer and the rail that currently owns the
 * hub, then lays out, attaches, orders and animates the panel. When ordering fails, a limited
 * series of retries takes over. Move, resize, alpha and refresh handlers adjust a rail already up
 * or resample the hover and leave the decision to updateVisibility.
 */
#include "windows/titlecontrols/TitleRailCoordinator.h"

#include "platform/time/Scheduler.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/SpringServices.h"
#include "windows/services/StackServices.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/CollectionBehavior.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QLoggingCategory>
#include <cmath>

bool TitleRailCoordinator::noteStackIsAnimating() const
{
    NoteWindowManager *manager = windowManager();
    return manager && manager->stack().isStackOfNoteAnimating(m_noteID);
}

void TitleRailCoordinator::presentRail()
{
    if (!m_active || !isPresentable() || m_hub.isSettlingDesktop() || !m_hub.samplingAllowed())
        return;
    // A forced reveal needs no pointer: a menu or the tour holds the rail. It also overrides
    // another rail that is held by its own menu.
    const bool forced = isHeldByMenu() || m_inputs.highlightsCollapseForTour ||
                        m_inputs.pinnedForTour;
    const Point pointer = environment().pointerLocation();
    // The pointer may have left between the request and this call, so a hover reveal is confirmed
    // against its present position.
    if (!forced && !pointerHoldsRail(pointer)) {
        m_isHoveringTitle = m_isHoveringApproach = false;
        return;
    }
    TitleRailCoordinator *owner = m_hub.activeOwner();
    if (owner == this)
        owner = nullptr;
    if (owner && owner->isHeldByMenu() && !forced)
        return;
    NoteWindowManager *manager = windowManager();
    // A note that has a bubble but is not itself in the spring gets no rail.
    if (manager && manager->stack().spring().hasBubbleForNote(m_noteID) &&
        !manager->stack().spring().isNoteInSpring(m_noteID))
        return;
    if (m_isShown || m_isHidingAnimated)
        return;
    // Only one rail is handed the hub at a time. A hover does not displace a rail the pointer
    // still holds.
    if (owner && owner->isRailPresentedOrHiding()) {
        if (!forced && owner->pointerHoldsRail(pointer))
            return;
        // The other rail goes first; a later presentation brings this one.
        owner->hideRail(true);
        return;
    }
    ensureChips();
    layoutRestFrame();
    // Overlap is measured on the frame laid out before attachment. It later rules out the slide
    // and the chip stagger.
    const bool overlapsNote = m_panelFrame.insetBy(2, 2).intersects(parentFrame());
    const bool above = attachRail();
    layoutRestFrame();
    observeParentWindow();
    // The calls above may have led to a presentation already, and a second pass would restart the
    // animation.
    if (m_isShown)
        return;
    m_isShown = true;
    // A new number makes the completion of an earlier hide stale, so it cannot take down the rail
    // that is now coming up.
    const quint64 generation = ++m_revealGeneration;
    m_hub.setActiveOwner(this);
    if (manager)
        manager->stack().noteTitleRailPresented();
    if (environment().reduceMotion()) {
        m_panel->setAlpha(1);
        if (!environment().orderPanel(*m_panel, *m_parentWindow, above))
            scheduleAttachmentRetry();
        return;
    }
    const Rect rest = m_panelFrame;
    const Point start = towardNote(TitleRailGeometry::slideDistance);
    // A panel still visible at an alpha of 0.05 or more carries on from where it is, so a reveal
    // that interrupts a fade does not flash.
    const bool fadeIn = !m_panel->isVisible() || m_panel->alpha() < 0.05;
    if (fadeIn) {
        m_panel->setAlpha(0);
        if (!overlapsNote)
            setPanelFrame(rest.offsetBy(start.x, start.y));
    }
    if (!environment().orderPanel(*m_panel, *m_parentWindow, above))
        scheduleAttachmentRetry();
    // The animation starts on a later turn and checks again, since the rail may have been hidden
    // or revealed anew by then. An empty m_restFrame falls back to the frame captured here.
    m_hub.scheduler().post(this, [this, generation, rest] {
        if (!m_panel || !m_isShown || generation != m_revealGeneration)
            return;
        animatePanel(m_panelFrame, m_restFrame == Rect() ? rest : m_restFrame, m_panel->alpha(), 1,
                     revealSeconds, false, {});
    });
    if (fadeIn && !overlapsNote)
        staggerChipsIn();
}

void TitleRailCoordinator::scheduleAttachmentRetry()
{
    // At most attachRetryLimit attempts run in one series. finishHide and resetPresentation set
    // the count back to zero.
    if (m_attachmentRetryWork.isPending() || m_attachmentRetryAttempts >= attachRetryLimit)
        return;
    ++m_attachmentRetryAttempts;
    m_attachmentRetryWork = m_hub.scheduler().schedule(Clock::seconds(attachRetrySeconds), this,
                                                       [this] { retryAttachment(); });
}

void TitleRailCoordinator::retryAttachment()
{
    m_attachmentRetryWork = {};
    // While the desktop settles the retry is dropped, but the attempt count stays.
    if (m_hub.isSettlingDesktop())
        return;
    if (!m_active || !isPresentable() || !m_panel) {
        m_attachmentRetryAttempts = 0;
        return;
    }
    if (m_isShown || m_panel->isVisible()) {
        const bool above = attachRail();
        if (!environment().orderPanel(*m_panel, *m_parentWindow, above))
            scheduleAttachmentRetry();
        return;
    }
    // With no rail on screen there is nothing to attach, so the pointer decides afresh whether one
    // is wanted.
    syncHoverWithPointer();
    updateVisibility();
}

void TitleRailCoordinator::followParentAlpha(double alpha)
{
    if (!m_panel || !(m_isShown || m_panel->isVisible()))
        return;
    // A note faded out takes its rail along at once. This goes straight to finishHide, because
    // hideRail would refuse while a menu or the tour holds the rail.
    if (alpha <= 0.01) {
        cancelHoverIntent();
        m_isShown = m_isHoveringTitle = m_isHoveringChips = m_isHidingAnimated = false;
        m_hideWork.cancel();
        finishHide();
        return;
    }
    // A rail on its way out may only get fainter: at 0.3 with the note at 0.8 it stays at 0.3, and
    // with the note at 0.2 it drops to 0.2.
    m_panel->setAlpha(m_isShown ? alpha : std::min(alpha, m_panel->alpha()));
}

void TitleRailCoordinator::parentWindowDidMove()
{
    // During a drag only a rail held open follows the note, on the side recorded in
    // m_dragRailOnLeft, so it does not change sides midway.
    if (m_dragInProgress) {
        if (!m_railHeldOpenForDrag || !m_isShown || !m_parentWindow || !m_panel ||
            !m_dragRailOnLeft)
            return;
        const Rect rail = TitleRailGeometry::columnRect(parentFrame(), visibleFrameOfParent(),
                                                        *m_dragRailOnLeft, m_inputs.titleShown);
        const Rect target = TitleRailGeometry::railPanelFrame(rail);
        const Rect current = m_panelFrame;
        // Shifts of up to 0.25 on both axes are skipped: a target of 100.2 against 100 moves
        // nothing, while 100.5 does.
        if (std::abs(current.minX() - target.minX()) > 0.25 ||
            std::abs(current.minY() - target.minY()) > 0.25)
            setPanelFrame({target.origin, current.size});
        // The rest origin follows even when the panel was not moved, so later animations aim at
        // the current place.
        m_restFrame.origin = target.origin;
        return;
    }
    if (!canPresentRail())
        return;
    installHoverStrip();
    syncHoverWithPointer();
    updateVisibility();
    if (m_isShown)
        layoutRestFrame();
}

void TitleRailCoordinator::parentWindowDidResize()
{
    if (!m_active)
        return;
    if (m_isShown)
        layoutRestFrame();
    installHoverStrip();
}

void TitleRailCoordinator::scheduleSystemGeometryRefresh(double seconds)
{
    // Each request replaces the one before, so a burst of changes ends in a single refresh.
    m_systemGeometryWork.cancel();
    m_systemGeometryWork = m_hub.scheduler().schedule(Clock::seconds(seconds), this,
                                                      [this] { performSystemGeometryRefresh(); });
}

void TitleRailCoordinator::performSystemGeometryRefresh()
{
    m_systemGeometryWork = {};
    if (!m_hub.samplingAllowed() || !m_active || !isPresentable()) {
        resetPresentation();
        return;
    }
    resetChipTransforms();
    // A hide still in flight is completed now, since its frames belong to the old geometry.
    if (m_isHidingAnimated && m_panel) {
        m_isHidingAnimated = false;
        finishHide();
    }
    observeParentWindow();
    installHoverStrip();
    if (m_panel)
        layoutRestFrame();
    if (canPresentRail() && !environment().anyButtonPressed())
        syncHoverWithPointer();
    updateVisibility();
}

void TitleRailCoordinator::refreshForActiveApplication(bool buttonPressed)
{
    if (!m_active)
        return;
    if (m_parentWindow)
        observeParentWindow();
    installHoverStrip();
    // With a button down, or a note that cannot be presented, hover is cleared and not sampled, so
    // a press does not bring up a rail.
    if (!buttonPressed && canPresentRail() && isPresentable())
        syncHoverWithPointer();
    else
        clearHoverFlags();
    updateVisibility();
}

void TitleRailCoordinator::cancelDesktopSettleWork()
{
    // Only the waiting work stops here; a rail already shown stays shown, and so does its pending
    // hide.
    m_systemGeometryWork.cancel();
    m_attachmentRetryWork.cancel();
    m_hoverIntentWork.cancel();
    m_hoverIntentGate.reset();
}
